// A generated question: the picture, then its stages; each right answer, or after a slip the
// right answer shown, moves the picture on as the lesson's questions do.
#include "screens/practice/ask_practice_question.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "diagram/picture.h"
#include "diagram/question_picture.h"
#include "screens/practice/practice_stages.h"
#include "screens/questions/staged_question.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/prompting.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

namespace {

// The console echoes typed answers in cells 8 pixels wide; label-style text takes up to 12 a
// character.
constexpr int echo_cell_width = 8;
constexpr int label_character_width = 12;
// Long enough to read the right answer the lesson shows in place of the pupil's.
constexpr int shown_answer_ms = 2000;

class Working {
public:
    Working(const MixedSubtraction& sum, const QuestionLayout& layout)
        : sum_(sum), layout_(layout), stages_(practice_stages(sum, layout_)),
          picture_(sum, layout_) {}

    void run() {
        draw_question_picture(sum_, layout_);
        numerator();
        fraction_difference();
        whole_difference();
        if (stages_.size() > 3) simplified_answer();
        end_question(!slipped_);
    }

private:
    // Stage 1: the typed numerator stands where the "?" was; after a slip the right one takes
    // its place there.
    void numerator() {
        const PracticeStage& stage = stages_[0];
        if (!ask_numerator(layout_.typed_numerator_x, stage.expected.c_str())) {
            slipped_ = true;
            show_beside_echo(stage, answer_1);
            // Written again in BLACK, the pupil's text goes even where it reaches past the slot.
            setcolor(BLACK);
            print_at(layout_.typed_numerator_x, 100, "%s", answer_1);
            clear_answer_slot();
            setcolor(LIGHTCYAN);
            print_at(layout_.typed_numerator_x, 100, "%s", stage.expected.c_str());
        }
        // O.K. only for a right answer; then the subtrahend's fraction goes, cell by cell.
        clear_prompt_strip();
        if (!slipped_) flash_ok();
        setfillstyle(SOLID_FILL, BLACK);
        setcolor(BLACK);
        take_away(cells_taken_away(sum_, layout_));
    }

    // Stage 2: the fraction left under the bar, then the subtrahend's wholes go, bottom up.
    void fraction_difference() {
        answer(stages_[1], answer_2);
        setcolor(WHITE);
        set_label_style();
        print_at(layout_.result_numerator_x, 308, "%d", sum_.difference_numerator());
        print_at(layout_.result_denominator_x, 338, "%d", sum_.denominator);
        line(418, 332, 433, 332);
        delay(800);
        clear_prompt_strip();
        setcolor(BLACK);
        take_away(boxes_taken_away(sum_, layout_));
    }

    // Stage 3: the wholes left, beside the fraction.
    void whole_difference() {
        answer(stages_[2], answer_3);
        setcolor(WHITE);
        set_numeral_style();
        print_at(layout_.result_whole.x, layout_.result_whole.y, "%d", sum_.difference_whole());
        if (stages_.size() > 3) clear_prompt_strip();
    }

    // Stage 4: "= whole numerator/denominator" beside the result.
    void simplified_answer() {
        answer(stages_[3], answer_4);
        const Fraction simplest = reduced_difference(sum_);
        setcolor(WHITE);
        set_label_style();
        print_at(layout_.simplified_numerator.x, layout_.simplified_numerator.y, "%d",
                 simplest.numerator);
        print_at(layout_.simplified_denominator.x, layout_.simplified_denominator.y, "%d",
                 simplest.denominator);
        set_numeral_style();
        print_at(layout_.equals.x, layout_.equals.y, "=");
        print_at(layout_.simplified_whole.x, layout_.simplified_whole.y, "%d", sum_.difference_whole());
        const Segment& bar = layout_.simplified_bar;
        line(bar.x1, bar.y1, bar.x2, bar.y2);
    }

    // The prompt in WHITE label style, then the pupil's answer while every one so far was
    // right; after a slip the right answer stands where the pupil's would echo, in LIGHTCYAN.
    void answer(const PracticeStage& stage, char* typed) {
        setcolor(WHITE);
        set_label_style();
        print_at(0, 0, "%s", stage.prompt.c_str());
        if (slipped_) {
            setcolor(LIGHTCYAN);
            print_at((stage.column - 1) * echo_cell_width, 0, "%s", stage.expected.c_str());
            delay(shown_answer_ms);
            return;
        }
        read_answer(stage.column, typed);
        if (judge_answer(typed, stage.expected.c_str())) return;
        slipped_ = true;
        show_beside_echo(stage, typed);
    }

    // The right answer in LIGHTCYAN one cell after the pupil's echo, kept on the strip.
    void show_beside_echo(const PracticeStage& stage, const char* typed) {
        const int after_echo = (stage.column + static_cast<int>(std::strlen(typed))) * echo_cell_width;
        const int widest = static_cast<int>(stage.expected.size()) * label_character_width;
        setcolor(LIGHTCYAN);
        set_label_style();
        print_at(std::min(after_echo, 639 - widest), 0, "%s", stage.expected.c_str());
        delay(shown_answer_ms);
    }

    // Erase steps 800 ms apart, in the colour and fill in force (BLACK).
    void take_away(const std::vector<Cell>& cells) {
        for (const Cell& cell : cells) {
            picture_.erase(cell);
            delay(800);
        }
    }

    const MixedSubtraction sum_;
    const QuestionLayout layout_;
    const std::vector<PracticeStage> stages_;
    StandingPicture picture_;
    bool slipped_ = false;
};

}  // namespace

void ask_practice_question(const MixedSubtraction& sum, const QuestionLayout& layout) {
    Working(sum, layout).run();
}
