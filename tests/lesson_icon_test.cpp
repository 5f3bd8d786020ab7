// The lesson's icon at every size: the screens' colours only, opaque, and its picture legible
// down to 16 pixels: the borrowed box's six cells and the whole box below stay apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "lesson/lesson_icon.h"
#include "support/temp_folder.h"
#include "toolkit/raster/pixel_buffer.h"

namespace {

constexpr std::uint32_t opaque = 0xFF000000u;
constexpr std::uint32_t light_red = opaque | toolkit::palette_rgb[12];

// The LIGHTRED areas that touch no other across an edge: the cells and the whole box.
int red_areas(const std::vector<std::uint32_t>& pixels, int side) {
    std::vector<bool> seen(pixels.size(), false);
    int areas = 0;
    for (int start = 0; start < side * side; ++start) {
        if (seen[start] || pixels[start] != light_red) continue;
        ++areas;
        std::vector<int> todo{start};
        seen[start] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % side;
            const int y = at / side;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= side || ny >= side) continue;
                const int next = ny * side + nx;
                if (!seen[next] && pixels[next] == light_red) {
                    seen[next] = true;
                    todo.push_back(next);
                }
            }
        }
    }
    return areas;
}

}  // namespace

TEST(LessonIcon, every_size_is_opaque_black_light_red_and_white_with_seven_boxes_apart) {
    const std::set<std::uint32_t> colours{opaque | toolkit::palette_rgb[0], light_red,
                                          opaque | toolkit::palette_rgb[15]};
    for (const int side : lesson::icon_sizes) {
        SCOPED_TRACE(side);
        const auto pixels = lesson::icon_pixels(side);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(side * side));
        EXPECT_EQ(std::set<std::uint32_t>(pixels.begin(), pixels.end()), colours);
        // Six cells of the borrowed box, and the whole box.
        EXPECT_EQ(red_areas(pixels, side), 7);
        // A black frame all round, as the screens are black at their edges.
        for (int i = 0; i < side; ++i)
            for (const int at : {i, (side - 1) * side + i, i * side, i * side + side - 1})
                EXPECT_EQ(pixels[at], opaque) << "edge pixel " << at % side << "," << at / side;
    }
}

TEST(LessonIcon, the_scalable_icon_is_the_same_picture_on_a_16_unit_square) {
    const std::string svg = lesson::icon_svg();
    EXPECT_NE(svg.find("viewBox=\"0 0 16 16\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"16\" height=\"16\" fill=\"#000000\"/>"),
              std::string::npos)
        << svg;
    // The black square, and each box with its fill and lines: 1 + (1 + 4 + 3) + (1 + 2 + 2).
    std::size_t rects = 0;
    for (std::size_t at = svg.find("<rect"); at != std::string::npos; at = svg.find("<rect", at + 1))
        ++rects;
    EXPECT_EQ(rects, 14u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(LessonIcon, the_web_pages_icon_is_the_same_picture) {
    // The page is built without the native icon maker, so it keeps a copy of its SVG.
    EXPECT_EQ(testing_support::file_text(LESSON_SOURCE_DIR "/web/favicon.svg"), lesson::icon_svg())
        << "web/favicon.svg is not the icon: copy build/packaging/icons/lesson.svg over it";
}
