#pragma once
// Exact pixel operations on a PixelBuffer: one defined result each, clipped to the surface.
#include <cstdint>

#include "toolkit/pixel_buffer.h"

namespace toolkit {

// One-pixel line, both ends included; the same pixels whichever end comes first.
void draw_line(PixelBuffer&, int x1, int y1, int x2, int y2, std::uint8_t colour);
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

}  // namespace toolkit
