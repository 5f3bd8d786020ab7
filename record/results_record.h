#pragma once
// The teacher's record of one run: it follows the lesson's progress and appends a row when
// each question ends and one when the run ends (results_rows.h has what they hold). A wrong
// answer at a stage's first try is named by the slips that give it on the question's sum.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "record/results_clock.h"
#include "record/results_file.h"
#include "record/results_rows.h"
#include "toolkit/backend.h"
#include "toolkit/lesson_progress.h"
#include "tutor/question_slips.h"

namespace record {

class ResultsRecord : public toolkit::ProgressListener {
public:
    // Starts the run's record in `file`; the clock's start and name are the run's.
    ResultsRecord(AppendOnlyFile& file, const RunClock& clock, std::string pupil);

    void screen_started(const toolkit::ScreenStarted&) override;
    void stage_judged(const std::string& answer, bool right) override;
    void question_marked(bool correct) override;
    void second_try_judged(int stage, const std::string& answer, bool right) override;
    // A practice set makes its questions practice rows; what repeats it goes into the end row.
    void practice_set_started(std::uint32_t seed, int lowest, int highest, int questions) override;
    void practice_set_diagnosed(const std::vector<std::string>& names) override;
    void check_up_started() override;
    void check_up_scored(const std::vector<double>& skills) override;

    // The run ended with `status` (0 at the end of the lesson, 1 when the pupil left, 255 with
    // no display); `leaving` is what the back end knows of why. A question left before its
    // mark keeps a row of what was typed; then the end row with the score the marks tallied,
    // and all is flushed to the disk.
    void finish(int status, toolkit::Leaving leaving);

private:
    void write_question(std::optional<bool> counted_correct);

    AppendOnlyFile& file_;
    const RunClock& clock_;
    std::string started_;
    std::string run_;
    std::string pupil_;
    std::optional<std::uint32_t> seed_;  // a practice set's
    std::optional<std::pair<int, int>> denominators_;
    std::optional<int> set_length_;
    std::vector<std::string> diagnosed_;
    RowKind kind_ = RowKind::question;
    std::vector<double> skills_;  // a check-up's, once its last item is answered
    std::string screen_;
    int question_ = 0;  // 0 while no question is on the screen
    std::string problem_;
    tutor::QuestionSlips slips_of_question_;
    std::vector<Stage> stages_;
    std::vector<Slip> slips_;
    std::vector<SecondTry> second_tries_;
};

}  // namespace record
