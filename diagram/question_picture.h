#pragma once
// A question drawn on the question layout from its numbers: the minuend as boxes and cells,
// both rows of the sum with the regrouped form, the result bars and the borrowing in
// LIGHTGREEN; and the erase steps that take cells and boxes away.
#include <vector>

#include "diagram/mixed_subtraction.h"
#include "diagram/question_layout.h"

// Clears the screen and draws the picture as a question shows it at its first prompt.
// Leaves LIGHTGREEN, the LIGHTRED fill and label style in force.
void draw_question_picture(const MixedSubtraction&, const QuestionLayout&);

// The m cells the subtrahend's fraction takes away, in the order they go: the fraction cells,
// then the borrowed box's, each from the right-hand column leftwards, top before bottom.
std::vector<Cell> cells_taken_away(const MixedSubtraction&, const QuestionLayout&);
// The w boxes the subtrahend's wholes take away, from the bottom of the column up.
std::vector<Cell> boxes_taken_away(const MixedSubtraction&, const QuestionLayout&);

// The n + d - m cells that stand once the subtrahend's fraction is taken away: the borrowed
// box's, then the fraction cells, each row left to right.
std::vector<Cell> cells_left(const MixedSubtraction&, const QuestionLayout&);
// The W - 1 - w whole boxes that stand below the borrowed one once the subtrahend's wholes are
// taken away, from the top down.
std::vector<Cell> wholes_left(const MixedSubtraction&, const QuestionLayout&);

// What of the minuend's picture still stands, so that an erase step blackens only the edges
// that nothing standing shares.
class StandingPicture {
public:
    StandingPicture(const MixedSubtraction&, const QuestionLayout&);
    // Floods `cell` from its middle with the fill in force, then draws over, in the colour in
    // force, every pixel of its outline that no standing cell's outline holds: as a rectangle
    // when none does, else as lines.
    void erase(const Cell& cell);

private:
    bool held_by_others(int x, int y, const Cell& going) const;
    std::vector<Cell> standing_;
};
