/*
 * Gathers what the lesson reports about the current question and appends it as one row once the
 * question is marked, then closes the run with an end row. A screen's start clears what was
 * gathered, judged stages and second tries add to it, and marking writes it out. The question
 * number doubles as the state: zero means nothing is waiting to be written, so late reports are
 * ignored.
 */
#include "record/results_record.h"

#include "toolkit/exit_status.h"
#include "toolkit/marks.h"

namespace record {

namespace {

// The way of leaving counts only for left_status; the other statuses decide the ending by
// themselves.
HowEnded how_it_ended(int status, toolkit::Leaving leaving) {
    if (status == toolkit::success_status) return HowEnded::finished;
    if (status == toolkit::no_display_status) return HowEnded::no_display;
    if (status != toolkit::left_status) return HowEnded::error;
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

// The start and run name are read once, so that every row of the run carries the same two. The
// file and clock are held by reference and must outlive this object.
ResultsRecord::ResultsRecord(AppendOnlyFile& file, const RunClock& clock, std::string pupil)
    : file_(file), clock_(clock), started_(clock.start_time()), run_(clock.run_name()),
      pupil_(std::move(pupil)) {}

void ResultsRecord::screen_started(const toolkit::ScreenStarted& screen) {
    screen_ = screen.routine;
    question_ = screen.question;
    problem_ = screen.problem;
    // Uses the kind set so far, so a practice set has to be announced before its first screen.
    slips_of_question_.start(problem_, kind_ == RowKind::practice);
    stages_.clear();
    slips_.clear();
    second_tries_.clear();
}

void ResultsRecord::stage_judged(const std::string& answer, bool right) {
    // The cap keeps write_question within the row's fixed number of stages; a stage beyond it adds
    // no slips either.
    if (question_ == 0 || stages_.size() >= most_stages) return;
    stages_.push_back({answer, right});
    for (std::string& name : slips_of_question_.judged(answer, right))
        slips_.push_back({slips_of_question_.stage(), std::move(name)});
}

void ResultsRecord::second_try_judged(int stage, const std::string& answer, bool right) {
    if (question_ > 0) second_tries_.push_back({stage, answer, right});
}

void ResultsRecord::practice_set_started(std::uint32_t seed, int lowest, int highest, int questions) {
    kind_ = RowKind::practice;
    seed_ = seed;
    denominators_ = {lowest, highest};
    set_length_ = questions;
}

void ResultsRecord::practice_set_diagnosed(const std::vector<std::string>& names) {
    diagnosed_ = names;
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
    row.slips = std::move(slips_);
    row.second_tries = std::move(second_tries_);
    file_.append(row_line(row));
    // Marks the question as written: a second marking, or finish() after it, adds no duplicate
    // row.
    question_ = 0;
    stages_.clear();
    slips_.clear();
    second_tries_.clear();
}

void ResultsRecord::finish(int status, toolkit::Leaving leaving) {
    // Leaving question 3 after one judged stage still writes its row, with no verdict; with no
    // stage judged, only the end row follows.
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
    row.diagnosed = diagnosed_;
    row.denominators = denominators_;
    row.questions = set_length_;
    row.skills = skills_;
    file_.append(row_line(row));
    file_.flush_to_disk();
}

}  // namespace record
