// make-window-icon: writes the window's icon (platform/window/window_view_icon.h) as C++ source, made
// from the lesson's own title screen as it stands at its first pause. Run by the build.
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "lesson/lesson_sequence.h"
#include "platform/window/window_scaling.h"
#include "platform/window/window_scaling_pixels.h"
#include "platform/window/window_view_icon.h"
#include "screens/opening/opening_screens.h"
#include "toolkit/backend.h"
#include "toolkit/program_end.h"
#include "toolkit/surface_setup.h"

namespace {

constexpr lesson::OptionSpec options[] = {
    {"output", "FILE", "write the icon's source to FILE"},
};
constexpr lesson::ProgramSpec program{
    "make-window-icon", "--output FILE",
    "Writes the lesson window's icon, the title screen at its first pause, as C++ source.",
    options};

// Keeps the surface as it is when the screen first waits for a key, and then leaves.
class FirstPause : public toolkit::Backend {
public:
    std::string open(toolkit::PixelBuffer& surface) override {
        surface_ = &surface;
        return {};
    }
    void close() override {}
    bool wait(int) override { return true; }
    std::optional<int> read_key() override {
        seen = *surface_;
        return std::nullopt;
    }
    std::optional<std::string> read_line(int) override { return std::nullopt; }
    // The first key read is where its input ends.
    toolkit::Leaving why_left() const override { return toolkit::Leaving::input_ended; }

    toolkit::PixelBuffer seen;

private:
    toolkit::PixelBuffer* surface_ = nullptr;
};

// The picture in the middle of the square icon; clear where it does not reach.
std::vector<std::uint32_t> icon_of(const toolkit::PixelBuffer& screen) {
    constexpr int side = platform::window_icon_side;
    const auto place = platform::place_surface(side, side, platform::Scaling::sharp);
    platform::PictureScaler scaler(place.width, place.height);
    std::vector<std::uint32_t> picture;
    scaler.scale(screen, picture);
    std::vector<std::uint32_t> icon(side * side, 0);
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x)
            icon[(place.top + y) * side + place.left + x] = picture[y * place.width + x];
    return icon;
}

bool write_source(const std::string& path, const std::vector<std::uint32_t>& icon) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fputs("// Made by make-window-icon from the title screen: do not edit.\n"
               "#include \"platform/window/window_view_icon.h\"\n\n"
               "const std::uint32_t platform::window_icon_argb[] = {\n",
               file);
    for (std::size_t i = 0; i < icon.size(); ++i)
        std::fprintf(file, "0x%08X,%s", icon[i], i % 8 == 7 ? "\n" : " ");
    std::fputs("};\n", file);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = lesson::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<lesson::CommandLine>(command_line);
    if (!given.has("output")) return lesson::report_usage_error(program, "no --output FILE given");

    FirstPause backend;
    toolkit::use_backend(&backend);
    toolkit::run_to_end([] { run_one_screen(lesson::lesson_screens().front()); });
    if (!write_source(given.value("output"), icon_of(backend.seen))) {
        std::perror(given.value("output").c_str());
        return 1;
    }
    return 0;
}
