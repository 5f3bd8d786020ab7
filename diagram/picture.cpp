/*
 * Turns the picture's shapes into plain graphics calls at fixed or evenly stepped places; the
 * connector starts at y 70, the ring's centre height, so the two move together.
 */
#include "diagram/picture.h"

#include "toolkit/graphics_surface.h"

void outline_box_column(int left, int right, int top, int pitch, int count) {
    for (int k = 0; k < count; ++k) rectangle(left, top + k * pitch, right, top + 36 + k * pitch);
}

void fill_box_column(int x, int first_y, int pitch, int count) {
    for (int k = 0; k < count; ++k) floodfill(x, first_y + k * pitch, WHITE);
}

void draw_borrow_ring(int x_radius, int y_radius) { ellipse(145, 70, 90, -270, x_radius, y_radius); }

void draw_connector(int from_x, int to_x, int end_y) {
    line(from_x, 70, to_x, 70);
    line(to_x, 70, to_x, end_y);
}
