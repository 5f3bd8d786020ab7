#pragma once
// What a teacher is to teach again for each named slip, in plain words for the class report.
#include <string_view>

namespace record {

// A sentence for slip `name`; a general one for a name the lesson does not know.
std::string_view teach_again(std::string_view name);

}  // namespace record
