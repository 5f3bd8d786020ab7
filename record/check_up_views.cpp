#include "record/check_up_views.h"

#include <array>
#include <cstdio>
#include <ostream>

#include "checkup/skill_model.h"
#include "record/results_rows.h"
#include "record/table_columns.h"

namespace record {

namespace {

constexpr std::size_t skill_column = 30;
constexpr std::size_t call_column = 19;

// The check-ups that were finished, so that they have skills: the first and the last are
// what the teacher compares.
std::vector<const RecordedRun*> with_skills(const std::vector<const RecordedRun*>& check_ups) {
    std::vector<const RecordedRun*> finished;
    for (const RecordedRun* run : check_ups)
        if (run->end && run->end->skills.size() == checkup::check_up_skill_count) finished.push_back(run);
    return finished;
}

// The first and the last of them, or the one alone.
std::vector<const RecordedRun*> first_and_last(const std::vector<const RecordedRun*>& finished) {
    if (finished.size() <= 1) return finished;
    return {finished.front(), finished.back()};
}

// One line of the skills' table: the name, then a column each, without blanks at its end.
std::string skills_line(const std::string& name, const std::vector<std::string>& columns) {
    std::string line = "  ";
    add_padded(line, name, skill_column);
    for (const std::string& column : columns) add_padded(line, column, call_column);
    while (line.back() == ' ') line.pop_back();
    return line + "\n";
}

// A probability as a colour from white (0) to light green (1), light enough at every depth
// for the dark text on it to read.
std::string skill_colour(double probability) {
    const auto mix = [probability](int from, int to) {
        return static_cast<int>(from + (to - from) * probability + 0.5);
    };
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", mix(255, 130), mix(255, 205), mix(255, 130));
    return colour;
}

// The nearest whole percent, a half away from zero, as std::lround rounds: by hand, for that
// would be a call into the math library, which the replay tool is built not to load. The rest
// is exact, the whole being the percent without its fraction.
std::string percent(double share) {
    const double exact = share * 100;
    int whole = static_cast<int>(exact);
    const double rest = exact - whole;
    if (rest >= 0.5) ++whole;
    if (rest <= -0.5) --whole;
    return std::to_string(whole) + "%";
}

}  // namespace

void write_check_up_summary(const std::vector<const RecordedRun*>& check_ups,
                            const std::string& title, std::ostream& table) {
    if (check_ups.empty()) return;
    std::string line;
    start_run_line(line, "date", "time", "correct");
    table << title << "\n" << line << "  how it ended\n";
    for (const RecordedRun* run : check_ups) {
        start_run_line(line, run->date, run->time, score_text(*run));
        table << line << "  " << how_it_ended(*run) << "\n";
    }
    const auto compared = first_and_last(with_skills(check_ups));
    if (compared.empty()) return;
    std::vector<std::string> dates;
    for (std::size_t i = 0; i < compared.size(); ++i)
        dates.push_back((compared.size() > 1 ? i == 0 ? "before " : "after " : "") + compared[i]->date);
    table << skills_line("skill", dates);
    for (int skill = 0; skill < checkup::check_up_skill_count; ++skill) {
        std::vector<std::string> calls;
        for (const RecordedRun* run : compared)
            calls.emplace_back(checkup::skill_call_words(checkup::call_skill(run->end->skills[skill])));
        table << skills_line(std::string(checkup::skill_name(skill)), calls);
    }
}

// Dates and the skills' names are the only texts written here: a start time is digits and
// punctuation (the record checks it), so neither needs escaping.
void write_pupil_check_ups(const std::vector<const RecordedRun*>& check_ups, std::ostream& html) {
    if (check_ups.empty()) return;
    html << "<h3>Check-ups</h3>\n<table class=\"runs check-ups\">\n<thead><tr><th>date</th>"
         << "<th>time</th><th>correct</th><th>how it ended</th></tr></thead>\n<tbody>\n";
    for (const RecordedRun* run : check_ups)
        html << "<tr><td class=\"date\">" << run->date << "</td><td class=\"time\">" << run->time
             << "</td><td class=\"score\">" << score_text(*run) << "</td><td class=\"ended\">"
             << how_it_ended(*run) << "</td></tr>\n";
    html << "</tbody>\n</table>\n";
    const auto compared = first_and_last(with_skills(check_ups));
    if (compared.empty()) return;
    html << "<table class=\"skills\">\n<thead><tr><th>skill</th>";
    const char* labels[] = {"before, ", "after, "};
    for (std::size_t i = 0; i < compared.size(); ++i)
        html << "<th>" << (compared.size() > 1 ? labels[i] : "") << compared[i]->date << "</th>";
    html << "</tr></thead>\n<tbody>\n";
    for (int skill = 0; skill < checkup::check_up_skill_count; ++skill) {
        html << "<tr><th>" << checkup::skill_name(skill) << "</th>";
        for (const RecordedRun* run : compared) {
            const double probability = run->end->skills[skill];
            html << "<td class=\"skill\" style=\"background: " << skill_colour(probability) << "\">"
                 << checkup::skill_call_words(checkup::call_skill(probability)) << " <span class=\"probability\">"
                 << two_decimals(probability) << "</span></td>";
        }
        html << "</tr>\n";
    }
    html << "</tbody>\n</table>\n";
}

void write_class_check_ups(const std::vector<PupilRuns>& pupils, std::ostream& html) {
    html << "<section id=\"check-ups\">\n<h2>The class: skills at the check-ups</h2>\n";
    std::array<int, checkup::check_up_skill_count> first{}, last{};
    int checked = 0;
    for (const PupilRuns& pupil : pupils) {
        const auto finished = with_skills(pupil.check_ups);
        if (finished.empty()) continue;
        ++checked;
        for (int skill = 0; skill < checkup::check_up_skill_count; ++skill) {
            first[skill] += checkup::call_skill(finished.front()->end->skills[skill]) == checkup::SkillCall::has_it;
            last[skill] += checkup::call_skill(finished.back()->end->skills[skill]) == checkup::SkillCall::has_it;
        }
    }
    if (checked == 0) {
        html << "<p>No check-ups finished yet.</p>\n</section>\n";
        return;
    }
    html << "<p class=\"note\">The share of the " << checked << (checked == 1 ? " pupil" : " pupils")
         << " with a finished check-up who have each skill (a probability of 0.8 or more) at "
            "their first and at their last check-up, beside the share among the 536 pupils of "
            "the study the check-up's items come from.</p>\n"
         << "<table class=\"class-skills\">\n<thead><tr><th>skill</th><th>first check-up</th>"
         << "<th>last check-up</th><th>the study's pupils</th></tr></thead>\n<tbody>\n";
    const auto study = checkup::study_skill_shares();
    for (int skill = 0; skill < checkup::check_up_skill_count; ++skill)
        html << "<tr><th>" << checkup::skill_name(skill) << "</th><td class=\"percent\">"
             << percent(static_cast<double>(first[skill]) / checked) << "</td><td class=\"percent\">"
             << percent(static_cast<double>(last[skill]) / checked) << "</td><td class=\"percent\">"
             << percent(study[skill]) << "</td></tr>\n";
    html << "</tbody>\n</table>\n</section>\n";
}

}  // namespace record
