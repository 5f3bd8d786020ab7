/*
 * Keeps one process-wide list of listeners and passes each lesson event to them. Every report
 * function walks that list from front to back and calls the matching listener method before
 * returning, so a slow listener holds up the lesson. With no listeners a report does nothing.
 */
#include "toolkit/lesson_progress.h"

#include <algorithm>

namespace toolkit {

namespace {
// Holds bare pointers and deletes none of them. A listener must not add or remove listeners from
// inside a callback, because the report loops are still iterating over this vector.
std::vector<ProgressListener*> listeners;
}

void add_progress_listener(ProgressListener* listener) { listeners.push_back(listener); }

// Drops every entry equal to the pointer, so a listener added twice goes in one call; an unknown
// pointer changes nothing.
void remove_progress_listener(ProgressListener* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void report_screen_started(const ScreenStarted& screen) {
    for (ProgressListener* listener : listeners) listener->screen_started(screen);
}

void report_stage_judged(const std::string& answer, bool right) {
    for (ProgressListener* listener : listeners) listener->stage_judged(answer, right);
}

void report_question_marked(bool correct) {
    for (ProgressListener* listener : listeners) listener->question_marked(correct);
}

void report_second_try_judged(int stage, const std::string& answer, bool right) {
    for (ProgressListener* listener : listeners) listener->second_try_judged(stage, answer, right);
}

void report_practice_set_started(std::uint32_t seed, int lowest, int highest, int questions) {
    for (ProgressListener* listener : listeners)
        listener->practice_set_started(seed, lowest, highest, questions);
}

void report_practice_set_diagnosed(const std::vector<std::string>& names) {
    for (ProgressListener* listener : listeners) listener->practice_set_diagnosed(names);
}

void report_check_up_started() {
    for (ProgressListener* listener : listeners) listener->check_up_started();
}

void report_check_up_scored(const std::vector<double>& skills) {
    for (ProgressListener* listener : listeners) listener->check_up_scored(skills);
}

}  // namespace toolkit
