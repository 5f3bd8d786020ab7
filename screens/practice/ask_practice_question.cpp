// A generated question: the picture, then its stages; each right answer, or after a slip the
// right answer shown, moves the picture on as the lesson's questions do.
#include "screens/practice/ask_practice_question.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "diagram/picture.h"
#include "diagram/pointing_out.h"
#include "diagram/question_picture.h"
#include "screens/practice/practice_stages.h"
#include "screens/practice/slip_teaching.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/lesson_progress.h"
#include "toolkit/marks.h"
#include "toolkit/prompting.h"
#include "toolkit/staged_question.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"
#include "tutor/answer_forms.h"

namespace {

// The console echoes typed answers in cells 8 pixels wide; label-style text takes up to 12 a
// character.
constexpr int echo_cell_width = 8;
constexpr int label_character_width = 12;
// Long enough to read the right answer the lesson shows in place of the pupil's.
constexpr int shown_answer_ms = 2000;
// Long enough to read a line of teaching.
constexpr int teaching_line_ms = 3000;

// Under the picture, one line a stage: "Step 2: the fraction difference", the slip struck
// through, the right answer. Clear of the result above, of "CORRECT" (380 to 420, which only
// a slip at the last stage can stand beside) and of the pause line at 450.
constexpr int slip_line_x = 160, first_slip_line_y = 368, slip_line_pitch = 20;
// The slip as typed may be long: what is shown of it stops at this width.
constexpr int widest_slip_shown = 96;
constexpr int slip_colour = LIGHTMAGENTA;

bool takes_it_as_right(tutor::Verdict verdict) {
    return verdict == tutor::Verdict::right || verdict == tutor::Verdict::right_in_lowest_terms;
}

class Working {
public:
    Working(const MixedSubtraction& sum, const QuestionLayout& layout)
        : sum_(sum), layout_(layout), stages_(practice_stages(sum, layout_)),
          picture_(sum, layout_) {}

    std::vector<tutor::StageSlip> run() {
        draw_question_picture(sum_, layout_);
        numerator();
        fraction_difference();
        whole_difference();
        if (stages_.size() > 3) simplified_answer();
        end_question(right_at_first_try_);
        return slips_;
    }

private:
    // Stage 1: the typed numerator stands where the "?" was; when the right one has to be
    // shown, it takes that place.
    void numerator() {
        const bool right = answered(0);
        if (!right) put_in_slot(stages_[0].expected, LIGHTCYAN);
        // O.K. only for a right answer; then the subtrahend's fraction goes, cell by cell.
        clear_prompt_strip();
        if (right) flash_ok();
        take_away(cells_taken_away(sum_, layout_));
    }

    // Stage 2: the fraction left under the bar, then the subtrahend's wholes go, bottom up.
    void fraction_difference() {
        answered(1);
        setcolor(WHITE);
        set_label_style();
        print_at(layout_.result_numerator_x, 308, "%d", sum_.difference_numerator());
        print_at(layout_.result_denominator_x, 338, "%d", sum_.denominator);
        line(418, 332, 433, 332);
        delay(800);
        clear_prompt_strip();
        take_away(boxes_taken_away(sum_, layout_));
    }

    // Stage 3: the wholes left, beside the fraction.
    void whole_difference() {
        answered(2);
        setcolor(WHITE);
        set_numeral_style();
        print_at(layout_.result_whole.x, layout_.result_whole.y, "%d", sum_.difference_whole());
        if (stages_.size() > 3) clear_prompt_strip();
    }

    // Stage 4: "= whole numerator/denominator" beside the result; not asked when the fraction
    // difference was typed in lowest terms already.
    void simplified_answer() {
        if (in_lowest_terms_already_) {
            setcolor(WHITE);
            set_label_style();
            print_at(0, 0, "Already in lowest terms.");
            delay(shown_answer_ms);
        } else {
            answered(3);
        }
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

    // Stage `index` (from 0): its prompt, then the pupil's answer while every stage so far
    // ended right; a named slip is taught and tried once more. True when the stage ends with
    // the pupil's right answer; otherwise the right one stands in LIGHTCYAN where the pupil's
    // would echo, or one cell after the pupil's echo.
    bool answered(std::size_t index) {
        const PracticeStage& stage = stages_[index];
        const int number = static_cast<int>(index) + 1;
        if (showing_) {
            show_prompt(stage);
            setcolor(LIGHTCYAN);
            print_at((stage.column - 1) * echo_cell_width, 0, "%s", stage.expected.c_str());
            delay(shown_answer_ms);
            return false;
        }
        const std::string first = typed_at(index);
        const tutor::Judgement judged = tutor::judge(sum_, number, first, true);
        toolkit::report_stage_judged(first, takes_it_as_right(judged.verdict));
        if (takes_it_as_right(judged.verdict)) return taken(judged.verdict);

        std::vector<std::string> names = tutor::named_slips(sum_, number, first, true);
        const auto teaching = slip_teaching(sum_, names.front(), first);
        slips_.push_back({number, std::move(names)});
        const bool equal_first = judged.verdict == tutor::Verdict::equal_not_lowest;
        if (!equal_first) right_at_first_try_ = false;
        keep_slip_in_view(number, first);
        std::string last = first;
        if (teaching) {
            teach(*teaching);
            last = typed_at(index);
            const tutor::Verdict second = tutor::judge(sum_, number, last, true).verdict;
            toolkit::report_second_try_judged(number, last, takes_it_as_right(second));
            if (takes_it_as_right(second)) {
                show_right_beside_slip(number);
                return taken(second);
            }
        }
        if (equal_first) right_at_first_try_ = false;
        show_beside_echo(stage, last);
        show_right_beside_slip(number);
        showing_ = true;
        return false;
    }

    bool taken(tutor::Verdict verdict) {
        if (verdict == tutor::Verdict::right_in_lowest_terms) in_lowest_terms_already_ = true;
        return true;
    }

    void show_prompt(const PracticeStage& stage) {
        setcolor(WHITE);
        set_label_style();
        print_at(0, 0, "%s", stage.prompt.c_str());
    }

    // The prompt and the pupil's answer; the numerator's stands in LIGHTGREEN in the slot.
    std::string typed_at(std::size_t index) {
        static char* const buffers[] = {answer_1, answer_2, answer_3, answer_4};
        show_prompt(stages_[index]);
        read_answer(stages_[index].column, buffers[index]);
        if (index == 0) put_in_slot(buffers[index], LIGHTGREEN);
        return buffers[index];
    }

    // The answer slot of the regrouped numerator holds `text` at `x`. What stood there is
    // written again in BLACK first, so that it goes even where it reached past the slot.
    void put_in_slot(const std::string& text, int colour, int x) {
        set_label_style();
        if (!slot_text_.empty()) {
            setcolor(BLACK);
            print_at(slot_x_, 100, "%s", slot_text_.c_str());
        }
        clear_answer_slot();
        setcolor(colour);
        print_at(x, 100, "%s", text.c_str());
        slot_text_ = text;
        slot_x_ = x;
    }
    void put_in_slot(const std::string& text, int colour) { put_in_slot(text, colour, layout_.typed_numerator_x); }

    // The lines in turn on the prompt strip; the picture points while the last one stands.
    // The numerator's slot asks again with its "?".
    void teach(const SlipTeaching& teaching) {
        for (std::size_t line = 0; line < teaching.lines.size(); ++line) {
            clear_prompt_strip();
            setcolor(WHITE);
            set_label_style();
            print_at(0, 0, "%s", teaching.lines[line].c_str());
            if (line + 1 == teaching.lines.size()) point_at(teaching.pointed_at);
            delay(teaching_line_ms);
        }
        clear_prompt_strip();
        if (slips_.back().stage == 1) put_in_slot("?", LIGHTGREEN, 418);
    }

    void point_at(PointedAt part) {
        switch (part) {
        case PointedAt::borrowed_box_cells: light_in_turn(borrowed_box_cells(layout_)); break;
        case PointedAt::own_fraction_cells: light_in_turn(layout_.fraction_cells); break;
        case PointedAt::borrowed_box: ring_round(whole_box(layout_, 0)); break;
        case PointedAt::cells_left: light_in_turn(cells_left(sum_, layout_)); break;
        case PointedAt::wholes_left: light_in_turn(wholes_left(sum_, layout_)); break;
        case PointedAt::result_fraction: ring_round(result_fraction(layout_)); break;
        }
    }

    // "Step N: ..." in WHITE and the slip in its own colour, struck through, on the stage's
    // line under the picture; as much of the slip as fits.
    void keep_slip_in_view(int number, std::string slip) {
        const int y = slip_line_y(number);
        const std::string step = "Step " + std::to_string(number) + ": " + stages_[number - 1].named;
        setcolor(WHITE);
        set_label_style();
        print_at(slip_line_x, y, "%s", step.c_str());
        while (textwidth(slip.c_str()) > widest_slip_shown) slip.pop_back();
        const int slip_x = slip_line_x + textwidth(step.c_str()) + label_character_width;
        right_x_ = slip_x;
        if (tutor::trimmed(slip).empty()) return;
        setcolor(slip_colour);
        print_at(slip_x, y, "%s", slip.c_str());
        const int slip_width = textwidth(slip.c_str());
        line(slip_x, y + 11, slip_x + slip_width - 1, y + 11);
        right_x_ = slip_x + slip_width + label_character_width;
    }

    // The stage's right answer in LIGHTCYAN after its slip, once the stage is over.
    void show_right_beside_slip(int number) {
        setcolor(LIGHTCYAN);
        set_label_style();
        print_at(right_x_, slip_line_y(number), "%s", stages_[number - 1].expected.c_str());
    }

    static int slip_line_y(int number) { return first_slip_line_y + (number - 1) * slip_line_pitch; }

    // The right answer in LIGHTCYAN one cell after the pupil's echo, kept on the strip.
    void show_beside_echo(const PracticeStage& stage, const std::string& typed) {
        const int after_echo = (stage.column + static_cast<int>(typed.size())) * echo_cell_width;
        const int widest = static_cast<int>(stage.expected.size()) * label_character_width;
        setcolor(LIGHTCYAN);
        set_label_style();
        print_at(std::min(after_echo, 639 - widest), 0, "%s", stage.expected.c_str());
        delay(shown_answer_ms);
    }

    // Erase steps 800 ms apart, in BLACK.
    void take_away(const std::vector<Cell>& cells) {
        setfillstyle(SOLID_FILL, BLACK);
        setcolor(BLACK);
        for (const Cell& cell : cells) {
            picture_.erase(cell);
            delay(800);
        }
    }

    const MixedSubtraction sum_;
    const QuestionLayout layout_;
    const std::vector<PracticeStage> stages_;
    StandingPicture picture_;
    std::vector<tutor::StageSlip> slips_;
    std::string slot_text_;  // what the numerator's slot holds, when the pupil's or the right one
    int slot_x_ = 0;
    int right_x_ = 0;  // where the right answer goes on the slip's line
    bool right_at_first_try_ = true;
    bool in_lowest_terms_already_ = false;
    bool showing_ = false;  // the right answers, from a stage that had to show its own
};

}  // namespace

std::vector<tutor::StageSlip> ask_practice_question(const MixedSubtraction& sum,
                                                    const QuestionLayout& layout) {
    return Working(sum, layout).run();
}
