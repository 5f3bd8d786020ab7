#pragma once
// What the record's writer and its reader share of the layout: the columns in order and the
// words for how a run ended. Private to record/.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "record/results_rows.h"

namespace lesson {

// The columns of format 2, in order: format 1's, then `run`, `problem` and `seed`. Question
// rows leave the end's columns empty and end rows the question's.
enum Column {
    format_column, started_column, pupil_column, row_column, question_column,
    first_answer_column,  // answer_1, stage_1, answer_2, stage_2, ... answer_4, stage_4
    question_correct_column = first_answer_column + 2 * most_stages,
    ended_column, ended_at_column, tried_column, correct_column, percent_column, seconds_column,
    format_1_column_count,
    run_column = format_1_column_count, problem_column, seed_column,
    column_count
};

// The header's names, one per column.
const std::vector<std::string>& column_names();

inline constexpr std::pair<HowEnded, std::string_view> how_ended_words[] = {
    {HowEnded::finished, "finished"},       {HowEnded::escape, "escape"},
    {HowEnded::window_closed, "window-closed"}, {HowEnded::signal, "signal"},
    {HowEnded::input_ended, "input-ended"}, {HowEnded::no_display, "no-display"},
    {HowEnded::page_closed, "page-closed"}, {HowEnded::error, "error"},
};

}  // namespace lesson
