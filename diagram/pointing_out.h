#pragma once
// How the picture points at a part of itself while a slip is taught: its cells lit one after
// another, as a pupil counts them, or a ring round it.
#include <vector>

#include "diagram/question_layout.h"

// Each cell's LIGHTRED inside flooded LIGHTCYAN in turn, 500 ms apart, from its middle inside
// its WHITE outline; all stay lit 1500 ms, then go back to LIGHTRED. Leaves the LIGHTRED fill.
void light_in_turn(const std::vector<Cell>& cells);
// A YELLOW ring round `part`, clear of its corners, drawn as the borrow ring is (one full turn
// from the top). Leaves YELLOW in force.
void ring_round(const Cell& part);
