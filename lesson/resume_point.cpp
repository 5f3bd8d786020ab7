#include "lesson/resume_point.h"

#include <charconv>

namespace lesson {

namespace {

// The screen the lesson goes on at once `tried` questions are marked: the next question, or
// the score after the last.
const LessonScreen* screen_after_questions(int tried) {
    for (const LessonScreen& screen : lesson_screens())
        if (screen.facts.question == tried + 1) return &screen;
    return screen_named("show_score");
}

std::optional<int> count_at(std::string_view& text) {
    const auto space = text.find(' ');
    const std::string_view field = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    int value = 0;
    const auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (failure != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ResumePoint> resume_point(std::string_view text) {
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const LessonScreen* screen = screen_named(text.substr(0, space));
    text.remove_prefix(space + 1);
    const auto correct = count_at(text);
    const auto tried = count_at(text);
    if (!screen || !correct || !tried || !text.empty()) return std::nullopt;
    if (*correct < 0 || *correct > *tried) return std::nullopt;
    // Before the questions a run may go on at any screen; once one is marked, only after it.
    const bool before_questions = *tried == 0 && screen->facts.question <= 1 && screen->facts.routine != "show_score";
    if (!before_questions && screen != screen_after_questions(*tried)) return std::nullopt;
    return ResumePoint{screen, *correct, *tried};
}

std::string resume_text(std::string_view routine, int correct, int tried) {
    const LessonScreen* screen = tried > 0 ? screen_after_questions(tried) : screen_named(routine);
    if (!screen) return {};
    return std::string(screen->facts.routine) + ' ' + std::to_string(correct) + ' ' + std::to_string(tried);
}

}  // namespace lesson
