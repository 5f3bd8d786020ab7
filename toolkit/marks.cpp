#include "toolkit/marks.h"

#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/text_output.h"

std::int16_t correct_count = 0;
std::int16_t tried_count = 0;

void mark_correct() {
    ++correct_count;
    ++tried_count;
    settextstyle(SMALL_FONT, HORIZ_DIR, 14);
    setcolor(YELLOW);
    text_x = 210;
    text_y = 380;
    cursor_printf(text_x, text_y, "CORRECT");
}

void mark_wrong() {
    ++tried_count;
    setcolor(LIGHTRED);
    settextstyle(SMALL_FONT, HORIZ_DIR, 14);
    text_x = 500;
    text_y = 100;
    cursor_printf(text_x, text_y, "NO!");
    text_x = 460;
    text_y = 140;
    cursor_printf(text_x, text_y, "WRONG");
    delay(2000);
}
