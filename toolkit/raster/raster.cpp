#include "toolkit/raster/raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace toolkit {

void draw_line(PixelBuffer& surface, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    // A line with both ends on the surface lies wholly on it, as every line of the lesson
    // does: its pixels need no clipping, and a level one is a single run.
    if (!PixelBuffer::contains(x1, y1) || !PixelBuffer::contains(x2, y2)) {
        for_each_line_pixel(x1, y1, x2, y2, [&](int x, int y) { surface.set(x, y, colour); });
    } else if (y1 == y2) {
        std::fill_n(&surface.pixels[y1 * surface_width + std::min(x1, x2)],
                    std::abs(x2 - x1) + 1, colour);
    } else {
        for_each_line_pixel(x1, y1, x2, y2, [&](int x, int y) {
            surface.pixels[y * surface_width + x] = colour;
        });
    }
}

void draw_rectangle(PixelBuffer& surface, int left, int top, int right, int bottom,
                    std::uint8_t colour) {
    draw_line(surface, left, top, right, top, colour);
    draw_line(surface, right, top, right, bottom, colour);
    draw_line(surface, right, bottom, left, bottom, colour);
    draw_line(surface, left, bottom, left, top, colour);
}

void fill_bar(PixelBuffer& surface, int left, int top, int right, int bottom, std::uint8_t colour) {
    const int x_from = std::max(std::min(left, right), 0);
    const int x_to = std::min(std::max(left, right), surface_width - 1);
    const int y_from = std::max(std::min(top, bottom), 0);
    const int y_to = std::min(std::max(top, bottom), surface_height - 1);
    for (int y = y_from; y <= y_to; ++y)
        for (int x = x_from; x <= x_to; ++x) surface.set(x, y, colour);
}

namespace {

// The sines of the whole degrees from 0 to 90, summed from their series at compile time, so
// that an arc needs no call into the math library, which the replay tool is built not to load.
// Exact at 0 and 90 degrees; and one value is both the sine and the cosine of 45.
constexpr std::array<double, 91> whole_degree_sines = [] {
    constexpr long double pi = 3.141592653589793238462643383279502884L;
    std::array<double, 91> sines{};
    for (int degrees = 0; degrees <= 90; ++degrees) {
        const long double x = degrees * pi / 180;
        long double term = x;
        long double sum = x;
        for (int n = 1; n <= 15; ++n) {
            term *= -x * x / ((2 * n) * (2 * n + 1));
            sum += term;
        }
        sines[degrees] = static_cast<double>(sum);
    }
    return sines;
}();
static_assert(whole_degree_sines[0] == 0.0 && whole_degree_sines[90] == 1.0);

// A direction, y upwards.
struct Direction {
    double x, y;
};

// The direction a whole number of degrees anticlockwise from the positive x axis: exact along
// the axes and equal in both parts along the diagonals, as a point's own direction is there.
Direction direction_of(int degrees) {
    const int turned = (degrees % 360 + 360) % 360;
    const double cosine = whole_degree_sines[90 - turned % 90];
    const double sine = whole_degree_sines[turned % 90];
    switch (turned / 90) {
        case 0: return {cosine, sine};
        case 1: return {-sine, cosine};
        case 2: return {-cosine, -sine};
        default: return {sine, -cosine};
    }
}

// Positive when `b` lies less than half a turn anticlockwise of `a`, zero when on its line.
double cross(Direction a, Direction b) { return a.x * b.y - a.y * b.x; }

// Whether the point (dx, dy) from the centre, y downwards on the surface, lies on the arc: its
// direction within the turn anticlockwise from the lesser angle to the greater, both ends
// included (the centre itself lies at 0 degrees). Found by the side of each end's ray the point
// lies on, which cannot come out wrong: a point of the surface can lie on a ray of whole
// degrees only at a multiple of 45, where the sides are found exactly, and elsewhere it is
// far from one beside the rounding.
bool on_arc(int dx, int dy, int start_angle, int end_angle) {
    const int sweep = std::abs(end_angle - start_angle);
    if (sweep >= 360) return true;
    const Direction point = dx == 0 && dy == 0 ? Direction{1, 0} : Direction{double(dx), double(-dy)};
    const Direction from = direction_of(std::min(start_angle, end_angle));
    const Direction to = direction_of(std::max(start_angle, end_angle));
    if (sweep == 0) return cross(from, point) == 0 && from.x * point.x + from.y * point.y > 0;
    if (sweep < 180) return cross(from, point) >= 0 && cross(point, to) >= 0;
    // Off a longer arc only strictly inside the shorter turn from its end back to its start.
    return !(cross(to, point) > 0 && cross(point, from) > 0);
}

}  // namespace

void draw_ellipse(PixelBuffer& surface, int cx, int cy, int start_angle, int end_angle,
                  int x_radius, int y_radius, std::uint8_t colour) {
    const auto plot_four = [&](int dx, int dy) {
        const int points[4][2] = {{dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}};
        for (const auto& [px, py] : points)
            if (on_arc(px, py, start_angle, end_angle)) surface.set(cx + px, cy + py, colour);
    };
    const long long a2 = static_cast<long long>(x_radius) * x_radius;
    const long long b2 = static_cast<long long>(y_radius) * y_radius;
    // Midpoint ellipse: each step moves one pixel in x, in y or in both, so the ring is
    // 8-connected and closed, and mirroring makes it symmetric about both axes.
    // Decisions are kept four times over so that they stay whole numbers.
    long long x = 0;
    long long y = std::abs(y_radius);
    long long step_x = 0;
    long long step_y = 2 * a2 * y;
    long long decision = 4 * b2 - 4 * a2 * y + a2;
    while (step_x < step_y) {
        plot_four(static_cast<int>(x), static_cast<int>(y));
        ++x;
        step_x += 2 * b2;
        if (decision < 0) {
            decision += 4 * (step_x + b2);
        } else {
            --y;
            step_y -= 2 * a2;
            decision += 4 * (step_x - step_y + b2);
        }
    }
    decision = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        plot_four(static_cast<int>(x), static_cast<int>(y));
        --y;
        step_y -= 2 * a2;
        if (decision > 0) {
            decision += 4 * (a2 - step_y);
        } else {
            ++x;
            step_x += 2 * b2;
            decision += 4 * (step_x - step_y + a2);
        }
    }
}

}  // namespace toolkit
