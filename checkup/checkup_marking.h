#pragma once
// How a check-up answer is marked. An answer is a whole number ("3"), a fraction ("5/3") or a
// mixed number ("1 2/3"); blanks before and after are ignored. It is right when it equals the
// item's value, whatever its form (an improper fraction too); for an item that needs the
// answer reduced, its fraction must also be in lowest terms ("1 3/4" but not "1 9/12").
#include <string_view>

#include "checkup/checkup_items.h"

namespace checkup {

bool check_up_answer_right(const CheckUpItem& item, std::string_view typed);

}  // namespace checkup
