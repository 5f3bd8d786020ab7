#pragma once
// What the web page's screen reader mirror is told of the lesson, in words: the name of the
// screen that starts, and the lesson's words as the trace lines show them drawn. Pure: it
// reads what it is given and knows nothing of the page.
#include <optional>
#include <string>

#include "toolkit/lesson_progress.h"

namespace platform {

// "Question 3: 6 5/12 minus 3 7/12" for a question; for any other screen its routine's name
// in words: "Title", "Introduction", "Example 2", "Score".
std::string screen_name(const toolkit::ScreenStarted&);

// Follows the trace lines of the lesson's drawing and picks out its words: a text with a
// letter in it, drawn in a colour other than BLACK. Text in BLACK takes a text away, and
// numerals alone are the numbers of the pictures, which the words around them say.
class DrawnWords {
public:
    // The text `trace_line` draws, when it draws words.
    std::optional<std::string> words_in(const std::string& trace_line);

private:
    int colour_ = 15;  // the surface opens with WHITE
};

}  // namespace platform
