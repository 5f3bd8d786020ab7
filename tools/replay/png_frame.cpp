#include "tools/replay/png_frame.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/replay/output_failure.h"
#include "tools/replay/png_frame_memory.h"

namespace tools {

namespace {

// libpng's errors end the encoding here, without a message of its own on standard error:
// the caller says what failed.
[[noreturn]] void stop_encoding(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Whether row `y` (not the first) is the row above again, with more than one colour in it.
// "Up" turns such a row into zeros, which run-length matching packs into a few codes: large
// text repeats each row of its letters many times. A flat row stays unfiltered, for its run
// then goes on from the row before.
bool repeats_row_above(const toolkit::PixelBuffer& surface, int y) {
    const std::uint8_t* row = &surface.pixels[y * toolkit::surface_width];
    return std::memcmp(row, row - toolkit::surface_width, toolkit::surface_width) == 0 &&
           std::memcmp(row, row + 1, toolkit::surface_width - 1) != 0;
}

// False when encoding or writing failed; errno then says why, or is 0 for libpng's own errors.
// Nothing here needs unwinding, for libpng leaves by longjmp.
bool encode_png(FILE* file, const toolkit::PixelBuffer& surface) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stop_encoding, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Speed over size: the surface is runs of flat colour, which run-length matching packs
    // a third larger than a full search, at a fraction of its time; the smaller hash table,
    // cleared for each frame, costs less. Every index is a colour number below 16, so libpng
    // need not check each one. Each row's filter is chosen below; "up" must be allowed from
    // the start for libpng to keep the row above.
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_mem_level(png, 5);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_UP);
    png_set_check_for_invalid_index(png, 0);
    keep_frame_memory(png);
    png_set_IHDR(png, info, toolkit::surface_width, toolkit::surface_height, 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i].red = static_cast<png_byte>(toolkit::palette_rgb[i] >> 16);
        palette[i].green = static_cast<png_byte>(toolkit::palette_rgb[i] >> 8);
        palette[i].blue = static_cast<png_byte>(toolkit::palette_rgb[i]);
    }
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < toolkit::surface_height; ++y) {
        if (y > 0)
            png_set_filter(png, PNG_FILTER_TYPE_BASE,
                           repeats_row_above(surface, y) ? PNG_FILTER_UP : PNG_FILTER_NONE);
        png_write_row(png, &surface.pixels[y * toolkit::surface_width]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void write_png_frame(const std::string& path, const toolkit::PixelBuffer& surface) {
    const std::string what = "the frame '" + path + "'";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw cannot_write(what, errno);
    errno = 0;
    bool written = encode_png(file, surface);
    int error = errno;
    // Closing flushes the last of the data: a full disk may show only here.
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        // A frame cut short is not left behind to pass for a whole one.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)))
            std::filesystem::remove(path, ignored);
        throw cannot_write(what, error);
    }
}

}  // namespace tools
