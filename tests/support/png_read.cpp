/*
 * Decodes a PNG with libpng into a frame of one palette index per pixel, plus the palette as
 * packed RGB. The header and palette are read first, the shape is checked, and only then are rows
 * written into the fixed-size pixel buffer.
 */
#include "support/png_read.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace testing_support {

PngFrame read_png_frame(const std::filesystem::path& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error("no frame " + path.string());
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so this must be set before the first read.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("unreadable frame " + path.string());
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    PngFrame frame;
    frame.width = static_cast<int>(png_get_image_width(png, info));
    frame.height = static_cast<int>(png_get_image_height(png, info));
    frame.indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    png_colorp colours = nullptr;
    int count = 0;
    // Each entry is packed as 0xRRGGBB: red 255, green 85, blue 85 becomes 0xFF5555.
    if (png_get_PLTE(png, info, &colours, &count))
        for (int i = 0; i < count; ++i)
            frame.palette.push_back(colours[i].red << 16 | colours[i].green << 8 | colours[i].blue);
    // The rows below are written straight into a buffer of the surface's size, so another width or
    // height must be refused before them.
    if (!frame.indexed || frame.width != toolkit::surface_width ||
        frame.height != toolkit::surface_height) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("not a 640 x 480 indexed frame: " + path.string());
    }
    // Rows with fewer than 8 bits a pixel are spread to one byte each, as the buffer is indexed.
    png_set_packing(png);
    png_read_update_info(png, info);
    for (int y = 0; y < frame.height; ++y)
        png_read_row(png, &frame.pixels.pixels[y * toolkit::surface_width], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return frame;
}

}  // namespace testing_support
