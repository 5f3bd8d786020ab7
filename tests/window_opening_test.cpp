// The lesson program where no window can be seen: the surface stays closed, and the first
// drawing ends the program with the graphics layer's message and status 255.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(WindowOpening, an_invisible_or_missing_display_ends_with_255_and_says_why) {
    struct Case {
        const char* environment;  // for SDL only: the lesson itself reads none
        const char* why;
    };
    const Case cases[] = {
        {"SDL_VIDEODRIVER=dummy", "invisible \"dummy\""},
        {"SDL_VIDEODRIVER=offscreen", "invisible \"offscreen\""},
        {"SDL_VIDEODRIVER=x11 DISPLAY=:none", "no display"},
    };
    const auto folder = std::filesystem::temp_directory_path() /
                        ("window-opening-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto out = folder / "out";
    const auto err = folder / "err";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        // A window nobody sees would wait for a key for ever: `timeout` keeps that a failure.
        const std::string command = std::string("env -u WAYLAND_DISPLAY ") + c.environment +
                                    " timeout 20 '" LESSON "' < /dev/null > '" + out.string() +
                                    "' 2> '" + err.string() + "'";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 255);
        EXPECT_EQ(read_file(out), "BGI Error: Graphics not initialized (use 'initgraph')\n");
        EXPECT_NE(read_file(err).find(c.why), std::string::npos) << read_file(err);
    }
    std::filesystem::remove_all(folder);
}
