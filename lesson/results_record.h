#pragma once
// The teacher's record of one run: it follows the lesson's progress and appends a row when
// each question ends and one when the run ends (results_rows.h has what they hold).
#include <optional>
#include <string>
#include <vector>

#include "lesson/results_clock.h"
#include "lesson/results_file.h"
#include "toolkit/backend.h"
#include "toolkit/lesson_progress.h"

namespace lesson {

class ResultsRecord : public toolkit::ProgressListener {
public:
    // Starts the run's record in `file`; the clock's start is the run's.
    ResultsRecord(AppendOnlyFile& file, const RunClock& clock, std::string pupil);

    void screen_started(std::string_view routine) override;
    void answer_read(const std::string& text) override;
    void question_marked(bool correct) override;

    // The run ended with `status` (0 at the end of the lesson, 1 when the pupil left, 255 with
    // no display); `leaving` is what the back end knows of why. A question left before its
    // mark keeps a row of what was typed; then the end row, and all is flushed to the disk.
    void finish(int status, toolkit::Leaving leaving);

private:
    void write_question(std::optional<bool> counted_correct);

    AppendOnlyFile& file_;
    const RunClock& clock_;
    std::string started_;
    std::string pupil_;
    std::string screen_;
    int question_ = 0;  // 0 while no question is on the screen
    std::vector<std::string> answers_;
    int tried_ = 0;
    int correct_ = 0;
};

}  // namespace lesson
