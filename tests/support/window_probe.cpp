// window-probe: one answer and then a long wait, in the real window, for the end-to-end test
// to type into and to close during the wait. Prints the answer as it was stored.
#include <cstdint>
#include <cstdio>

#include "platform/window/leave_signals.h"
#include "platform/window/sdl_window_backend.h"
#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"
#include "toolkit/program_end.h"
#include "toolkit/prompting.h"
#include "toolkit/surface_setup.h"

namespace {

constexpr int answer_column = 40;
constexpr int long_wait_ms = 600000;

void answer_then_wait() {
    std::int16_t driver = DETECT;
    std::int16_t mode = 0;
    initgraph(&driver, &mode, "");
    read_answer(answer_column, answer_1);
    std::printf("answer \"%s\"\n", answer_1);
    std::fflush(stdout);
    delay(long_wait_ms);
    closegraph();
}

}  // namespace

int main() {
    platform::catch_leave_signals();
    platform::SdlWindowBackend window;
    toolkit::use_backend(&window);
    return toolkit::run_to_end(answer_then_wait);
}
