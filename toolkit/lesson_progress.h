#pragma once
// What a teacher's record follows of the lesson, told as it happens: which screen starts,
// each stage's answer with its verdict, each question's mark. The lesson sequence, the stages
// and the marks tell it; the screens know nothing of it, and it draws nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// A screen as it starts.
struct ScreenStarted {
    std::string_view routine;  // its routine's name, e.g. "ask_question_4"
    int question = 0;          // its number among the questions; 0 for a screen that asks none
    std::string problem;       // the sum it sets, e.g. "4 5/8 - 1 7/8"; empty when none
};

class ProgressListener {
public:
    virtual ~ProgressListener() = default;
    virtual void screen_started(const ScreenStarted&) = 0;
    // One stage's answer, as stored, and whether the stage took it as right.
    virtual void stage_judged(const std::string& answer, bool right) = 0;
    virtual void question_marked(bool correct) = 0;
    // A practice stage's one more try after a named slip, as typed, and its verdict.
    virtual void second_try_judged(int /*stage*/, const std::string& /*answer*/, bool /*right*/) {}
    // A practice set as it begins: what repeats it exactly.
    virtual void practice_set_started(std::uint32_t /*seed*/, int /*lowest*/, int /*highest*/,
                                      int /*questions*/) {}
    // The slips diagnosed and not cleared when a practice set ends.
    virtual void practice_set_diagnosed(const std::vector<std::string>& /*names*/) {}
    // A check-up instead of the lesson starts; when its last item is answered, the chance of
    // each skill that its marks give.
    virtual void check_up_started() {}
    virtual void check_up_scored(const std::vector<double>& /*skills*/) {}
};

// Listeners are told in the order they were added (the record, a page's screen reader
// mirror, a learning platform); the caller keeps each alive until it is removed.
void add_progress_listener(ProgressListener*);
void remove_progress_listener(ProgressListener*);
void report_screen_started(const ScreenStarted&);
void report_stage_judged(const std::string& answer, bool right);
void report_question_marked(bool correct);
void report_second_try_judged(int stage, const std::string& answer, bool right);
void report_practice_set_started(std::uint32_t seed, int lowest, int highest, int questions);
void report_practice_set_diagnosed(const std::vector<std::string>& names);
void report_check_up_started();
void report_check_up_scored(const std::vector<double>& skills);

}  // namespace toolkit
