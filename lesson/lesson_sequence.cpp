/*
 * Runs screens inside one frame that opens the graphics surface and closes it again; the whole
 * lesson, a later start and a single screen differ only in the function they hand to
 * run_on_open_surface.
 */
#include "lesson/lesson_sequence.h"

#include "toolkit/graphics_surface.h"

std::int16_t graph_driver = DETECT;
std::int16_t graph_mode = 0;

void run_screen(const toolkit::ScreenStarted& facts, const std::function<void()>& show) {
    toolkit::report_screen_started(facts);
    show();
}

void run_lesson() { run_lesson_from(lesson::lesson_screens().front()); }

void run_on_open_surface(const std::function<void()>& screens) {
    initgraph(&graph_driver, &graph_mode, "");
    screens();
    clearviewport();
    closegraph();
}

void run_lesson_from(const lesson::LessonScreen& first) {
    run_on_open_surface([&first] {
        // The start index is `first`'s address minus the table's, so `first` must be an element of
        // the table itself, never a copy.
        const auto screens = lesson::lesson_screens();
        // A later start enters the sequence part way and runs on to the score.
        for (auto screen = screens.begin() + (&first - screens.data()); screen != screens.end();
             ++screen)
            run_screen(screen->facts, screen->routine);
    });
}

void run_one_screen(const lesson::LessonScreen& screen) {
    run_on_open_surface([&screen] { run_screen(screen.facts, screen.routine); });
}
