// Text metrics of both fonts and the fallback when the stroked font cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/surface_fixture.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/raster/stroke_font.h"
#include "toolkit/surface_setup.h"

using testing_support::SurfaceTest;

namespace {

const toolkit::StrokeFont& system_font() {
    static const auto font = toolkit::load_hershey_font(STROKE_FONT_FILE);
    if (!font) throw std::runtime_error("the stroked font data is not installed");
    return *font;
}

struct Box {
    int left = 640, top = 480, right = -1, bottom = -1;
};

// Where text drawn at (x, y) in the style given put its pixels.
Box drawn_box(int font, int size, const char* text, int x, int y) {
    clearviewport();
    setcolor(WHITE);
    settextstyle(font, HORIZ_DIR, size);
    outtextxy(x, y, text);
    Box box;
    for (int py = 0; py < 480; ++py)
        for (int px = 0; px < 640; ++px)
            if (getpixel(px, py) == WHITE) {
                box.left = std::min(box.left, px);
                box.right = std::max(box.right, px);
                box.top = std::min(box.top, py);
                box.bottom = std::max(box.bottom, py);
            }
    return box;
}

std::string system_font_data() {
    std::ifstream file(STROKE_FONT_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The real font followed by blank lines, `size` bytes in all.
std::string padded_font_data(std::size_t size) {
    std::string data = system_font_data();
    data.resize(size, '\n');
    return data;
}

// In the shared temporary folder, unique to this process: other runs of the suite may be going on.
std::filesystem::path scratch_path(const std::string& name) {
    return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name);
}

std::filesystem::path scratch_file(const std::string& name, const std::string& contents) {
    const auto path = scratch_path(name);
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

}  // namespace

TEST(StrokeFont, digits_and_spaces_advance_twelve_pixels_at_size_seven) {
    const auto& font = system_font();
    for (const char* text : {"0", "1", "4", "7", "9", " "})
        EXPECT_EQ(toolkit::stroke_text_width(font, text, 7), 12) << '"' << text << '"';
    // The introduction's figure: three terms over bars that start 24 and 60 pixels on.
    EXPECT_EQ(toolkit::stroke_text_width(font, "2 2  ", 7), 60);
    EXPECT_EQ(toolkit::stroke_text_width(font, "10 5  2", 7), 84);
}

TEST(StrokeFont, text_is_the_same_pixels_wherever_it_stands_at_each_size_and_cut_at_the_edges) {
    // Glyphs kept at one size must not stand in for another, and text partly off the surface
    // loses only what falls off.
    toolkit::StrokeText text(system_font());
    const std::string sample = "Ag(7/5)";
    for (const int size : {7, 14, 7, 1}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        toolkit::PixelBuffer fresh_font, on_surface, off_edges;
        toolkit::StrokeText(system_font()).draw(fresh_font, 300, 200, sample, size, 15);
        text.draw(on_surface, 300, 200, sample, size, 15);
        EXPECT_EQ(on_surface.pixels, fresh_font.pixels);
        // 305 to the left and 270 lower: across the left edge and the bottom.
        text.draw(off_edges, -5, 470, sample, size, 15);
        toolkit::PixelBuffer expected;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                expected.set(x - 305, y + 270, on_surface.at(x, y));
        EXPECT_EQ(off_edges.pixels, expected.pixels);
    }
}

TEST(StrokeFont, size_fourteen_is_exactly_twice_size_seven) {
    const auto& font = system_font();
    for (const char* text : {"CORRECT", "O.K.", "=", "What is 7/5 - 3/5?", "EXAMPLE 1"})
        EXPECT_EQ(toolkit::stroke_text_width(font, text, 14),
                  2 * toolkit::stroke_text_width(font, text, 7))
            << text;
    EXPECT_EQ(toolkit::stroke_text_height(14), 2 * toolkit::stroke_text_height(7));
}

TEST_F(SurfaceTest, text_heights_are_those_each_style_draws) {
    struct Case {
        int font, size, height;
    };
    for (const auto& [font, size, height] :
         {Case{SMALL_FONT, 7, 20}, Case{SMALL_FONT, 14, 40}, Case{DEFAULT_FONT, 1, 8},
          Case{DEFAULT_FONT, 2, 16}, Case{DEFAULT_FONT, 6, 48}}) {
        SCOPED_TRACE(testing::Message() << "font " << font << " size " << size);
        settextstyle(font, HORIZ_DIR, size);
        EXPECT_EQ(textheight("H"), height);
        // Every glyph, parentheses and descenders included, stays inside its text box.
        const Box box = drawn_box(font, size, "Hgjpqy()[]{}|$/_", 10, 100);
        EXPECT_GE(box.top, 100);
        EXPECT_LT(box.bottom, 100 + height);
        EXPECT_GE(box.left, 10);
    }
}

TEST_F(SurfaceTest, bitmap_text_takes_whole_cells_of_eight_times_the_size) {
    // Top-left at (x, y): "SUBTRACTING" in banner style spans 11 cells of 48 pixels.
    const Box box = drawn_box(DEFAULT_FONT, 6, "SUBTRACTING", 61, 95);
    EXPECT_GE(box.left, 61);
    EXPECT_LE(box.right, 61 + 11 * 48 - 1);
    EXPECT_GE(box.top, 95);
    EXPECT_LE(box.bottom, 95 + 47);
    EXPECT_GT(box.right, 61 + 10 * 48);  // the last letter is drawn in the last cell
}

TEST_F(SurfaceTest, an_unreadable_stroked_font_falls_back_to_the_bitmap_font_at_size_one) {
    const auto missing = std::filesystem::temp_directory_path() / "no-such-font.jhf";
    std::filesystem::remove(missing);
    const std::string corrupt[] = {
        "",
        "12345  1JZ\n",                                // far too few glyphs
        std::string(4000, '\xff'),                     // not text at all
        "12345  9MWRFRT RRYQZR[SZRY\nbroken line\n",  // a glyph, then garbage
        "12345999" + std::string(50, 'R'),             // a count the data does not hold
        // A count with more after it, here read as "1" the glyph's pairs would still fit.
        "123451 2JZ" + system_font_data().substr(system_font_data().find('\n')),
        padded_font_data(toolkit::stroke_font_file_limit + 1),  // past the size limit
    };
    std::vector<std::filesystem::path> files{missing};
    for (std::size_t i = 0; i < std::size(corrupt); ++i)
        files.push_back(scratch_file("corrupt-font-" + std::to_string(i) + ".jhf", corrupt[i]));

    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        toolkit::use_stroke_font_file(file.string());
        settextstyle(SMALL_FONT, HORIZ_DIR, 7);
        EXPECT_EQ(textheight("H"), 8);
        const Box box = drawn_box(SMALL_FONT, 7, "7/5", 100, 100);
        EXPECT_GE(box.left, 100);
        EXPECT_LE(box.right, 100 + 3 * 8 - 1);
        EXPECT_LE(box.bottom, 107);
    }
    toolkit::use_stroke_font_file(STROKE_FONT_FILE);
    for (const auto& file : files) std::filesystem::remove(file);
}

TEST(StrokeFont, data_read_back_over_wrapped_lines_is_the_same) {
    // Font files may wrap a long glyph over several lines.
    const std::string data = system_font_data();
    std::string wrapped;
    std::size_t column = 0;
    for (const char c : data) {
        if (c == '\n') {
            column = 0;
        } else if (column++ == 40) {
            wrapped += '\n';
            column = 1;
        }
        wrapped += c;
    }
    const auto plain = toolkit::parse_hershey_font(data);
    const auto folded = toolkit::parse_hershey_font(wrapped);
    ASSERT_TRUE(plain && folded);
    for (std::size_t i = 0; i < plain->size(); ++i) {
        EXPECT_EQ((*plain)[i].strokes.size(), (*folded)[i].strokes.size()) << i;
        EXPECT_EQ((*plain)[i].right, (*folded)[i].right) << i;
    }
}

TEST(StrokeFont, a_file_of_exactly_the_size_limit_is_still_read) {
    const auto file =
        scratch_file("font-at-limit.jhf", padded_font_data(toolkit::stroke_font_file_limit));
    EXPECT_TRUE(toolkit::load_hershey_font(file.string()));
    std::filesystem::remove(file);
}

TEST(StrokeFont, a_fifo_or_a_device_is_no_font_and_is_not_waited_on) {
    const auto fifo = scratch_path("font-fifo.jhf");
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO with no writer would block its reader for ever, and /dev/zero never ends: each is
    // tried in a child process that an alarm ends should it be stuck.
    for (const auto& path : {fifo, std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(5);
            _exit(toolkit::load_hershey_font(path.string()) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_FALSE(WIFSIGNALED(status)) << "the reader was stuck or ran out of memory";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it read a font";
    }
    std::filesystem::remove(fifo);
}
