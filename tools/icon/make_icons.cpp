// make-icons: writes the lesson's icon at every size the menu and the window use, as PNG files
// named by their size (16.png .. 256.png), and as lesson.svg for any other size. Run by the build.
#include <png.h>

#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "lesson/lesson_icon.h"
#include "tools/whole_file.h"
#include "toolkit/exit_status.h"
#include "toolkit/program_name.h"

namespace {

constexpr cli::OptionSpec options[] = {
    {"output", "DIR", "write the icons into DIR, which must exist"},
};
constexpr cli::ProgramSpec program{
    "make-icons", "--output DIR",
    "Writes the lesson's icon as a PNG file for each size and as one SVG file.", options};

// The PNG is made in memory, so that a file that cannot be written in full is told by one call.
std::vector<unsigned char> png_of(int side) {
    std::vector<std::uint32_t> argb = lesson::icon_pixels(side);
    std::vector<png_byte> rgba;
    rgba.reserve(argb.size() * 4);
    for (const std::uint32_t pixel : argb)
        for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<png_byte>(pixel >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(side);
    image.height = static_cast<png_uint_32>(side);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<unsigned char> png(size);
    if (size == 0 || !png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr))
        return {};
    png.resize(size);
    return png;
}

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = cli::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<cli::CommandLine>(command_line);
    if (!given.has("output")) return cli::report_usage_error(program, "no --output DIR given");
    const std::string folder = given.value("output") + "/";

    for (const int side : lesson::icon_sizes) {
        const std::vector<unsigned char> png = png_of(side);
        if (png.empty()) {
            toolkit::report_problem("cannot make the " + std::to_string(side) + " px icon");
            return toolkit::output_failure_status;
        }
        if (!tools::write_whole_file(folder + std::to_string(side) + ".png", png.data(), png.size()))
            return toolkit::output_failure_status;
    }
    const std::string svg = lesson::icon_svg();
    if (!tools::write_whole_file(folder + "lesson.svg", svg.data(), svg.size())) return toolkit::output_failure_status;
    return toolkit::success_status;
}
