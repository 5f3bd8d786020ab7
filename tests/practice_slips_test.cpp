// A practice question after a slip: each named slip's hint in the lesson's words, the part of
// the picture it points at, the second try, and the slip kept in view to the closing pause;
// an equal answer taken as the lesson's rules for practice take it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "lesson/practice_questions.h"
#include "lesson/screen_table.h"
#include "screens/practice/ask_practice_question.h"
#include "screens/practice/slip_teaching.h"
#include "support/screen_run.h"
#include "support/surface_fixture.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/marks.h"
#include "toolkit/text_styles.h"
#include "tutor/slip_rules.h"

namespace {

using toolkit::PixelBuffer;
using Slips = std::vector<tutor::StageSlip>;

// 6 3/8 - 2 5/8 = 5 11/8 - 2 5/8: 6/8 left, 3 wholes, 3 3/4 in lowest terms.
const MixedSubtraction eighths{6, 3, 2, 5, 8};
const std::vector<std::string> right_answers{"11", "6/8", "3", "3 3/4"};

// What the progress listeners hear of the question.
struct HeardProgress : toolkit::ProgressListener {
    void screen_started(const toolkit::ScreenStarted&) override {}
    void stage_judged(const std::string& answer, bool right) override {
        stages.push_back(answer + (right ? ":right" : ":wrong"));
    }
    void question_marked(bool) override {}
    void second_try_judged(int stage, const std::string& answer, bool right) override {
        second_tries.push_back(std::to_string(stage) + ":" + answer + (right ? ":right" : ":wrong"));
    }
    std::vector<std::string> stages, second_tries;
};

MixedSubtraction asked_now;
Slips slips_now;
void ask_now() { slips_now = ask_practice_question(asked_now, lesson::question_layout(asked_now)); }

struct QuestionRun {
    testing_support::ScreenRun run;
    Slips slips;
    HeardProgress heard;
    bool marked_right = false;
};

// `answers` one a line, then a key at the closing pause.
QuestionRun ask(const MixedSubtraction& sum, const std::vector<std::string>& answers) {
    std::string keys;
    for (const std::string& answer : answers) keys += answer + "\n";
    QuestionRun question;
    toolkit::add_progress_listener(&question.heard);
    asked_now = sum;
    question.run = testing_support::run_screen(ask_now, keys + "k");
    toolkit::remove_progress_listener(&question.heard);
    question.slips = slips_now;
    question.marked_right = correct_count == 1;
    testing_support::reset_lesson_state();
    return question;
}

// The right answers with `slip` typed first at `stage` (from 1) and, when given, `second` after.
std::vector<std::string> answers_with(int stage, const std::string& slip, const std::string& second) {
    std::vector<std::string> answers(right_answers.begin(), right_answers.begin() + stage - 1);
    answers.push_back(slip);
    if (!second.empty()) answers.push_back(second);
    answers.insert(answers.end(), right_answers.begin() + stage, right_answers.end());
    return answers;
}

// The texts drawn at the top-left of the prompt strip, in turn.
std::vector<std::string> strip_texts(const testing_support::ScreenRun& run) {
    std::vector<std::string> texts;
    for (const std::string& line : run.trace)
        if (line.rfind("outtextxy 0 0 \"", 0) == 0) texts.push_back(line.substr(15, line.size() - 16));
    return texts;
}

// Regions of `colour`, 4-connected, inside the rectangle: cells lit, each inside its own outline.
int regions_of(const PixelBuffer& surface, int colour, int left, int top, int right, int bottom) {
    std::vector<bool> seen(static_cast<std::size_t>((right - left + 1) * (bottom - top + 1)));
    const auto index = [&](int x, int y) { return static_cast<std::size_t>((y - top) * (right - left + 1) + x - left); };
    int regions = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (surface.at(x, y) != colour || seen[index(x, y)]) continue;
            ++regions;
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[index(x, y)] = true;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& [nx, ny] : next)
                    if (nx >= left && nx <= right && ny >= top && ny <= bottom && !seen[index(nx, ny)] &&
                        surface.at(nx, ny) == colour) {
                        seen[index(nx, ny)] = true;
                        todo.push_back({nx, ny});
                    }
            }
        }
    return regions;
}

int pixels_of(const PixelBuffer& surface, int colour, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) count += surface.at(x, y) == colour;
    return count;
}

// The picture's cells and boxes, left of the sum.
constexpr int picture_left = 0, picture_top = 31, picture_right = 240, picture_bottom = 440;
// Round the borrowed box, and round the fraction left under the bar.
constexpr int box_ring_left = 50, box_ring_top = 38, box_ring_right = 170, box_ring_bottom = 102;
constexpr int result_ring_left = 400, result_ring_top = 295, result_ring_right = 447, result_ring_bottom = 367;

struct SlipCase {
    int stage;
    const char* typed;
    const char* name;
    std::vector<std::string> hint;
    int cells_lit;  // while the hint's last line stands; 0 where the picture rings a part
    bool box_ringed, result_ringed;
};

const SlipCase slip_cases[] = {
    {1, "13", "borrowed-ten", {"One whole is 8/8, not 10/8: 3/8 + 8/8 = 11/8."}, 8, false, false},
    {1, "8", "forgot-own-fraction", {"Keep the 3/8 you had: 3/8 + 8/8 = 11/8."}, 3, false, false},
    {1, "3", "no-borrow", {"3/8 is less than 5/8: borrow one whole.", "One whole is 8/8: 3/8 + 8/8 = 11/8."}, 0, true, false},
    {2, "2/8", "smaller-from-larger", {"Take 5/8 from 11/8, not 3/8 from 5/8:", "11/8 - 5/8 = 6/8."}, 6, false, false},
    {2, "16/8", "added-numerators", {"Take away, do not add: 11/8 - 5/8 = 6/8."}, 6, false, false},
    {3, "4", "whole-not-reduced", {"One of the 6 wholes was borrowed: 5 - 2 = 3."}, 0, true, false},
    {3, "7", "added-wholes", {"Take away, do not add: 5 - 2 = 3."}, 3, false, false},
    {4, "3 6/8", "not-lowest-terms", {"Equal, but not in lowest terms. Divide both by 2."}, 0, false, true},
    {4, "3 2/3", "wrong-reduction", {"That fraction is not equal to 6/8.", "Divide both by 2: 6/8 = 3/4."}, 0, false, true},
};

TEST(PracticeSlips, each_named_slip_is_taught_in_words_and_picture_then_tried_again) {
    for (const SlipCase& slip : slip_cases) {
        SCOPED_TRACE(slip.name);
        const QuestionRun question = ask(eighths, answers_with(slip.stage, slip.typed, right_answers[slip.stage - 1]));
        const auto& run = question.run;
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(question.slips, (Slips{{slip.stage, {slip.name}}}));

        // The prompt, the hint's lines in turn, the same prompt again for the second try.
        const std::vector<std::string> texts = strip_texts(run);
        const auto hint = std::search(texts.begin(), texts.end(), slip.hint.begin(), slip.hint.end());
        ASSERT_NE(hint, texts.end());
        ASSERT_TRUE(hint != texts.begin() && hint + slip.hint.size() != texts.end());
        EXPECT_EQ(*(hint - 1), *(hint + slip.hint.size())) << "the second try repeats the prompt";

        // The picture while the last line stands, and as the second try is read.
        const std::vector<std::size_t> reads = run.lines_starting("gets");
        const std::size_t second_read = reads[slip.stage];
        const std::vector<std::size_t> holds = run.lines_starting("delay 1500");
        const PixelBuffer& before_second = run.frames.at(second_read);
        if (slip.cells_lit > 0) {
            ASSERT_EQ(holds.size(), 1u);
            EXPECT_EQ(regions_of(run.frames.at(holds[0]), LIGHTCYAN, picture_left, picture_top, picture_right,
                                 picture_bottom),
                      slip.cells_lit);
        } else {
            EXPECT_TRUE(holds.empty());
        }
        EXPECT_EQ(pixels_of(before_second, LIGHTCYAN, picture_left, picture_top, picture_right, picture_bottom), 0)
            << "the lit cells are LIGHTRED again";
        EXPECT_EQ(pixels_of(before_second, YELLOW, box_ring_left, box_ring_top, box_ring_right, box_ring_bottom) > 0,
                  slip.box_ringed);
        EXPECT_EQ(pixels_of(before_second, YELLOW, result_ring_left, result_ring_top, result_ring_right,
                            result_ring_bottom) > 0,
                  slip.result_ringed);

        // Told as tries: each stage's first once, the second apart.
        EXPECT_EQ(question.heard.stages.size(), right_answers.size());
        EXPECT_EQ(question.heard.stages[slip.stage - 1], std::string(slip.typed) + ":wrong");
        EXPECT_EQ(question.heard.second_tries,
                  std::vector<std::string>{std::to_string(slip.stage) + ":" + right_answers[slip.stage - 1] + ":right"});
        // Only an equal answer, then in lowest terms, counts as right at the first try.
        EXPECT_EQ(question.marked_right, std::string(slip.name) == "not-lowest-terms");
    }
}

// The surface at the closing pause.
const PixelBuffer& closing_of(const testing_support::ScreenRun& run) {
    return run.frames.at(run.lines_starting("getch").back());
}

// How much of the slip's colour stands on the line of `stage` under the picture.
int slip_colour_on_line(const PixelBuffer& closing, int stage) {
    const int top = 368 + (stage - 1) * 20;
    return pixels_of(closing, LIGHTMAGENTA, 160, top, 639, top + 19);
}

TEST(PracticeSlips, the_closing_picture_tells_a_slip_from_a_right_answer_and_from_a_slip_at_another_stage) {
    std::vector<PixelBuffer> closings{closing_of(ask(eighths, right_answers).run)};
    const char* slips_by_stage[] = {"13", "2/8", "4", "3 2/3"};
    const char* steps[] = {"Step 1: the numerator", "Step 2: the fraction difference",
                           "Step 3: the whole difference", "Step 4: lowest terms"};
    for (int stage = 1; stage <= 4; ++stage) {
        SCOPED_TRACE(steps[stage - 1]);
        const QuestionRun question =
            ask(eighths, answers_with(stage, slips_by_stage[stage - 1], right_answers[stage - 1]));
        const PixelBuffer& closing = closing_of(question.run);
        for (int line = 1; line <= 4; ++line)
            EXPECT_EQ(slip_colour_on_line(closing, line) > 0, line == stage) << "line " << line;
        EXPECT_TRUE(question.run.has_line("outtextxy 160 " + std::to_string(368 + (stage - 1) * 20) + " \"" +
                                          steps[stage - 1] + "\""));
        closings.push_back(closing);
    }
    for (std::size_t a = 0; a < closings.size(); ++a)
        for (std::size_t b = a + 1; b < closings.size(); ++b)
            EXPECT_NE(closings[a].pixels, closings[b].pixels) << a << " and " << b;
}

TEST(PracticeSlips, a_second_slip_or_an_unknown_one_shows_the_answer_and_works_the_rest) {
    struct Case {
        std::vector<std::string> answers;
        Slips slips;
        std::vector<std::string> second_tries;
    };
    const Case cases[] = {
        {{"13", "12"}, {{1, {"borrowed-ten"}}}, {"1:12:wrong"}},
        {{"11", "6/8", "9"}, {{3, {"unknown"}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.back());
        const QuestionRun question = ask(eighths, c.answers);
        EXPECT_EQ(question.slips, c.slips);
        EXPECT_EQ(question.heard.second_tries, c.second_tries);
        EXPECT_FALSE(question.marked_right);
        // From the stage that slipped on, each right answer stands in LIGHTCYAN on the strip.
        const std::size_t slipped = c.slips.front().stage;
        std::vector<std::string> shown;
        int colour = WHITE;
        for (const std::string& line : question.run.trace) {
            if (line.rfind("setcolor ", 0) == 0) colour = std::stoi(line.substr(9));
            if (colour == LIGHTCYAN && line.rfind("outtextxy ", 0) == 0 && line.find(" 0 \"") != std::string::npos)
                shown.push_back(line.substr(line.find('"') + 1, line.size() - line.find('"') - 2));
        }
        EXPECT_EQ(shown, std::vector<std::string>(right_answers.begin() + slipped - 1, right_answers.end()));
        EXPECT_EQ(question.run.count_lines_starting("gets"), c.answers.size());
    }
}

TEST(PracticeSlips, an_equal_answer_is_taken_as_practice_takes_it) {
    struct Case {
        std::vector<std::string> answers;
        bool marked_right;
        const char* said;  // on the strip, or empty
    };
    const Case cases[] = {
        // The fraction left in lowest terms already: the last stage is not asked.
        {{"11", "3/4", "3"}, true, "Already in lowest terms."},
        {{"11", "6/8 ", "3", " 3 3/4"}, true, ""},
        {{"11", "6/8", "3", "3 6/8", "3 3/4"}, true, "Equal, but not in lowest terms. Divide both by 2."},
        {{"11", "6/8", "3", "3 6/8", "3 6/8"}, false, "Equal, but not in lowest terms. Divide both by 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers[1] + " then " + c.answers.back());
        const QuestionRun question = ask(eighths, c.answers);
        EXPECT_EQ(question.run.status, 0);
        EXPECT_EQ(question.marked_right, c.marked_right);
        EXPECT_EQ(question.run.count_lines_starting("gets"), c.answers.size());
        const auto texts = strip_texts(question.run);
        if (*c.said) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.said), texts.end());
        }
        // The picture ends as the whole solution: "= 3 3/4" beside the result.
        EXPECT_TRUE(question.run.has_line("outtextxy 485 307 \"3\""));
    }
}

// Every hint of every slip on every question it shows on stays within the prompt strip.
class HintWidths : public testing_support::SurfaceTest {};

TEST_F(HintWidths, every_hint_line_fits_the_prompt_strip) {
    set_label_style();
    int widest = 0;
    for (const MixedSubtraction& sum : lesson::practice_questions())
        for (const std::string_view name : tutor::slip_names()) {
            if (!tutor::slip_shows_on(sum, name)) continue;
            // The widest not-lowest-terms answer a pupil makes: the fraction left as it stands,
            // or doubled.
            const std::string typed = std::to_string(sum.difference_whole()) + " " +
                                      std::to_string(2 * sum.difference_numerator()) + "/" +
                                      std::to_string(2 * sum.denominator);
            const auto teaching = slip_teaching(sum, name, typed);
            ASSERT_TRUE(teaching.has_value()) << name;
            for (const std::string& line : teaching->lines) {
                widest = std::max(widest, textwidth(line.c_str()));
                EXPECT_LE(textwidth(line.c_str()), 640) << problem_text(sum) << ": " << line;
            }
        }
    EXPECT_GT(widest, 0);
}

}  // namespace
