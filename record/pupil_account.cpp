/*
 * Takes the pupil's name from the password entry of the real user ID, trying the full name before
 * the login.
 */
#include "record/pupil_account.h"

#include <pwd.h>
#include <unistd.h>

#include "record/results_rows.h"

namespace record {

// Without a comma, find gives npos and substr keeps the whole text.
std::string pupil_from_account(const std::string& gecos, const std::string& login) {
    // "Ann Lee,Room 3,," : the full name, then the room and the telephones.
    const std::string full_name = gecos.substr(0, gecos.find(','));
    if (pupil_name_problem(full_name).empty()) return full_name;
    if (pupil_name_problem(login).empty()) return login;
    return {};
}

std::string account_pupil_name() {
    const passwd* account = ::getpwuid(::getuid());
    if (!account) return {};
    // A null field becomes "", since a std::string cannot be made from null.
    return pupil_from_account(account->pw_gecos ? account->pw_gecos : "",
                              account->pw_name ? account->pw_name : "");
}

}  // namespace record
