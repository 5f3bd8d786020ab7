#pragma once
// Where a lesson left before its end goes on: the screen it was on, or the question after the
// last one marked, with the tally so far. A learning platform keeps it for the page as text,
// "SCREEN CORRECT TRIED" (e.g. "ask_question_3 2 2"); the page hands it back on a relaunch.
#include <optional>
#include <string>
#include <string_view>

#include "lesson/screen_table.h"

namespace lesson {

struct ResumePoint {
    const LessonScreen* screen;
    int correct = 0;
    int tried = 0;
};

// The point `text` names, or none for text that no run of the lesson could have left (an
// unknown screen, a tally that is not the one reached there): that run starts at the title.
std::optional<ResumePoint> resume_point(std::string_view text);

// Sets the tally to the point's: a run that goes on counts on from it, as its score screen shows.
void count_on_from(const ResumePoint&);

// The text of where a run goes on once `routine` has started with the tally `correct` of
// `tried` (a question that is marked goes on at the next).
std::string resume_text(std::string_view routine, int correct, int tried);

}  // namespace lesson
