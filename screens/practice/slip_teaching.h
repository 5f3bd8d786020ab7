#pragma once
// How a named slip is taught again: one or two lines in the lesson's wording, built from the
// sum's numbers, and the part of the picture pointed at while the last of them stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/mixed_subtraction.h"

enum class PointedAt {
    borrowed_box_cells,  // lit in turn: the whole borrowed, counted out in cells
    own_fraction_cells,  // lit in turn: the fraction the minuend had before borrowing
    borrowed_box,        // ringed
    cells_left,          // lit in turn: the fraction difference, counted out
    wholes_left,         // lit in turn: the whole difference, counted out
    result_fraction,     // ringed: the fraction left under the bar
};

struct SlipTeaching {
    std::vector<std::string> lines;
    PointedAt pointed_at;
};

// The teaching of slip `name`, made at its stage with the answer `typed`; none for a name the
// tutor cannot teach ("unknown").
std::optional<SlipTeaching> slip_teaching(const MixedSubtraction&, std::string_view name,
                                          std::string_view typed);
