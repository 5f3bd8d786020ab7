#pragma once
// A practice set instead of the lesson: its card, the generated questions one by one, each
// chosen after the marks so far, and the score screen over the set.
#include <cstdint>

#include "lesson/practice_questions.h"

namespace lesson {

struct PracticeSettings {
    int questions = 10;  // 1 to 50
    std::uint32_t seed = 1;
    DenominatorRange denominators;
};

// Opens the surface, runs the set, clears the screen and closes the surface.
void run_practice(const PracticeSettings&);

}  // namespace lesson
