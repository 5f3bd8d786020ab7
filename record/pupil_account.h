#pragma once
// The pupil's name when none is given: the account's, as the desktop shows it.
#include <string>

namespace record {

// The name the account's full name (the first field of its GECOS text) gives, or its login
// name when that is no pupil's name (empty, too long, invisible), or empty when neither is.
std::string pupil_from_account(const std::string& gecos, const std::string& login);

// pupil_from_account for the account this program runs as.
std::string account_pupil_name();

}  // namespace record
