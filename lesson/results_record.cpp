#include "lesson/results_record.h"

#include <charconv>

#include "lesson/results_rows.h"

namespace lesson {

namespace {

constexpr std::string_view question_prefix = "ask_question_";

int question_number(std::string_view routine) {
    if (!routine.starts_with(question_prefix)) return 0;
    int number = 0;
    const auto digits = routine.substr(question_prefix.size());
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

HowEnded how_it_ended(int status, toolkit::Leaving leaving) {
    if (status == 0) return HowEnded::finished;
    if (status == 255) return HowEnded::no_display;
    if (status != 1) return HowEnded::error;
    switch (leaving) {
    case toolkit::Leaving::window_closed: return HowEnded::window_closed;
    case toolkit::Leaving::signal: return HowEnded::signal;
    case toolkit::Leaving::input_ended: return HowEnded::input_ended;
    // The back end saw nobody leave, so the lesson ended itself: ESC at a pause.
    case toolkit::Leaving::not_left: return HowEnded::escape;
    }
    return HowEnded::error;
}

}  // namespace

ResultsRecord::ResultsRecord(AppendOnlyFile& file, const RunClock& clock, std::string pupil)
    : file_(file), clock_(clock), started_(clock.start_time()), pupil_(std::move(pupil)) {}

void ResultsRecord::screen_started(std::string_view routine) {
    screen_ = routine;
    question_ = question_number(routine);
    answers_.clear();
}

void ResultsRecord::answer_read(const std::string& text) {
    if (question_ > 0 && answers_.size() < most_stages) answers_.push_back(text);
}

void ResultsRecord::question_marked(bool correct) {
    if (question_ == 0) return;
    ++tried_;
    if (correct) ++correct_;
    write_question(correct);
}

void ResultsRecord::write_question(std::optional<bool> counted_correct) {
    QuestionRow row;
    row.started = started_;
    row.pupil = pupil_;
    row.question = question_;
    // Each answer but the last led on to the next stage, so it was right; the last one is
    // right when the question counted as correct and wrong when it did not. A wrong answer is
    // marked at once, with no wait or read between where the pupil could leave: so when the
    // run ended before the mark, the last answer too had been right.
    for (std::size_t stage = 0; stage < answers_.size(); ++stage) {
        const bool last = stage + 1 == answers_.size();
        row.stages[stage] = Stage{answers_[stage], last ? counted_correct.value_or(true) : true};
    }
    row.counted_correct = counted_correct;
    file_.append(row_line(row));
    question_ = 0;
    answers_.clear();
}

void ResultsRecord::finish(int status, toolkit::Leaving leaving) {
    if (question_ > 0 && !answers_.empty()) write_question(std::nullopt);
    const EndRow row{.started = started_,
                     .pupil = pupil_,
                     .how = how_it_ended(status, leaving),
                     .screen = screen_,
                     .tried = tried_,
                     .correct = correct_,
                     .seconds = clock_.seconds_since_start()};
    file_.append(row_line(row));
    file_.flush_to_disk();
}

}  // namespace lesson
