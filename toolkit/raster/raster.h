#pragma once
// Exact pixel operations on a PixelBuffer: one defined result each, clipped to the surface.
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "toolkit/raster/pixel_buffer.h"

namespace toolkit {

// One-pixel line, both ends included; the same pixels whichever end comes first.
void draw_line(PixelBuffer&, int x1, int y1, int x2, int y2, std::uint8_t colour);
// The pixels draw_line sets, each handed to `plot(x, y)`, unclipped.
template <typename Plot>
void for_each_line_pixel(int x1, int y1, int x2, int y2, Plot plot);
void draw_rectangle(PixelBuffer&, int left, int top, int right, int bottom, std::uint8_t colour);
// Every pixel of the rectangle, corners in any order.
void fill_bar(PixelBuffer&, int left, int top, int right, int bottom, std::uint8_t colour);
// 4-connected fill through every pixel that is not the border colour, whatever its colour.
// A seed on the border colour, or off the surface, changes nothing.
void flood_fill(PixelBuffer&, int x, int y, std::uint8_t border, std::uint8_t fill);
// Elliptical arc, angles in degrees anticlockwise from the positive x axis; a span of a
// whole turn or more draws the closed ring, which no 4-connected fill can cross.
void draw_ellipse(PixelBuffer&, int cx, int cy, int start_angle, int end_angle, int x_radius,
                  int y_radius, std::uint8_t colour);

template <typename Plot>
void for_each_line_pixel(int x1, int y1, int x2, int y2, Plot plot) {
    // Always walk from the same end so that swapping the ends cannot change a pixel.
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int step_y = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        plot(x, y);
        if (x == x2 && y == y2) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            ++x;
        }
        if (doubled <= dx) {
            error += dx;
            y += step_y;
        }
    }
}

}  // namespace toolkit
