/*
 * Draws and clears the lesson's fixed prompt areas, and reads its keys and typed lines. The
 * answers and the last key are globals that outlast each call.
 */
#include "toolkit/prompting.h"

#include "toolkit/console.h"
#include "toolkit/exit_status.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/program_end.h"
#include "toolkit/text_output.h"
#include "toolkit/text_styles.h"

char answer_1[80];
char answer_2[80];
char answer_3[80];
char answer_4[80];
std::int16_t last_key = 0;

namespace {

const char* const pause_message = "Press any key to continue or ESC to exit.";

void clear_with_black_bar(int left, int top, int right, int bottom) {
    setfillstyle(SOLID_FILL, BLACK);
    setcolor(BLACK);
    bar(left, top, right, bottom);
}

}  // namespace

void clear_prompt_strip() { clear_with_black_bar(0, 0, 639, 30); }

void clear_answer_slot() { clear_with_black_bar(415, 90, 438, 122); }

// Works in two passes over one text: drawn in WHITE, then, once a key arrives, redrawn in BLACK at
// the same place.
void pause_or_quit() {
    setcolor(WHITE);
    set_label_style();
    print_at(75, 450, pause_message);
    last_key = static_cast<std::int16_t>(getch());
    // 27 is the ESC code. The surface is closed first because end_program throws and nothing after
    // it here runs.
    if (last_key == 27) {
        closegraph();
        toolkit::end_program(toolkit::left_status);
    }
    // The same text in BLACK takes the message away.
    setcolor(BLACK);
    print_at(75, 450, pause_message);
}

void read_answer(int column, char* buffer) {
    gotoxy(column, 1);
    // The limit comes from answer_1 because `buffer` is a pointer, whose own sizeof would not be
    // 80; every buffer passed must hold that many.
    read_console_line(buffer, sizeof answer_1);
}
