#pragma once
// A stroked font read from Hershey font data (".jhf"), drawn as one-pixel lines.
//
// Metrics at size s: a glyph's advance is its Hershey width times 3s/35 pixels (a digit, 20
// units wide, advances 12 pixels at size 7), except that a space advances as a digit does so
// that columns of numerals and spaces line up. The text box is 20s/7 pixels high and holds the
// font's whole height, top of the parentheses to the foot of the descenders. Size 14 is
// exactly twice size 7.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/raster/pixel_buffer.h"

namespace toolkit {

struct StrokePoint {
    int x;
    int y;
};

struct StrokeGlyph {
    int left = 0;
    int right = 0;
    std::vector<std::vector<StrokePoint>> strokes;
};

// Printable ASCII 32..126.
using StrokeFont = std::array<StrokeGlyph, 95>;

// Nothing unless the text is well-formed font data with at least the 95 printable glyphs.
std::optional<StrokeFont> parse_hershey_font(std::string_view data);

// Far larger than any real font file (a few kilobytes).
constexpr std::size_t stroke_font_file_limit = 1 << 20;
// Nothing unless `path` names a regular file of at most the limit holding well-formed font
// data; never waits on a FIFO or a device.
std::optional<StrokeFont> load_hershey_font(const std::string& path);

int stroke_text_height(int size);
int stroke_text_width(const StrokeFont&, std::string_view text, int size);

// Draws text in one stroked font. At one size a glyph is the same pixels wherever its pen
// stands, and the lesson draws the same few glyphs hundreds of times: so each glyph's lines
// are walked once per size, and its pixels kept.
class StrokeText {
public:
    explicit StrokeText(StrokeFont font) : font_(std::move(font)) {}

    // `text` with the top-left of its box at (x, y), clipped to the surface.
    void draw(PixelBuffer&, int x, int y, std::string_view text, int size, std::uint8_t colour);
    // The pixels `text` advances at `size`.
    int width(std::string_view text, int size) const { return stroke_text_width(font_, text, size); }

private:
    // A glyph's pixels at one size, the top-left of its text box at (0, 0); where strokes
    // cross, a pixel may come twice.
    struct GlyphPixels {
        std::vector<StrokePoint> pixels;
        // The same pixels as offsets into the surface's rows from that point: a glyph whose
        // box is on the surface is drawn with one store a pixel.
        std::vector<int> offsets;
        // Corners of the box around them and (0, 0): a glyph whose box is on the surface can
        // be drawn from a pointer to that point.
        StrokePoint least{0, 0}, most{0, 0};
    };
    using GlyphsAtOneSize = std::array<std::optional<GlyphPixels>, 95>;
    GlyphPixels walk_glyph(int code, int size);

    StrokeFont font_;
    std::map<int, GlyphsAtOneSize> pixels_by_size_;
    std::vector<StrokePoint> walked_;  // a glyph's pixels while its lines are walked
};

}  // namespace toolkit
