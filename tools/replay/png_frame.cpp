#include "tools/replay/png_frame.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "tools/replay/output_failure.h"
#include "tools/replay/png_frame_memory.h"
#include "tools/replay/png_library.h"

namespace tools {

namespace {

// libpng's errors end the encoding here, without a message of its own on standard error:
// the caller says what failed.
[[noreturn]] void stop_encoding(png_structp png, png_const_charp) {
    png_library().longjmp(png, 1);
    // What png_longjmp() itself does when no jump was set; one always is before any call.
    std::abort();
}

// Whether row `y` (not the first) is the row above again and not one byte repeated. "Up"
// turns such a row into zeros, which run-length matching packs into a few codes: large text
// repeats each row of its letters many times. A flat row stays unfiltered, for its run then
// goes on from the row before.
bool repeats_row_above(const PackedFrame& frame, int y) {
    constexpr int width = PackedFrame::row_bytes;
    const std::uint8_t* row = &frame.bytes[y * width];
    return std::memcmp(row, row - width, width) == 0 && std::memcmp(row, row + 1, width - 1) != 0;
}

// libpng's output goes to memory: the frame is then written with one call. No exception may
// pass through libpng, so running out of memory is its error.
void append_to_buffer(png_structp png, png_bytep data, png_size_t length) {
    const PngLibrary& libpng = png_library();
    auto* buffer = static_cast<std::vector<png_byte>*>(libpng.get_io_ptr(png));
    bool grown = true;
    try {
        buffer->insert(buffer->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) libpng.error(png, "out of memory");
}
void nothing_to_flush(png_structp) {}

// False when libpng failed. Nothing here needs unwinding, for libpng leaves by longjmp.
bool encode_png(const PngLibrary& libpng, std::vector<png_byte>& buffer, const PackedFrame& frame) {
    png_structp png =
        libpng.create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stop_encoding, nullptr);
    if (!png) return false;
    png_infop info = libpng.create_info_struct(png);
    // png_jmpbuf() as png.h has it, through the library loaded.
    if (!info || setjmp(*libpng.set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
        libpng.destroy_write_struct(&png, &info);
        return false;
    }
    libpng.set_write_fn(png, &buffer, append_to_buffer, nothing_to_flush);
    // Speed over size: the surface is runs of flat colour, which run-length matching packs
    // a third larger than a full search, at a fraction of its time; the smaller hash table,
    // cleared for each frame, costs less. Every index is a colour number below 16, so libpng
    // need not check each one. Each row's filter is chosen below; "up" must be allowed from
    // the start for libpng to keep the row above.
    libpng.set_compression_strategy(png, Z_RLE);
    libpng.set_compression_mem_level(png, 5);
    libpng.set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_UP);
    libpng.set_check_for_invalid_index(png, 0);
    keep_frame_memory(libpng, png);
    libpng.set_IHDR(png, info, toolkit::surface_width, toolkit::surface_height, 4,
                    PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                    PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i].red = static_cast<png_byte>(toolkit::palette_rgb[i] >> 16);
        palette[i].green = static_cast<png_byte>(toolkit::palette_rgb[i] >> 8);
        palette[i].blue = static_cast<png_byte>(toolkit::palette_rgb[i]);
    }
    libpng.set_PLTE(png, info, palette, 16);
    libpng.write_info(png, info);
    for (int y = 0; y < toolkit::surface_height; ++y) {
        if (y > 0)
            libpng.set_filter(png, PNG_FILTER_TYPE_BASE,
                              repeats_row_above(frame, y) ? PNG_FILTER_UP : PNG_FILTER_NONE);
        libpng.write_row(png, &frame.bytes[y * PackedFrame::row_bytes]);
    }
    libpng.write_end(png, nullptr);
    libpng.destroy_write_struct(&png, &info);
    return true;
}

// Every byte of `data` to `file`, through writes cut short by a signal or a nearly full disk;
// errno says why when false.
bool write_all(int file, const std::vector<png_byte>& data) {
    for (std::size_t done = 0; done < data.size();) {
        const ssize_t written = ::write(file, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

void pack_frame(const toolkit::PixelBuffer& surface, PackedFrame& frame) {
    // Four bits a pixel halve the bytes that libpng and zlib go through (zlib's checksum alone
    // reads each once more).
    for (std::size_t i = 0; i < frame.bytes.size(); ++i)
        frame.bytes[i] = static_cast<std::uint8_t>(surface.pixels[2 * i] << 4 | surface.pixels[2 * i + 1]);
}

void write_png_frame(const std::string& path, const toolkit::PixelBuffer& surface) {
    const auto frame = std::make_unique<PackedFrame>();
    pack_frame(surface, *frame);
    write_png_frame(path, *frame);
}

void write_png_frame(const std::string& path, const PackedFrame& frame) {
    const std::string what = "the frame '" + path + "'";
    std::vector<png_byte> png;
    // Frames are a few kilobytes: room for most without growing.
    png.reserve(16 * 1024);
    if (!encode_png(png_library(), png, frame)) throw cannot_write(what, 0);
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw cannot_write(what, errno);
    bool written = write_all(file, png);
    int error = errno;
    // Some file systems tell of a failed write only at close.
    if (::close(file) != 0 && written) {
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
