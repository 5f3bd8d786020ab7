// Printing at the text cursor: where lines land, erasing by printing again, long texts.
#include <gtest/gtest.h>

#include <string>

#include "support/surface_fixture.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

using testing_support::SurfaceTest;

namespace {

struct Style {
    const char* name;
    void (*set)();
};
// The setters are kept as function pointers, so each test can run the same checks under all four
// styles, with the name shown in a failure.
const Style styles[] = {{"banner", set_banner_style},
                        {"report", set_report_style},
                        {"label", set_label_style},
                        {"numeral", set_numeral_style}};

}  // namespace

// The cursor moves down by the text height plus 2 after each print, and x stays put. With a height
// of 10, the lines land at y 30, 42 and 54, and the cursor ends at 66.
TEST_F(SurfaceTest, lines_printed_in_a_row_stack_one_text_height_plus_two_apart) {
    for (const auto& style : styles) {
        SCOPED_TRACE(style.name);
        style.set();
        // Measured after the style is set, since the height depends on it.
        const int h = textheight("H");
        trace.clear();
        text_x = 40;
        text_y = 30;
        cursor_printf(text_x, text_y, "first");
        cursor_printf(text_x, text_y, "second %d", 2);
        cursor_printf(text_x, text_y, "%s", "third");
        EXPECT_EQ(trace, (std::vector<std::string>{
                             "outtextxy 40 30 \"first\"",
                             "outtextxy 40 " + std::to_string(30 + h + 2) + " \"second 2\"",
                             "outtextxy 40 " + std::to_string(30 + 2 * h + 4) + " \"third\"",
                         }));
        EXPECT_EQ(text_x, 40);
        EXPECT_EQ(text_y, 30 + 3 * h + 6);
    }
}

// Each pass ends with an all-black surface, which is also the clean start that the next style
// needs.
TEST_F(SurfaceTest, printing_again_in_black_leaves_no_pixel) {
    for (const auto& style : styles) {
        SCOPED_TRACE(style.name);
        style.set();
        setcolor(WHITE);
        print_at(5, 200, "Press any key to continue or ESC to exit.");
        // Without this, text that drew nothing at all would pass the check below.
        ASSERT_GT(count_colour(WHITE, 0, 0, 639, 479), 0);
        setcolor(BLACK);
        print_at(5, 200, "Press any key to continue or ESC to exit.");
        // Counts the whole surface, 307200 pixels, so a stray pixel far from the text is caught
        // too.
        EXPECT_EQ(count_colour(BLACK, 0, 0, 639, 479), 640 * 480);
    }
}

// The 300 digits are cut to 139, and both the returned count and the logged text must show the cut
// length.
TEST_F(SurfaceTest, text_longer_than_the_buffer_is_cut_to_139_characters) {
    set_label_style();
    trace.clear();
    const std::string long_answer(300, '7');
    text_x = 0;
    text_y = 0;
    EXPECT_EQ(cursor_printf(text_x, text_y, "%s", long_answer.c_str()), 139);
    // The long text must come out as one drawing call, not several pieces.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], "outtextxy 0 0 \"" + std::string(139, '7') + "\"");
}
