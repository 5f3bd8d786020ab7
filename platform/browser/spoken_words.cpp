/*
 * Turns screen facts and trace lines into text to be spoken. The colour set by one trace line
 * decides whether later text counts, so a DrawnWords object must be given the lines in the order
 * they were drawn.
 */
#include "platform/browser/spoken_words.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

constexpr int black = 0;

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The text of a trace line's quoted field: \", \\ and \xHH stand for a quote, a backslash and a byte.
std::string unquoted(const std::string& field) {
    std::string text;
    // Starts after the opening quote and stops before the closing one. In "a\x41" the escape
    // yields the byte 0x41 and the index skips its four characters, giving aA. A backslash with
    // nothing after it inside the quotes is kept as it stands.
    for (std::size_t at = 1; at + 1 < field.size(); ++at) {
        if (field[at] != '\\' || at + 2 >= field.size()) {
            text += field[at];
        } else if (field[at + 1] == 'x' && at + 3 < field.size()) {
            text += static_cast<char>(std::strtol(field.substr(at + 2, 2).c_str(), nullptr, 16));
            at += 3;
        } else {
            text += field[++at];
        }
    }
    return text;
}

}  // namespace

std::string screen_name(const toolkit::ScreenStarted& screen) {
    if (screen.question > 0) {
        std::string name = "Question " + std::to_string(screen.question);
        if (screen.problem.empty()) return name;
        std::string problem(screen.problem);
        // Only a minus with a space on both sides is replaced, and only the first.
        if (const auto minus = problem.find(" - "); minus != std::string::npos) problem.replace(minus, 3, " minus ");
        return name + ": " + problem;
    }
    // For example, show_example_2 loses its prefix, becomes "example 2" and ends as "Example 2".
    std::string name(screen.routine);
    if (starts_with(name, "show_")) name.erase(0, 5);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::optional<std::string> DrawnWords::words_in(const std::string& trace_line) {
    if (starts_with(trace_line, "initgraph ")) colour_ = 15;
    if (starts_with(trace_line, "setcolor ")) colour_ = std::atoi(trace_line.c_str() + 9);
    if (!starts_with(trace_line, "outtextxy ") || colour_ == black) return std::nullopt;
    const auto quote = trace_line.find('"');
    if (quote == std::string::npos) return std::nullopt;
    std::string text = unquoted(trace_line.substr(quote));
    // Unescaped bytes can be negative as char, which isalpha must not be given, hence the cast.
    const bool has_letter =
        std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (!has_letter) return std::nullopt;
    return text;
}

}  // namespace platform
