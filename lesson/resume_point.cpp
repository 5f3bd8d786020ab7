#include "lesson/resume_point.h"

#include <charconv>

#include "toolkit/marks.h"

namespace lesson {

namespace {

// The screen the lesson goes on at once `tried` questions are marked: the next question, the
// score after the last, or none past it.
const LessonScreen* screen_after_questions(int tried) {
    const LessonScreen* after = nullptr;
    for (const LessonScreen& screen : lesson_screens()) {
        if (screen.facts.question == tried + 1) return &screen;
        if (screen.facts.question == tried) after = screen_named("show_score");
    }
    return after;
}

// A count written as resume_text writes it: digits only.
std::optional<int> count_in(std::string_view field) {
    int value = 0;
    const auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || failure != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ResumePoint> resume_point(std::string_view text) {
    const auto first = text.find(' ');
    const auto second = text.find(' ', first == std::string_view::npos ? first : first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const LessonScreen* screen = screen_named(text.substr(0, first));
    const auto correct = count_in(text.substr(first + 1, second - first - 1));
    const auto tried = count_in(text.substr(second + 1));
    if (!screen || !correct || !tried || *correct < 0 || *correct > *tried) return std::nullopt;
    // Before the questions a run may go on at any screen; once one is marked, only after it.
    const bool before_questions = *tried == 0 && screen->facts.question <= 1 && screen->facts.routine != "show_score";
    if (!before_questions && screen != screen_after_questions(*tried)) return std::nullopt;
    return ResumePoint{screen, *correct, *tried};
}

void count_on_from(const ResumePoint& point) {
    correct_count = static_cast<std::int16_t>(point.correct);
    tried_count = static_cast<std::int16_t>(point.tried);
}

std::string resume_text(std::string_view routine, int correct, int tried) {
    const LessonScreen* screen = tried > 0 ? screen_after_questions(tried) : screen_named(routine);
    if (!screen) return {};
    return std::string(screen->facts.routine) + ' ' + std::to_string(correct) + ' ' + std::to_string(tried);
}

}  // namespace lesson
