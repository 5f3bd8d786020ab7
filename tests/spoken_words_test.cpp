// What the web page's screen reader mirror is told: each screen's name, and the words a run
// draws, picked out of its trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/screen_table.h"
#include "platform/browser/spoken_words.h"
#include "screens/questions/questions.h"
#include "support/answer_keys.h"
#include "support/screen_run.h"

namespace {

using platform::DrawnWords;

// One DrawnWords reads the whole trace in order, because whether a text counts depends on the
// colour set by earlier lines. Lines that yield no words are skipped.
std::vector<std::string> words_of(const std::vector<std::string>& trace) {
    DrawnWords words;
    std::vector<std::string> said;
    for (const std::string& line : trace)
        if (const auto text = words.words_in(line)) said.push_back(*text);
    return said;
}

}  // namespace

TEST(SpokenWordsTest, every_screen_of_the_lesson_has_a_name_and_a_question_says_its_sum) {
    std::vector<std::string> names;
    for (const lesson::LessonScreen& screen : lesson::lesson_screens()) names.push_back(platform::screen_name(screen.facts));
    // Sixteen names in the lesson's order: the title, the introduction, three examples, ten
    // questions and the score. A screen added to the table must get its place here.
    const std::vector<std::string> expected{
        "Title", "Introduction", "Example 1", "Example 2", "Example 3",
        "Question 1: 6 2/5 minus 2 3/5", "Question 2: 5 3/8 minus 3 5/8", "Question 3: 6 5/12 minus 3 7/12",
        "Question 4: 4 5/8 minus 1 7/8", "Question 5: 6 2/5 minus 1 4/5", "Question 6: 5 3/8 minus 2 7/8",
        "Question 7: 5 1/6 minus 2 5/6", "Question 8: 4 2/7 minus 1 3/7", "Question 9: 6 3/10 minus 3 7/10",
        "Question 10: 6 1/4 minus 2 3/4", "Score",
    };
    EXPECT_EQ(names, expected);
    // These facts are made by hand, to try screens that are not among the lesson's sixteen.
    // Without a sum, the name stops after the question's number.
    EXPECT_EQ(platform::screen_name({"ask_generated", 4, ""}), "Question 4") << "a question without its sum";
    EXPECT_EQ(platform::screen_name({"show_practice_card", 0, ""}), "Practice card");
}

TEST(SpokenWordsTest, words_are_texts_with_letters_in_a_colour_other_than_black) {
    // A new initgraph brings the colour back to white, so "WHITE again" is said although setcolor
    // 0 came just before. "2/2 or 3/3" counts for the letters of "or", while "3" has none. The
    // escapes in a traced text are undone: \x41 becomes A.
    const std::vector<std::string> trace{
        "initgraph 9 2",
        "outtextxy 0 0 \"WHITE at the start\"",
        "setcolor 0",
        "outtextxy 75 450 \"Press any key to continue or ESC to exit.\"",  // taken away
        "setcolor 14",
        "outtextxy 300 90 \"3\"",  // a number of the picture
        "outtextxy 300 130 \"2/2 or 3/3\"",
        "outtextxy 0 0 \"a \\\"quote\\\", a \\\\ and \\x41\"",
        "gets \"seven\"",  // typed, not drawn
        "setcolor 0",
        "initgraph 9 2",
        "outtextxy 0 0 \"WHITE again\"",
    };
    EXPECT_EQ(words_of(trace), (std::vector<std::string>{
        "WHITE at the start", "2/2 or 3/3", "a \"quote\", a \\ and A", "WHITE again"}));
}

TEST(SpokenWordsTest, question_1_says_its_prompts_in_order_then_its_mark_and_the_pause) {
    const testing_support::Question& question = testing_support::questions[0];
    // The screen runs on its own, so the keys are those of this question alone; -1 means no wrong
    // stage.
    const auto right = testing_support::run_screen(question.routine, testing_support::keys_for(question, -1));
    EXPECT_EQ(words_of(right.trace), (std::vector<std::string>{
        "What is the numerator?", "O.K.", "What is 7/5 - 3/5?", "What is 5 - 2?", "CORRECT",
        "Press any key to continue or ESC to exit."}));
    // Wrong at stage 0, the first: the later prompts never come, and the mark follows at once.
    const auto wrong = testing_support::run_screen(question.routine, testing_support::keys_for(question, 0));
    EXPECT_EQ(words_of(wrong.trace), (std::vector<std::string>{
        "What is the numerator?", "NO!", "WRONG", "Press any key to continue or ESC to exit."}));
}
