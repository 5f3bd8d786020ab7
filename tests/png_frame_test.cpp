// The replay's frame writer, read back by libpng's own reader: many frames in one process,
// as a replay writes them, with the writer's memory kept from one frame to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/png_read.h"
#include "toolkit/raster/raster.h"
#include "tools/replay/frame_writers.h"
#include "tools/replay/png_frame.h"

using toolkit::PixelBuffer;

namespace {

std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Pictures that pack very differently: nothing, flat boxes and lines, noise in all 16
// colours, which leaves run-length matching little to find, and stripes, whose every row
// but the first is written as the difference from the row above.
std::vector<PixelBuffer> pictures() {
    PixelBuffer blank, drawn, noise, stripes;
    toolkit::fill_bar(drawn, 75, 52, 144, 88, 12);
    toolkit::draw_rectangle(drawn, 75, 52, 144, 238, 15);
    toolkit::draw_line(drawn, 0, 479, 639, 0, 14);
    std::mt19937 random(7);
    for (auto& pixel : noise.pixels) pixel = static_cast<std::uint8_t>(random() % 16);
    for (int y = 0; y < toolkit::surface_height; ++y)
        for (int x = 0; x < toolkit::surface_width; ++x)
            stripes.set(x, y, static_cast<std::uint8_t>(x / 3 % 16));
    return {blank, drawn, noise, stripes};
}

}  // namespace

TEST(PngFrame, frames_written_one_after_another_read_back_exactly_and_alike) {
    const auto folder = std::filesystem::temp_directory_path() / ("png_frame_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto all = pictures();
    std::vector<std::string> first_bytes;
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", picture " << i);
            const auto path = folder / (std::to_string(i) + ".png");
            tools::write_png_frame(path.string(), all[i]);
            const auto frame = testing_support::read_png_frame(path);
            EXPECT_TRUE(frame.indexed);
            EXPECT_EQ(frame.palette, std::vector<std::uint32_t>(toolkit::palette_rgb.begin(),
                                                                 toolkit::palette_rgb.end()));
            EXPECT_EQ(frame.pixels.pixels, all[i].pixels);
            // The memory a frame reuses leaves no trace in the next one's bytes.
            if (round == 0)
                first_bytes.push_back(file_bytes(path));
            else
                EXPECT_EQ(file_bytes(path), first_bytes[i]);
        }
    std::filesystem::remove_all(folder);
}

TEST(FrameWriters, each_frame_is_the_surface_when_asked_for_and_the_earliest_failure_is_told) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("frame_writers_test_" + std::to_string(getpid()));
    const auto path = [&](const std::string& name) { return (folder / name).string(); };
    // None: the caller writes each frame itself, as on a single core.
    for (const unsigned threads : {0u, 1u, 4u}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        std::filesystem::create_directories(folder);
        // The surface changes between frames while earlier ones are still being written.
        std::vector<PixelBuffer> asked;
        {
            tools::FrameWriters writers(threads);
            PixelBuffer surface;
            for (int i = 0; i < 24; ++i) {
                toolkit::fill_bar(surface, 0, 20 * i, 639, 20 * i + 19,
                                  static_cast<std::uint8_t>(i % 16));
                asked.push_back(surface);
                writers.write(path(std::to_string(i) + ".png"), surface, i);
            }
            writers.finish();
        }
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const auto frame = testing_support::read_png_frame(path(std::to_string(i) + ".png"));
            EXPECT_EQ(frame.pixels.pixels, asked[i].pixels) << i;
        }

        // Frames 2 and 3 cannot be written: whichever thread fails first, frame 2 is the one
        // told, by the write after it or by the finish.
        tools::FrameWriters writers(threads);
        try {
            writers.write(path("1.png"), asked[0], 1);
            writers.write(path("missing/2.png"), asked[0], 2);
            writers.write(path("missing/3.png"), asked[0], 3);
            writers.finish();
            ADD_FAILURE() << "no failure told";
        } catch (const tools::OutputFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("missing/2.png"), std::string::npos)
                << failure.what();
        }
        std::filesystem::remove_all(folder);
    }
}
