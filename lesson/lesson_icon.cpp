#include "lesson/lesson_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/raster/pixel_buffer.h"

namespace lesson {

namespace {

constexpr double units = 16;  // a side of the icon's square
constexpr std::uint32_t black = toolkit::palette_rgb[0];
constexpr std::uint32_t light_red = toolkit::palette_rgb[12];
constexpr std::uint32_t white = toolkit::palette_rgb[15];

struct Area {
    double left, top, right, bottom;
};

struct Rect {
    Area area;
    std::uint32_t rgb;
};

// A box of the screens: LIGHTRED inside a WHITE border, cut into `columns` x `rows` cells
// by WHITE lines as wide as the border.
void add_box(std::vector<Rect>& picture, Area box, int columns, int rows, double line) {
    picture.push_back({box, light_red});
    for (int k = 0; k <= columns; ++k) {
        const double x = box.left + (box.right - box.left - line) * k / columns;
        picture.push_back({{x, box.top, x + line, box.bottom}, white});
    }
    for (int k = 0; k <= rows; ++k) {
        const double y = box.top + (box.bottom - box.top - line) * k / rows;
        picture.push_back({{box.left, y, box.right, y + line}, white});
    }
}

// The picture with lines `line` units wide: thin as the screens' lines where pixels allow,
// and never thinner than one pixel.
std::vector<Rect> icon_picture(double line) {
    std::vector<Rect> picture{{{0, 0, units, units}, black}};
    add_box(picture, {1, 1, 15, 8}, 3, 2, line);
    add_box(picture, {1, 10, 15, 15}, 1, 1, line);
    return picture;
}

// At one pixel a unit (16) and two (32) the lines are a pixel wide; larger icons keep them
// to 1/32 of the side, as a screen's line is to its picture.
double line_units(int side) { return std::max(units / side, 0.5); }

int snapped(double unit_position, int side) {
    return static_cast<int>(std::lround(unit_position * side / units));
}

}  // namespace

std::vector<std::uint32_t> icon_pixels(int side) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, 0);
    for (const auto& [area, rgb] : icon_picture(line_units(side))) {
        const int left = snapped(area.left, side);
        const int top = snapped(area.top, side);
        // Every rectangle keeps at least one pixel: a line snapped away would join two cells.
        const int right = std::max(snapped(area.right, side), left + 1);
        const int bottom = std::max(snapped(area.bottom, side), top + 1);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) pixels[y * side + x] = 0xFF000000u | rgb;
    }
    return pixels;
}

std::string icon_svg() {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 16 16\" shape-rendering=\"crispEdges\">\n";
    char element[160];
    for (const auto& [area, rgb] : icon_picture(line_units(256))) {
        std::snprintf(element, sizeof element,
                      "<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" fill=\"#%06X\"/>\n",
                      area.left, area.top, area.right - area.left, area.bottom - area.top,
                      static_cast<unsigned>(rgb));
        svg += element;
    }
    return svg + "</svg>\n";
}

}  // namespace lesson
