#pragma once
// The keys a pupil types through the lesson: a key at every pause, and for each question its
// right answers, or a wrong one at a chosen stage.
#include <string>
#include <vector>

namespace testing_support {

struct Question {
    const char* name;
    void (*routine)();
    std::vector<std::string> right_answers;  // one per stage
};

// Questions 1 to 10, in the lesson's order.
extern const std::vector<Question> questions;

// A key at each pause of the title (1), the introduction (1) and the examples (5, 6 and 5).
extern const std::string keys_before_the_questions;

// The keys for a question: the right answers up to `wrong_stage` (none wrong: -1), a wrong
// answer there (the right one with a space after it), and a key at the closing pause.
std::string keys_for(const Question& question, int wrong_stage);

// Every question answered right, and a key at the score.
std::string keys_all_right();

}  // namespace testing_support
