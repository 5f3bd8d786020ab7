// sharp-reference: what a replay frame must look like sharply scaled to WIDTH x HEIGHT, made
// the long way the window test can trust: the frame enlarged by the smallest whole number that
// reaches the size, nearest-neighbour, then every picture pixel the exact area-weighted mean
// of the enlarged pixels under it, rounded to nearest (halves up). Writes a binary PPM.
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "support/png_read.h"

namespace {

constexpr cli::OptionSpec options[] = {
    {"frame", "PNG", "the replay tool's frame"},
    {"width", "PIXELS", "the picture's width"},
    {"height", "PIXELS", "the picture's height"},
    {"output", "PPM", "where to write the picture"},
};
constexpr cli::ProgramSpec program{
    "sharp-reference", "--frame PNG --width PIXELS --height PIXELS --output PPM",
    "Writes a frame sharply scaled, computed the long way, for the window test to compare.",
    options};

}  // namespace

int main(int argc, char** argv) {
    const auto command_line = cli::read_command_line(program, argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;
    const auto& given = std::get<cli::CommandLine>(command_line);
    const auto frame = testing_support::read_png_frame(given.value("frame"));
    const long width = std::stol(given.value("width"));
    const long height = std::stol(given.value("height"));

    const long enlarge = (width + frame.width - 1) / frame.width;
    const long big_width = frame.width * enlarge;
    const long big_height = frame.height * enlarge;
    auto big = [&](long x, long y) {
        return frame.palette[frame.pixels.at(static_cast<int>(x / enlarge), static_cast<int>(y / enlarge))];
    };

    std::FILE* out = std::fopen(given.value("output").c_str(), "wb");
    if (!out) return 1;
    std::fprintf(out, "P6\n%ld %ld\n255\n", width, height);
    // In units of 1/width of an enlarged pixel across and 1/height down, picture pixel (x, y)
    // spans [x big_width, (x + 1) big_width) x [y big_height, (y + 1) big_height).
    for (long y = 0; y < height; ++y) {
        for (long x = 0; x < width; ++x) {
            std::uint64_t sum[3] = {};
            for (long by = y * big_height / height; by * height < (y + 1) * big_height; ++by) {
                const long down = std::min((by + 1) * height, (y + 1) * big_height) -
                                  std::max(by * height, y * big_height);
                for (long bx = x * big_width / width; bx * width < (x + 1) * big_width; ++bx) {
                    const long across = std::min((bx + 1) * width, (x + 1) * big_width) -
                                        std::max(bx * width, x * big_width);
                    const std::uint32_t rgb = big(bx, by);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += static_cast<std::uint64_t>(across * down) * (rgb >> (16 - 8 * c) & 0xFF);
                }
            }
            const std::uint64_t area = static_cast<std::uint64_t>(big_width) * big_height;
            for (int c = 0; c < 3; ++c) std::fputc(static_cast<int>((sum[c] + area / 2) / area), out);
        }
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
