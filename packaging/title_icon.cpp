// title-icon: makes one menu icon from the title frame the replay tool wrote. The title's
// letters are 8 x 8 font cells drawn 6 pixels to a cell, so sampling every 6th (or 3rd) pixel
// gives each cell exactly one (or two) icon pixels: a reduction without blur or broken strokes.
#include <png.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "toolkit/raster/pixel_buffer.h"

namespace {

constexpr lesson::OptionSpec options[] = {
    {"frame", "FILE", "the title screen as the replay tool wrote it (640 x 480 PNG)"},
    {"size", "PIXELS", "the icon's size: 48, 128 or 256"},
    {"output", "FILE", "the PNG to write"},
};
constexpr lesson::ProgramSpec program{
    "title-icon", "--frame FILE --size PIXELS --output FILE",
    "Makes a square menu icon, pixel for pixel, from the lesson's title screen.", options};

// A region of the frame, sampled every `step` pixels at the middle of each step, centred on a
// transparent square of `size` pixels.
struct IconLayout {
    int size;
    int left, top, width, height;
    int step;
};

constexpr IconLayout layouts[] = {
    // The first letter, the red S on its yellow shadow, as the screen shows it.
    {48, 56, 95, 48, 48, 1},
    // The four words on their black screen, without the pause line: one icon pixel per font
    // cell, then two. The top is a multiple of 6, so each word's shadow shows one cell apart.
    {128, 0, 42, 640, 384, 6},
    {256, 0, 42, 640, 384, 3},
};

const IconLayout* find_layout(const std::string& size) {
    for (const IconLayout& layout : layouts)
        if (size == std::to_string(layout.size)) return &layout;
    return nullptr;
}

bool read_frame(const std::string& path, std::vector<png_byte>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    if (image.width != toolkit::surface_width || image.height != toolkit::surface_height) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

std::vector<png_byte> make_icon(const std::vector<png_byte>& rgb, const IconLayout& layout) {
    std::vector<png_byte> rgba(layout.size * layout.size * 4, 0);  // transparent
    const int across = layout.width / layout.step;
    const int down = layout.height / layout.step;
    const int margin_x = (layout.size - across) / 2;
    const int margin_y = (layout.size - down) / 2;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const int x = layout.left + column * layout.step + layout.step / 2;
            const int y = layout.top + row * layout.step + layout.step / 2;
            const png_byte* source = &rgb[(y * toolkit::surface_width + x) * 3];
            png_byte* target = &rgba[((margin_y + row) * layout.size + margin_x + column) * 4];
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 255;
        }
    }
    return rgba;
}

bool write_icon(const std::string& path, const std::vector<png_byte>& rgba, int size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = lesson::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<lesson::CommandLine>(command_line);

    const IconLayout* layout = find_layout(given.value("size"));
    if (!layout)
        return lesson::report_usage_error(program, "no icon of size '" + given.value("size") + "'");
    const std::string frame = given.value("frame");
    const std::string output = given.value("output");
    if (frame.empty() || output.empty())
        return lesson::report_usage_error(program, "both --frame and --output are needed");

    std::vector<png_byte> rgb;
    if (!read_frame(frame, rgb)) {
        std::fprintf(stderr, "title-icon: '%s' is not a 640 x 480 PNG\n", frame.c_str());
        return 1;
    }
    if (!write_icon(output, make_icon(rgb, *layout), layout->size)) {
        std::fprintf(stderr, "title-icon: cannot write '%s'\n", output.c_str());
        return 1;
    }
    return 0;
}
