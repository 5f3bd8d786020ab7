// The replay program driven as a process: its command line, trace, frames and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/png_read.h"
#include "support/replay_run.h"
#include "toolkit/event_log.h"
#include "toolkit/pixel_buffer.h"

using testing_support::run_replay;

TEST(ReplayTool, a_bad_command_line_prints_usage_and_exits_2) {
    for (const char* arguments : {"--screen", "--screen show_nothing", "--colour red",
                                  "--trace a --trace b", "extra"}) {
        SCOPED_TRACE(arguments);
        const auto run = run_replay("", arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.error_output.find("usage: lesson-replay"), std::string::npos);
    }
}

TEST(ReplayTool, traces_one_event_a_line_from_opening_to_exit) {
    const auto run = run_replay("k", "--screen show_score");
    ASSERT_EQ(run.status, 0) << run.error_output;
    ASSERT_GE(run.trace.size(), 6u);
    EXPECT_EQ(run.trace.front(), "initgraph 9 2");
    EXPECT_EQ(run.trace[1], "clearviewport");
    EXPECT_TRUE(run.has_line("settextstyle 0 0 2"));
    EXPECT_TRUE(run.has_line("setcolor 14"));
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
    std::sort(names.begin(), names.end());
    char expected[16];
    std::snprintf(expected, sizeof expected, "%05zu.png", getch_line);
    EXPECT_EQ(names, (std::vector<std::string>{expected, "final.png"}));

    const auto frame = testing_support::read_png_frame(run.folder / "frames" / expected);
    EXPECT_TRUE(frame.indexed);
    EXPECT_EQ(frame.palette, std::vector<std::uint32_t>(toolkit::palette_rgb.begin(),
                                                         toolkit::palette_rgb.end()));
    // The pause message is on the frame; the final frame is the closing clear.
    EXPECT_EQ(frame.pixels.at(0, 0), 0);
    int white = 0;
    for (const auto pixel : frame.pixels.pixels) white += pixel == 15;
    EXPECT_GT(white, 0);
    const auto final_frame = run.final_frame();
    for (const auto pixel : final_frame.pixels) ASSERT_EQ(pixel, 0);
}

TEST(ReplayTool, end_of_input_at_a_pause_closes_and_exits_1) {
    const auto run = run_replay("", "--screen show_score");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.lines_starting("getch").empty());
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 2, run.trace.end()),
              (std::vector<std::string>{"closegraph", "exit 1"}));
    EXPECT_TRUE(std::filesystem::exists(run.folder / "frames" / "final.png"));
}

TEST(ReplayTool, escape_at_a_pause_exits_1) {
    const auto run = run_replay("\x1b", "--screen show_score");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::vector<std::string>(run.trace.end() - 3, run.trace.end()),
              (std::vector<std::string>{"getch 27", "closegraph", "exit 1"}));
}

TEST(Trace, texts_are_quoted_with_escapes) {
    struct Case {
        std::string text, quoted;
    };
    const Case cases[] = {
        {"4/5", "\"4/5\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"tab\there\x7f\xe9", "\"tab\\x09here\\x7F\\xE9\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(toolkit::quoted(c.text), c.quoted) << c.text;
}
