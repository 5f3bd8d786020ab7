#pragma once
// The screen routines the replay tool can run on their own, by name.
#include <span>
#include <string_view>

namespace tools {

using ScreenRoutine = void (*)();

struct NamedScreen {
    std::string_view name;
    ScreenRoutine routine;
};

// Every screen routine, in the lesson's order.
std::span<const NamedScreen> all_screens();

// Nothing when no routine has that name.
ScreenRoutine find_screen(std::string_view name);

}  // namespace tools
