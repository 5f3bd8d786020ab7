#pragma once
// The screen routines the replay tool can run on their own, by name.
#include <string_view>

namespace tools {

using ScreenRoutine = void (*)();

// Nothing when no routine has that name.
ScreenRoutine find_screen(std::string_view name);

}  // namespace tools
