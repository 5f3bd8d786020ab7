#include "record/results_record.h"

#include "toolkit/marks.h"

namespace lesson {

namespace {

HowEnded how_it_ended(int status, toolkit::Leaving leaving) {
    if (status == 0) return HowEnded::finished;
    if (status == 255) return HowEnded::no_display;
    if (status != 1) return HowEnded::error;
    switch (leaving) {
    case toolkit::Leaving::window_closed: return HowEnded::window_closed;
    case toolkit::Leaving::signal: return HowEnded::signal;
    case toolkit::Leaving::input_ended: return HowEnded::input_ended;
    case toolkit::Leaving::page_closed: return HowEnded::page_closed;
    // The back end saw nobody leave, so the lesson ended itself: ESC at a pause.
    case toolkit::Leaving::not_left: return HowEnded::escape;
    }
    return HowEnded::error;
}

}  // namespace

ResultsRecord::ResultsRecord(AppendOnlyFile& file, const RunClock& clock, std::string pupil,
                             std::optional<std::uint32_t> seed)
    : file_(file), clock_(clock), started_(clock.start_time()), run_(clock.run_name()),
      pupil_(std::move(pupil)), seed_(seed), kind_(seed ? RowKind::practice : RowKind::question) {}

void ResultsRecord::screen_started(const toolkit::ScreenStarted& screen) {
    screen_ = screen.routine;
    question_ = screen.question;
    problem_ = screen.problem;
    stages_.clear();
}

void ResultsRecord::stage_judged(const std::string& answer, bool right) {
    if (question_ > 0 && stages_.size() < most_stages) stages_.push_back({answer, right});
}

void ResultsRecord::question_marked(bool correct) {
    if (question_ > 0) write_question(correct);
}

void ResultsRecord::check_up_started() { kind_ = RowKind::check_up; }

void ResultsRecord::check_up_scored(const std::vector<double>& skills) { skills_ = skills; }

void ResultsRecord::write_question(std::optional<bool> counted_correct) {
    QuestionRow row;
    row.started = started_;
    row.pupil = pupil_;
    row.run = run_;
    row.kind = kind_;
    row.question = question_;
    row.problem = problem_;
    for (std::size_t stage = 0; stage < stages_.size(); ++stage) row.stages[stage] = stages_[stage];
    row.counted_correct = counted_correct;
    file_.append(row_line(row));
    question_ = 0;
    stages_.clear();
}

void ResultsRecord::finish(int status, toolkit::Leaving leaving) {
    if (question_ > 0 && !stages_.empty()) write_question(std::nullopt);
    EndRow row;
    row.started = started_;
    row.pupil = pupil_;
    row.run = run_;
    row.how = how_it_ended(status, leaving);
    row.screen = screen_;
    row.tried = tried_count;
    row.correct = correct_count;
    row.seconds = clock_.seconds_since_start();
    row.seed = seed_;
    row.skills = skills_;
    file_.append(row_line(row));
    file_.flush_to_disk();
}

}  // namespace lesson
