// lesson: the lesson in a desktop window, keys from the desktop's keyboard.
#include <variant>
#include <vector>

#include "cli/lesson_options.h"
#include "lesson/check_up_sequence.h"
#include "lesson/lesson_icon.h"
#include "lesson/lesson_sequence.h"
#include "lesson/practice_sequence.h"
#include "platform/window/leave_signals.h"
#include "platform/window/sdl_window_backend.h"
#include "platform/window/single_lesson.h"
#include "toolkit/exit_status.h"
#include "toolkit/program_name.h"
#include "toolkit/surface_setup.h"

namespace {

// Each side is paired with pixels made for that same side: x11_set_icons writes the side as both
// width and height ahead of the pixels, so a count other than side times side would shift every
// size after it.
std::vector<platform::WindowIcon> window_icons() {
    std::vector<platform::WindowIcon> icons;
    for (const int side : lesson::icon_sizes) icons.push_back({side, lesson::icon_pixels(side)});
    return icons;
}

}  // namespace

int main(int argc, char** argv) {
    // First of all, so that a run however soon it is left still ends with its end row.
    platform::catch_leave_signals();
    const auto options = cli::read_lesson_options(argc, argv);
    // An int here is an exit status: the options already settled the run, so it ends before a
    // lesson is claimed or a window made.
    if (const int* status = std::get_if<int>(&options)) {
        platform::release_leave_signals();
        return *status;
    }
    const auto& chosen = std::get<cli::LessonOptions>(options);
    // Reading a record comes before the claim, so it neither needs the lesson to be free nor
    // brings a running one forward.
    if (chosen.run.reading.kind != record::RecordReading::Kind::none) {
        platform::release_leave_signals();
        return record::run_record_reading(chosen.run.reading);
    }

    // Only `ours` goes on to make a window; the other outcomes return from inside the switch.
    switch (platform::claim_the_lesson()) {
    case platform::LessonClaim::ours: break;
    case platform::LessonClaim::brought_forward:
        toolkit::report_problem("a lesson is running already: it was brought to the front");
        return toolkit::success_status;
    case platform::LessonClaim::not_answering:
        toolkit::report_problem(
            "a lesson is running already but does not answer (stopped, perhaps): no other is started");
        return toolkit::left_status;
    case platform::LessonClaim::left: return toolkit::left_status;
    }
    platform::SdlWindowBackend window(
        {!chosen.windowed,
         chosen.whole_scaling_only ? platform::Scaling::whole : platform::Scaling::sharp,
         window_icons()});
    // The toolkit is handed the address of a local, which stays valid because the whole run
    // happens inside the return statement below.
    toolkit::use_backend(&window);
    const record::SystemClock clock;
    return record::run_recorded(chosen.run.record, window, clock,
                                [&chosen] {
                                    // Practice is tested first, so it wins over a check-up;
                                    // `start` is dereferenced only when neither is chosen and must
                                    // then hold a screen.
                                    if (chosen.run.practice)
                                        lesson::run_practice(*chosen.run.practice);
                                    else if (chosen.run.check_up)
                                        lesson::run_check_up();
                                    else
                                        run_lesson_from(*chosen.start);
                                });
}
