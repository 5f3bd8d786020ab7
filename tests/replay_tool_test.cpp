// The replay program driven as a process: its command line, trace, frames and exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/png_read.h"
#include "support/replay_run.h"
#include "support/temp_folder.h"
#include "toolkit/event_log.h"
#include "toolkit/raster/pixel_buffer.h"

using testing_support::run_replay;

TEST(ReplayTool, a_bad_command_line_names_the_bad_argument_prints_usage_and_exits_2) {
    // The arguments are one string in shell syntax: '' arrives as an empty value, which must be
    // refused just as "--screen=" is. After a bare "--", even --screen counts as a plain argument,
    // hence "unexpected argument" and not a missing routine.
    struct Case {
        const char* arguments;
        const char* error;
    };
    // run_replay gives --trace and --frames first.
    const Case cases[] = {
        {"--screen", "option '--screen' needs a value (ROUTINE)"},
        {"--screen show_nothing", "no screen routine 'show_nothing'"},
        {"--colour red", "unknown option '--colour'"},
        {"--trace a", "option '--trace' given twice"},
        {"extra", "unexpected argument 'extra'"},
        {"-x", "unexpected argument '-x'"},
        {"-- --screen show_score", "unexpected argument '--screen'"},
        {"--screen ''", "option '--screen' takes no empty value"},
        {"--screen=", "option '--screen' takes no empty value"},
        {"--help=me", "option '--help' takes no value"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const auto run = run_replay("k", arguments);
        EXPECT_EQ(run.status, 2);
        // rfind with position 0 can match only at the start, so this is a prefix test. The newline
        // in the expected text makes the message the complete first line, with nothing added after
        // it; the usage may follow anywhere.
        EXPECT_EQ(run.error_output.rfind(std::string("lesson-replay: ") + error + "\n", 0), 0u)
            << run.error_output;
        EXPECT_NE(run.error_output.find("usage: lesson-replay"), std::string::npos);
        // The trace option precedes the bad argument, yet no event may be recorded: the whole
        // command line is judged before anything runs.
        EXPECT_TRUE(run.trace.empty());
    }
}

TEST(ReplayTool, an_empty_trace_or_frames_value_is_refused_not_taken_as_none) {
    // The three empty strings are the trace, the frames and the frames' own file system. Both
    // option values are therefore empty, and the complaint looked for is the one about --trace,
    // which comes first on the command line.
    const auto run = run_replay("k", "", {"", "", ""});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.error_output.find("option '--trace' takes no empty value"), std::string::npos)
        << run.error_output;
}

TEST(ReplayTool, help_and_version_go_to_standard_output_with_status_0_and_run_nothing) {
    const auto help = run_replay("k", "--help");
    EXPECT_EQ(help.status, 0);
    // The usage must open the output here, whereas after a bad argument it goes to the error
    // output behind the message.
    EXPECT_EQ(help.output.rfind("usage: lesson-replay", 0), 0u) << help.output;
    for (const char* option : {"--trace FILE", "--frames DIR", "--screen ROUTINE", "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(help.error_output, "");
    EXPECT_TRUE(help.trace.empty());

    const auto version = run_replay("k", "--version");
    EXPECT_EQ(version.status, 0);
    // GNU's form: the name and version on the first line, then the copyright and the licence.
    EXPECT_EQ(version.output.rfind("lesson-replay ", 0), 0u) << version.output;
    // The leading newline requires the licence to start a line of its own, below the name and
    // version.
    EXPECT_NE(version.output.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos)
        << version.output;
}

TEST(ReplayTool, help_or_version_that_cannot_be_written_is_no_success) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // Opening /dev/full succeeds and writing to it fails with "no space left", so the program
        // can notice the loss only by checking its writes, including the flush of buffered text.
        // The quotes keep a program path with spaces in one piece for the shell.
        const std::string command = std::string("'") + LESSON_REPLAY + "' " + option +
                                    " >/dev/full 2>/dev/null </dev/null";
        const int raw = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit; a process killed by a signal has
        // no exit status to compare.
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 3);
    }
}

TEST(ReplayTool, a_double_dash_ends_the_options) {
    // Nothing follows the "--", so the run must go exactly as without it. Words after it are
    // refused, as the bad command lines above show.
    const auto run = run_replay("k", "--screen show_score --");
    EXPECT_EQ(run.status, 0) << run.error_output;
    ASSERT_FALSE(run.trace.empty());
    EXPECT_EQ(run.trace.back(), "exit 0");
}

TEST(ReplayTool, traces_one_event_a_line_from_opening_to_exit) {
    const auto run = run_replay("k", "--screen show_score");
    ASSERT_EQ(run.status, 0) << run.error_output;
    // Guards the reads below: index 1 and end() - 3 would be undefined on a shorter trace.
    ASSERT_GE(run.trace.size(), 6u);
    EXPECT_EQ(run.trace.front(), "initgraph 9 2");
    EXPECT_EQ(run.trace[1], "clearviewport");
    EXPECT_TRUE(run.has_line("settextstyle 0 0 2"));
    EXPECT_TRUE(run.has_line("setcolor 14"));
    // 107 is the character code of 'k', the single key given as input.
    EXPECT_TRUE(run.has_line("getch 107"));
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
              (std::vector<std::string>{"clearviewport", "closegraph", "exit 0"}));
}

TEST(ReplayTool, writes_a_frame_named_after_each_wait_or_read_and_a_final_one) {
    const auto run = run_replay("k", "--screen show_score");
    ASSERT_EQ(run.status, 0) << run.error_output;
    const auto getch_line = run.lines_starting("getch").at(0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.folder / "frames"))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order. Sorted, names starting with a digit come before
    // final.png.
    std::sort(names.begin(), names.end());
    char expected[16];
    std::snprintf(expected, sizeof expected, "%05zu.png", getch_line);
    EXPECT_EQ(names, (std::vector<std::string>{expected, "final.png"}));

    const auto frame = testing_support::read_png_frame(run.folder / "frames" / expected);
    EXPECT_TRUE(frame.indexed);
    // The indexed pixels mean nothing without their colours, so the file's palette must match the
    // toolkit's entry for entry, in the same order.
    EXPECT_EQ(frame.palette, std::vector<std::uint32_t>(toolkit::palette_rgb.begin(),
                                                         toolkit::palette_rgb.end()));
    // The pause message is on the frame; the final frame is the closing clear.
    EXPECT_EQ(frame.pixels.at(0, 0), 0);
    int white = 0;
    for (const auto pixel : frame.pixels.pixels) white += pixel == 15;
    EXPECT_GT(white, 0);
    const auto final_frame = run.final_frame();
    // A fatal check stops at the first pixel that is not 0, where a plain one could report
    // thousands.
    for (const auto pixel : final_frame.pixels) ASSERT_EQ(pixel, 0);
}

TEST(ReplayTool, frames_are_the_same_files_with_or_without_a_trace) {
    // A wrong answer, then the end of input at the next pause: waits, reads and a close.
    const std::string keys = "kkkkkkkkkkkkkkkkkk7\n9\n";
    const auto traced = run_replay(keys);
    testing_support::ReplayOutput untraced_output;
    // Only the trace is switched off; the keys and the frames stay as in the first run.
    untraced_output.traced = false;
    const auto untraced = run_replay(keys, "", untraced_output);
    // Status 1 shows that the run ended by running out of input, so both runs went through the
    // same waits and reads up to that point.
    ASSERT_EQ(traced.status, 1) << traced.error_output;
    EXPECT_EQ(untraced.status, 1) << untraced.error_output;
    EXPECT_FALSE(std::filesystem::exists(untraced.folder / "trace"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(traced.folder / "frames"))
        names.push_back(entry.path().filename().string());
    // One frame for each delay, getch and gets line, plus final.png: 3 delays, 2 getch and 1 gets
    // would make 7 files.
    EXPECT_EQ(names.size(), traced.count_lines_starting("delay ") +
                                traced.count_lines_starting("getch ") +
                                traced.count_lines_starting("gets ") + 1);
    // Frame names carry trace line numbers, so events must be counted even when no trace is
    // written; otherwise the names would differ between the runs. The files are compared by their
    // full contents.
    for (const auto& name : names)
        EXPECT_EQ(testing_support::file_text(untraced.folder / "frames" / name),
                  testing_support::file_text(traced.folder / "frames" / name))
            << name;
}

TEST(ReplayTool, end_of_input_at_a_pause_closes_and_exits_1) {
    const auto run = run_replay("", "--screen show_score");
    EXPECT_EQ(run.status, 1);
    // With no input there is no key to record, so the pause leaves no getch line. The surface is
    // still closed in order, and the final frame is written although the status is 1.
    EXPECT_TRUE(run.lines_starting("getch").empty());
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 2, run.trace.end()),
              (std::vector<std::string>{"closegraph", "exit 1"}));
    EXPECT_TRUE(std::filesystem::exists(run.folder / "frames" / "final.png"));
}

TEST(ReplayTool, escape_at_a_pause_exits_1) {
    // Unlike the end of input, Escape is a key that was read: its code 27 is traced before the
    // surface closes. The status is the same.
    const auto run = run_replay("\x1b", "--screen show_score");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
              (std::vector<std::string>{"getch 27", "closegraph", "exit 1"}));
}

TEST(Trace, texts_are_quoted_with_escapes) {
    struct Case {
        std::string text, quoted;
    };
    // Quotes and backslashes get a backslash in front; control bytes and those from 0x7F up become
    // \x and two upper-case hex digits. A tab is thus \x09, with no short form, and the byte 0xE9
    // is \xE9. An empty text still yields its pair of quotes.
    const Case cases[] = {
        {"4/5", "\"4/5\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"tab\there\x7f\xe9", "\"tab\\x09here\\x7F\\xE9\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(toolkit::quoted(c.text), c.quoted) << c.text;
}

TEST(ReplayTool, libpng_is_needed_by_frames_only_and_its_absence_stops_them_with_status_3) {
    // An empty file where the loader looks first stands for a libpng that cannot be loaded.
    const auto libraries = testing_support::make_temp_folder("no-libpng");
    std::ofstream(libraries / "libpng16.so.16").flush();
    // The child processes inherit this variable, so both runs below meet the unusable library. The
    // run without frames must succeed all the same, which shows that the library is loaded only
    // when frames are wanted.
    ASSERT_EQ(setenv("LD_LIBRARY_PATH", libraries.c_str(), 1), 0);
    testing_support::ReplayOutput unframed;
    unframed.framed = false;
    const auto without_frames = run_replay("k", "--screen show_score", unframed);
    const auto with_frames = run_replay("k", "--screen show_score");
    // Undone before any check on the results, since a fatal one would leave the test early and let
    // the variable reach later tests in this process.
    unsetenv("LD_LIBRARY_PATH");

    EXPECT_EQ(without_frames.status, 0) << without_frames.error_output;
    EXPECT_EQ(without_frames.error_output, "");
    EXPECT_EQ(with_frames.status, 3);
    EXPECT_NE(with_frames.error_output.find("cannot load the PNG library: "), std::string::npos)
        << with_frames.error_output;
    EXPECT_NE(with_frames.error_output.find("libpng16.so.16"), std::string::npos)
        << with_frames.error_output;
    EXPECT_FALSE(std::filesystem::exists(with_frames.folder / "frames" / "final.png"));
    ASSERT_FALSE(with_frames.trace.empty());
    // The trace was begun but must not end in an exit line: a run stopped by a failure may not
    // look like a finished one. rfind gives 0 only if the line starts with "exit".
    EXPECT_NE(with_frames.trace.back().rfind("exit", 0), 0u) << with_frames.trace.back();
}

TEST(ReplayTool, output_that_cannot_be_written_stops_the_run_with_status_3_and_says_why) {
    // Enough for the title, the introduction and the examples: thousands of trace lines and
    // over a hundred kilobytes of frames.
    const std::string keys(18, 'k');
    // Each row sets where the trace and the frames go and which error must follow. The short
    // show_score trace meets the full device only at closing, when final.png may already exist, so
    // that row turns before_closing off. In the 32k row the error starts at ".png" because the
    // frame at which space runs out is not fixed.
    struct Case {
        const char* name;
        const char* arguments;
        testing_support::ReplayOutput output;  // trace, frames, the frames' own file system
        const char* error;
        bool before_closing = true;  // the failure comes before the surface is closed
    };
    const Case cases[] = {
        {"trace on a full device, mid-run", "", {"/dev/full", "frames", ""},
         "cannot write the trace file '/dev/full': No space left on device"},
        {"trace on a full device, at closing", "--screen show_score", {"/dev/full", "frames", ""},
         "cannot write the trace file '/dev/full': No space left on device", false},
        {"trace in a missing folder", "", {"missing/trace", "frames", ""},
         "cannot write the trace file 'missing/trace': No such file or directory"},
        {"frames folder under a regular file", "", {"trace", "keys/frames", ""},
         "cannot make the frames folder 'keys/frames': Not a directory"},
        {"frames on a read-only file system", "", {"trace", "frames", "ro"},
         "cannot write the frame 'frames/00017.png': Read-only file system"},
        {"frames on a full file system", "", {"trace", "frames", "size=32k"},
         ".png': No space left on device"},
    };
    const bool can_mount = testing_support::can_mount_frames();
    for (const auto& [name, arguments, output, error, before_closing] : cases) {
        SCOPED_TRACE(name);
        // Rows without a mount run everywhere. The others are passed over where mounting is not
        // possible, but with CI set that counts as a failure, so they cannot drop out unnoticed
        // there.
        if (!output.frames_mount.empty() && !can_mount) {
            // Root's privilege is needed for a file system of the frames' own; CI has it.
            EXPECT_EQ(std::getenv("CI"), nullptr) << "cannot mount a file system for the frames";
            continue;
        }
        const auto run = run_replay(keys, arguments, output);
        EXPECT_EQ(run.status, 3);
        EXPECT_NE(run.error_output.find(error), std::string::npos) << run.error_output;
        // A missing PNG library also ends with status 3, so the message must show that the failure
        // was one of writing.
        EXPECT_EQ(run.error_output.find("libpng"), std::string::npos) << run.error_output;
        // Stopped at once: the surface was never closed, and no trace looks finished.
        if (before_closing) {
            EXPECT_FALSE(std::filesystem::exists(run.folder / "frames" / "final.png"));
        }
        // Nothing can be read back when the trace went to a full device or a missing folder; only
        // a trace that has lines is checked for its last one.
        if (!run.trace.empty()) {
            EXPECT_NE(run.trace.back().rfind("exit", 0), 0u) << run.trace.back();
        }
    }
}
