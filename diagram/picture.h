#pragma once
// The picture language of the examples and questions: boxes for wholes, cells for the
// fraction, the borrow ring and its connector. Each draws with the colour and
// fill in force; each screen sets them before it draws.

struct Segment {
    int x1, y1, x2, y2;
};

// Box k (k = 0 .. count - 1) is the rectangle (left, top + k pitch)-(right, top + 36 + k pitch),
// outlined from the top of the column down.
void outline_box_column(int left, int right, int top, int pitch, int count);
// Floods each box from (x, first_y + k pitch), top box first, inside a WHITE border.
void fill_box_column(int x, int first_y, int pitch, int count);
// The ring round the borrowed box and the fraction cells: centre (145,70), one full turn.
void draw_borrow_ring(int x_radius, int y_radius);
// Along y = 70 from `from_x` to `to_x`, then down to `end_y` above the regrouped numerator.
void draw_connector(int from_x, int to_x, int end_y);
