/*
 * Turns the recorded runs into one HTML page. Reading comes first: write_results_report fills a
 * ResultsReport through runs(), and while the files are read the callback set in the constructor
 * passes lesson questions to count_question, which adds them up in questions_. Only then does
 * write group the runs by pupil and print the sections in page order, the class tables from the
 * tallies and the pupils' parts from the grouped runs. The helpers above the class append markup
 * straight to the stream they are given and keep no state between calls.
 */
#include "record/results_report.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "record/check_up_views.h"
#include "record/output_file.h"
#include "record/slip_advice.h"
#include "toolkit/exit_status.h"
#include "toolkit/printable_text.h"
#include "toolkit/program_name.h"
#include "tutor/slip_rules.h"

namespace record {

namespace {

// Text as HTML shows it, in an element or in a quoted attribute.
std::string escaped(std::string_view text) {
    // One pass over the input, so the ampersand of an entity just written is never escaped again:
    // "a<b" gives "a&lt;b". The five characters are ASCII, so the bytes of longer UTF-8 characters
    // fall through to the default unchanged. The reserve is only a lower bound, as each entity is
    // longer than what it replaces.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// Text from the record that stands beside other text, as an HTML element that isolates it
// (<bdi>, which a browser lays out as FSI ... PDI), so that direction controls in it, which a
// pupil may type, cannot reorder what stands beside it. Isolates it opens are closed, and a
// stray PDI, which would close the element's early, is left out; a paragraph separator, which
// would end every isolate, shows as U+FFFD.
std::string isolated(std::string_view text, const char* kind) {
    constexpr std::string_view pop_isolate = "\u2069";
    constexpr std::string_view opening_isolates[] = {"\u2066", "\u2067", "\u2068"};
    constexpr std::string_view paragraph_separators[] = {"\n", "\r", "\x1c", "\x1d", "\x1e",
                                                         "\u0085", "\u2029"};
    // Gives the length in bytes of the mark that `rest` starts with, or 0 for none. No mark in the
    // lists is empty, so the one value serves both as the test and as the distance to move on.
    const auto starts_any = [](std::string_view rest, const auto& marks) {
        for (const std::string_view mark : marks)
            if (rest.starts_with(mark)) return mark.size();
        return std::size_t{0};
    };
    std::string out;
    int open = 0;
    // The loop header has no step: each branch must move `at` on itself, by a whole mark or by one
    // byte. A new branch that forgets this would never end.
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (const std::size_t length = starts_any(rest, opening_isolates)) {
            ++open;
            out += rest.substr(0, length);
            at += length;
        } else if (rest.starts_with(pop_isolate)) {
            // `open` counts the isolates the text has opened and not yet closed, and never falls
            // below 0. For PDI, "a", FSI, "b" the first PDI is dropped because nothing is open,
            // FSI raises the count to 1, and the loop after this one adds the closing PDI.
            if (open > 0) {
                --open;
                out += pop_isolate;
            }
            at += pop_isolate.size();
        } else if (const std::size_t separator = starts_any(rest, paragraph_separators)) {
            // Each separator is replaced by itself, so "\r\n" shows as two replacement characters.
            out += "\uFFFD";
            at += separator;
        } else {
            out += text[at++];
        }
    }
    for (; open > 0; --open) out += pop_isolate;
    // Escaping comes last, after the marks have been matched on the text as recorded. `kind` goes
    // into the attribute as it stands, so it has to be a plain class name such as the literals
    // passed here.
    return std::string("<bdi class=\"") + kind + "\">" + escaped(out) + "</bdi>";
}

// The selectors have to agree with the class names that the functions below write; renaming one
// side alone loses the styling without an error. `white-space: pre` on .answer keeps the spaces in
// a typed answer visible, which HTML would otherwise collapse.
constexpr std::string_view style = R"(
body { font: 16px/1.4 sans-serif; color: #222; margin: 2em auto; max-width: 60em; padding: 0 1em; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 2em; } h3 { font-size: 1em; }
table { border-collapse: collapse; margin: 0.5em 0 1em; }
th, td { padding: 0.2em 0.6em; text-align: left; border-bottom: 1px solid #ddd; }
td.score, td.percent, .grid td { text-align: right; font-variant-numeric: tabular-nums; }
.grid td { min-width: 5em; border: 1px solid #fff; }
.grid td.none { background: #eee; color: #888; text-align: center; }
.sum { color: #555; font-weight: normal; }
.answer { font-family: monospace; background: #f3f3f3; padding: 0 0.2em; white-space: pre; }
.pupil { border-top: 2px solid #ccc; }
svg { display: block; margin: 0.5em 0; }
.note, .nothing { color: #555; }
.skills td { min-width: 7em; } .probability { font-size: 0.85em; opacity: 0.8; }
.slips td { text-align: right; font-variant-numeric: tabular-nums; }
.slips td.diagnosed { background: #f8d7d7; font-weight: bold; }
.slips th.slip { font-family: monospace; font-weight: normal; }
)";

// A typed answer as it was typed; Enter alone shows as such, not as an empty box.
std::string shown_answer(const std::string& answer) {
    if (answer.empty()) return "<span class=\"nothing\">(nothing typed)</span>";
    return isolated(answer, "answer");
}

// The share of slips as a colour from white (none) to red (all); by its square root, so that
// a few slips already show.
std::string slip_colour(double share) {
    // `share` has to lie between 0 and 1. A quarter gives a depth of 0.5, so red goes from 255 to
    // 228 and the other two from 255 to 148: #e49494.
    const double depth = std::sqrt(share);
    // The values stay positive, so adding 0.5 before the cast rounds to the nearest whole number.
    const auto mix = [depth](int from, int to) { return static_cast<int>(from + (to - from) * depth + 0.5); };
    // Exactly "#", six hexadecimal digits and the closing null; mix stays within 40 to 255, so
    // each part takes two digits.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", mix(255, 200), mix(255, 40), mix(255, 40));
    return colour;
}

// The runs' percentages from left to right, 0 % at the foot and 100 % at the top; a filled
// dot for a finished run, a ring for one left before its end; each dot's title says when and
// how it ended. Runs with nothing tried have no dot.
void write_chart(const std::vector<const RecordedRun*>& runs, std::ostream& html) {
    // These leave a plot 430 wide and 100 high, so one percent is one unit of height.
    constexpr int width = 480, height = 140, left = 40, right = 10, top = 10, foot = 30;
    const int plot_width = width - left - right, plot_height = height - top - foot;
    // A single run stands in the middle, at 255, which also keeps the division away from zero.
    // Three runs stand at 40, 255 and 470.
    const auto x_of = [&](std::size_t i) {
        return left + (runs.size() == 1 ? plot_width / 2
                                        : static_cast<int>(i * plot_width / (runs.size() - 1)));
    };
    // SVG counts y downwards, hence the subtraction: 100 % is at 10, 75 % at 35 and 0 % at 110.
    const auto y_of = [&](int percent) { return top + plot_height - percent * plot_height / 100; };
    html << "<svg class=\"chart\" width=\"" << width << "\" height=\"" << height
         << "\" viewBox=\"0 0 " << width << " " << height
         << "\" role=\"img\" aria-label=\"percentage over the runs\">\n";
    for (const int percent : {0, 50, 100})
        html << "<line x1=\"" << left << "\" y1=\"" << y_of(percent) << "\" x2=\"" << width - right
             << "\" y2=\"" << y_of(percent) << "\" stroke=\"#ddd\"/><text x=\"" << left - 6
             << "\" y=\"" << y_of(percent) + 4 << "\" font-size=\"11\" text-anchor=\"end\">"
             << percent << "%</text>\n";
    // A run without a percentage adds no point but still takes up its place along the axis,
    // because x comes from its index among all the runs; the line joins its neighbours across the
    // gap.
    std::string points;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (const auto percent = run_percent(*runs[i]))
            points += std::to_string(x_of(i)) + "," + std::to_string(y_of(*percent)) + " ";
    if (!points.empty())
        html << "<polyline points=\"" << points << "\" fill=\"none\" stroke=\"#3465a4\"/>\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RecordedRun& run = *runs[i];
        const auto percent = run_percent(run);
        if (!percent) continue;
        // A run with no end row counts as unfinished and gets a ring; `run.end` has to be tested
        // before it is read.
        const bool finished = run.end && run.end->how == HowEnded::finished;
        // The dots come after the line because SVG paints in document order: the white fill of a
        // ring then covers the line beneath it.
        html << "<circle cx=\"" << x_of(i) << "\" cy=\"" << y_of(*percent) << "\" r=\"4\" fill=\""
             << (finished ? "#3465a4" : "#fff") << "\" stroke=\"#3465a4\"><title>"
             << escaped(run.date + " " + run.time + ": " +
                        percent_text(run) + ", " + how_it_ended(run))
             << "</title></circle>\n";
    }
    // The dates of the first and the last run under the axis.
    const auto date_label = [&](std::size_t i, const char* anchor) {
        html << "<text x=\"" << x_of(i) << "\" y=\"" << height - 10
             << "\" font-size=\"11\" text-anchor=\"" << anchor << "\">"
             << escaped(runs[i]->date) << "</text>\n";
    };
    // This reads the first run, so the list must not be empty; write_pupil calls only with lists
    // that hold something. The anchors make the first date run rightwards from its dot and the
    // last one leftwards, so that both stay inside the picture.
    date_label(0, runs.size() == 1 ? "middle" : "start");
    if (runs.size() > 1) date_label(runs.size() - 1, "end");
    html << "</svg>\n";
}

// Rows keep the order of `runs`, the same order the chart uses from left to right. `kind` is
// written as it stands as a second class of the table.
void write_runs_table(const std::vector<const RecordedRun*>& runs, const char* kind,
                      std::ostream& html) {
    html << "<table class=\"runs " << kind << "\">\n<thead><tr><th>date</th><th>time</th>"
         << "<th>correct</th><th>percent</th><th>how it ended</th></tr></thead>\n<tbody>\n";
    for (const RecordedRun* run : runs)
        html << "<tr><td class=\"date\">" << escaped(run->date)
             << "</td><td class=\"time\">" << escaped(run->time)
             << "</td><td class=\"score\">" << score_text(*run) << "</td><td class=\"percent\">"
             << percent_text(*run) << "</td><td class=\"ended\">" << escaped(how_it_ended(*run))
             << "</td></tr>\n";
    html << "</tbody>\n</table>\n";
}

// Under a pupil, each slip their practice sets diagnosed and what to teach again for it.
void write_teach_again(const PupilRuns& pupil, std::ostream& html) {
    const std::vector<SlipCount> diagnosed = diagnosed_slips(pupil);
    if (diagnosed.empty()) return;
    html << "<h3>To teach again</h3>\n<ul class=\"teach-again\">\n";
    for (const SlipCount& slip : diagnosed)
        html << "<li><span class=\"answer\">" << escaped(slip.name) << "</span> (seen " << slip.times
             << (slip.times == 1 ? " time" : " times") << "): " << escaped(teach_again(slip.name))
             << "</li>\n";
    html << "</ul>\n";
}

// The slips' names as columns: the table's in its order, then any other the record names.
std::vector<std::string> slip_columns(const std::vector<std::vector<SlipCount>>& seen) {
    // `add` ignores a name that is already a column, so the second pass below can offer every name
    // again without doubling any.
    std::vector<std::string> columns;
    const auto add = [&columns](std::string_view name) {
        if (std::find(columns.begin(), columns.end(), name) == columns.end()) columns.emplace_back(name);
    };
    const auto anyone_saw = [&seen](std::string_view name) {
        return std::any_of(seen.begin(), seen.end(), [name](const std::vector<SlipCount>& slips) {
            return std::any_of(slips.begin(), slips.end(),
                               [name](const SlipCount& slip) { return slip.name == name; });
        });
    };
    // Only slips that somebody's runs show become columns. With a table of A, B, C and pupils who
    // gave X, C and A, the columns are A, C, X.
    for (const std::string_view name : tutor::slip_names())
        if (anyone_saw(name)) add(name);
    for (const auto& slips : seen)
        for (const SlipCount& slip : slips) add(slip.name);
    return columns;
}

// The class's pupils by the slips named in their runs: how often each was seen, marked where
// a practice set diagnosed it.
void write_slips_by_pupil(const std::vector<PupilRuns>& pupils, std::ostream& html) {
    html << "<section id=\"slips\">\n<h2>The class: slips by pupil</h2>\n"
         << "<p class=\"note\">Each cell: how often the pupil's first try at a stage gave that "
            "slip's answer, in lessons and practice sets; marked where a practice set diagnosed "
            "it (seen on two questions and not cleared).</p>\n";
    // seen[i] belongs to pupils[i]; the table below relies on the two having the same order and
    // length.
    std::vector<std::vector<SlipCount>> seen;
    for (const PupilRuns& pupil : pupils) seen.push_back(slips_seen(pupil));
    const std::vector<std::string> columns = slip_columns(seen);
    if (columns.empty()) {
        html << "<p>No slips recorded yet.</p>\n</section>\n";
        return;
    }
    html << "<table class=\"slips\">\n<thead><tr><th>pupil</th>";
    for (const std::string& name : columns) html << "<th class=\"slip\">" << escaped(name) << "</th>";
    html << "</tr></thead>\n<tbody>\n";
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        const std::vector<SlipCount> diagnosed = diagnosed_slips(pupils[i]);
        html << "<tr><th>" << escaped(pupils[i].pupil.empty() ? "(unnamed)" : pupils[i].pupil) << "</th>";
        // The count and the mark are looked up separately by name. A slip missing from this
        // pupil's list shows as 0, so each row has a cell under every heading.
        for (const std::string& name : columns) {
            const auto named = [&name](const SlipCount& slip) { return slip.name == name; };
            const auto count = std::find_if(seen[i].begin(), seen[i].end(), named);
            const bool is_diagnosed = std::any_of(diagnosed.begin(), diagnosed.end(), named);
            html << (is_diagnosed ? "<td class=\"diagnosed\">" : "<td>")
                 << (count == seen[i].end() ? 0 : count->times) << (is_diagnosed ? " diagnosed" : "")
                 << "</td>";
        }
        html << "</tr>\n";
    }
    html << "</tbody>\n</table>\n</section>\n";
}

// Lessons and practice sets get separate charts and tables. The tests for an empty list are needed
// as well as tidy, since write_chart cannot draw one.
void write_pupil(const PupilRuns& pupil, std::ostream& html) {
    html << "<section class=\"pupil\">\n<h2 class=\"name\">"
         << escaped(pupil.pupil.empty() ? "(unnamed)" : pupil.pupil) << "</h2>\n";
    if (!pupil.lessons.empty()) {
        html << "<h3>Lessons</h3>\n";
        write_chart(pupil.lessons, html);
        write_runs_table(pupil.lessons, "lessons", html);
    }
    if (!pupil.practice.empty()) {
        html << "<h3>Practice sets</h3>\n";
        write_chart(pupil.practice, html);
        write_runs_table(pupil.practice, "practice", html);
    }
    write_pupil_check_ups(pupil.check_ups, html);
    write_teach_again(pupil, html);
    html << "</section>\n";
}

}  // namespace

// The callback holds `this`, which is why the class cannot be copied: a copied reader would go on
// counting into the first object. Rows of other kinds are passed over here and so never reach the
// class grid or the wrong answers.
ResultsReport::ResultsReport()
    : runs_([this](const QuestionRow& row) {
          if (row.kind == RowKind::question) count_question(row);
      }) {}

void ResultsReport::count_question(const QuestionRow& row) {
    // The lookup creates the entry, so a question whose stages were never judged still gets a row
    // in the grid, filled with dashes.
    QuestionTally& question = questions_[row.question];
    if (question.problem.empty()) question.problem = row.problem;
    for (std::size_t stage = 0; stage < row.stages.size(); ++stage) {
        const auto& asked = row.stages[stage];
        // A stage that was not asked, or was answered without being judged, counts nowhere. This
        // keeps slips at or below asked, and the counts in wrong_answers adding up to slips. After
        // one right answer and "5" typed wrongly twice, asked is 3, slips is 2 and "5" stands at
        // 2.
        if (!asked || !asked->right) continue;
        StageTally& tally = question.stages[stage];
        ++tally.asked;
        if (*asked->right) continue;
        ++tally.slips;
        ++tally.wrong_answers[asked->answer];
    }
}

void ResultsReport::write_class_grid(std::ostream& html) const {
    html << "<section id=\"class\">\n<h2>The class: slips by question and stage</h2>\n"
         << "<p class=\"note\">Each cell: the answers at that stage that were wrong, of those "
            "given, over every lesson in the record; the redder, the more slips. Practice sets "
            "ask other sums and are left out here.</p>\n";
    if (questions_.empty()) {
        html << "<p>No lesson questions recorded yet.</p>\n</section>\n";
        return;
    }
    html << "<table class=\"grid\">\n<thead><tr><th>question</th>";
    for (int stage = 1; stage <= most_stages; ++stage) html << "<th>stage " << stage << "</th>";
    html << "</tr></thead>\n<tbody>\n";
    // questions_ is an ordered map, so the rows come out by rising question number whatever order
    // the files were read in.
    for (const auto& [number, question] : questions_) {
        html << "<tr><th>" << number;
        if (!question.problem.empty())
            html << " " << isolated(question.problem, "sum");
        html << "</th>";
        for (std::size_t stage = 0; stage < question.stages.size(); ++stage) {
            const StageTally& tally = question.stages[stage];
            // Leaving here also keeps the division below from having a zero divisor.
            if (tally.asked == 0) {
                html << "<td class=\"none\">-</td>";
                continue;
            }
            // Without the cast this would be a whole-number division and give 0 for everything
            // short of all wrong. 2 of 8 gives 0.25 and dark text; 1 of 2 gives 0.5, past 0.4,
            // where the text turns white to stand out from the deeper red.
            const double share = static_cast<double>(tally.slips) / tally.asked;
            html << "<td class=\"cell\" data-question=\"" << number << "\" data-stage=\""
                 << stage + 1 << "\" style=\"background: " << slip_colour(share)
                 << (share > 0.4 ? "; color: #fff" : "") << "\">" << tally.slips << " of "
                 << tally.asked << "</td>";
        }
        html << "</tr>\n";
    }
    html << "</tbody>\n</table>\n</section>\n";
}

void ResultsReport::write_wrong_answers(std::ostream& html) const {
    constexpr std::size_t most_shown = 5;
    html << "<section id=\"wrong-answers\">\n<h2>The wrong answers typed most often</h2>\n";
    bool any = false;
    // Questions may have been recorded with every answer right, so an empty questions_ is not a
    // sufficient test; the slips themselves are looked for.
    for (const auto& [number, question] : questions_)
        for (const StageTally& tally : question.stages) any = any || tally.slips > 0;
    if (!any) {
        html << "<p>No wrong answers recorded yet.</p>\n</section>\n";
        return;
    }
    html << "<table class=\"wrong\">\n<thead><tr><th>question</th><th>stage</th>"
         << "<th>wrong answers, with how often each was typed</th></tr></thead>\n<tbody>\n";
    for (const auto& [number, question] : questions_) {
        for (std::size_t stage = 0; stage < question.stages.size(); ++stage) {
            const StageTally& tally = question.stages[stage];
            if (tally.slips == 0) continue;
            // Copied into a vector because an unordered map cannot be sorted.
            std::vector<std::pair<std::string, int>> answers(tally.wrong_answers.begin(),
                                                             tally.wrong_answers.end());
            // Most frequent first, and equal counts by their text, so that the order does not
            // depend on the hash map. "7" five times, "3" twice and "1/4" twice come out as 7,
            // 1/4, 3.
            std::sort(answers.begin(), answers.end(), [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second : a.first < b.first;
            });
            html << "<tr><td>" << number << "</td><td>" << stage + 1 << "</td><td>";
            for (std::size_t i = 0; i < std::min(answers.size(), most_shown); ++i)
                html << (i > 0 ? ", " : "") << shown_answer(answers[i].first)
                     << " <span class=\"times\">× " << answers[i].second << "</span>";
            // Seven different wrong answers show five and then "and 2 more"; this counts different
            // answers, not how often they were typed.
            if (answers.size() > most_shown)
                html << ", and " << answers.size() - most_shown << " more";
            html << "</td></tr>\n";
        }
    }
    html << "</tbody>\n</table>\n</section>\n";
}

// Changes nothing in the report, so it shows whatever has been read up to the call. With no rows
// read, each class section still prints its heading, with a sentence in place of its table.
void ResultsReport::write(std::ostream& html) const {
    const std::vector<PupilRuns> pupils = runs_by_pupil(runs_);
    // The declared charset matters: the page contains characters beyond ASCII, such as the
    // multiplication sign and the isolating marks, written as UTF-8 bytes.
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         << "<title>Class report: subtracting fractions with borrowing</title>\n<style>" << style
         << "</style>\n</head>\n<body>\n<h1>Class report: subtracting fractions with borrowing</h1>\n"
         << "<p class=\"about\">" << shown_runs(runs_) << (shown_runs(runs_) == 1 ? " run" : " runs")
         << " of " << pupils.size() << (pupils.size() == 1 ? " pupil" : " pupils") << ".";
    if (const std::string note = starts_without_a_screen_note(runs_); !note.empty())
        html << " " << note;
    if (runs_.damaged_rows() > 0)
        html << " " << runs_.damaged_rows()
             << (runs_.damaged_rows() == 1 ? " damaged row was" : " damaged rows were")
             << " skipped; the notes on standard error name each.";
    html << "</p>\n";
    write_class_grid(html);
    write_wrong_answers(html);
    write_class_check_ups(pupils, html);
    write_slips_by_pupil(pupils, html);
    html << "<h2 id=\"pupils\">Each pupil</h2>\n";
    if (pupils.empty()) html << "<p>No runs recorded yet.</p>\n";
    for (const PupilRuns& pupil : pupils) write_pupil(pupil, html);
    html << "</body>\n</html>\n";
}

int write_results_report(const std::vector<std::string>& paths, const std::string& output) {
    ResultsReport report;
    // A record that cannot be read does not stop the report; the result is kept and only decides
    // the status at the end.
    const bool all_read = read_record_files(paths, report.runs());
    if (output == "-") return show_read_records([&report](std::ostream& html) { report.write(html); }, all_read);
    // The whole page is built in memory first, so the output file is not touched until there is a
    // complete text to put in it.
    std::ostringstream html;
    report.write(html);
    // An empty string means that the file was written; otherwise it holds the reason, which goes
    // into the message.
    const std::string why = write_output_file(output, html.str());
    if (!why.empty()) {
        toolkit::report_problem("cannot write the report " + toolkit::printable(output) + " (" + why + ")");
        return toolkit::output_failure_status;
    }
    // A failed write has already returned above, so it takes precedence over an unreadable record
    // when both happen.
    return all_read ? toolkit::success_status : toolkit::unreadable_record_status;
}

}  // namespace record
