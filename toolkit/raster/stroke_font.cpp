#include "toolkit/raster/stroke_font.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/raster/raster.h"

namespace toolkit {

namespace {

// Hershey coordinates are letters counted from 'R'; " R" lifts the pen.
constexpr int origin = 'R';
// The data's glyphs lie between these heights, parentheses and descenders included.
constexpr int font_top = 'B' - origin;
constexpr int font_bottom = 'b' - origin;
constexpr int digit_width = 20;
// Largest coordinate accepted: the data's own range is far smaller.
constexpr int coordinate_limit = 49;

bool valid_coordinate(char c) { return c > ' ' && c <= '~' && std::abs(c - origin) <= coordinate_limit; }

// A fixed-width number field: spaces, then digits to its end ("  9", " 12").
std::optional<std::size_t> right_aligned_number(std::string_view field) {
    const std::size_t first_digit = field.find_first_not_of(' ');
    if (first_digit == std::string_view::npos) return std::nullopt;
    std::size_t number = 0;
    for (const char c : field.substr(first_digit)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    return number;
}

std::optional<StrokeGlyph> parse_glyph(std::string_view pairs) {
    StrokeGlyph glyph;
    if (!valid_coordinate(pairs[0]) || !valid_coordinate(pairs[1])) return std::nullopt;
    glyph.left = pairs[0] - origin;
    glyph.right = pairs[1] - origin;
    if (glyph.right < glyph.left) return std::nullopt;
    glyph.strokes.emplace_back();
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
            glyph.strokes.emplace_back();
            continue;
        }
        if (!valid_coordinate(pairs[i]) || !valid_coordinate(pairs[i + 1])) return std::nullopt;
        glyph.strokes.back().push_back({pairs[i] - origin, pairs[i + 1] - origin});
    }
    return glyph;
}

int scaled(int units, int numerator, int denominator) {
    // Rounds half away from zero, so that mirrored points stay mirrored.
    const long long product = static_cast<long long>(units) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

// The pen's place after `units` of advance: laid out at size 7 and scaled by whole sevenths,
// so that text at size 14 is exactly twice as wide.
int pen_pixels(int units, int size) { return scaled(scaled(units, 3, 5), size, 7); }

int advance_units(const StrokeFont& font, char c) {
    if (c == ' ') return digit_width;
    const int code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) return digit_width;
    const auto& glyph = font[code - 32];
    return glyph.right - glyph.left;
}

}  // namespace

std::optional<StrokeFont> parse_hershey_font(std::string_view data) {
    StrokeFont font;
    std::size_t count = 0;
    std::size_t position = 0;
    // A glyph's pairs may run on over several lines: gather until its count is met.
    std::string record;
    while (position < data.size() && count < font.size()) {
        std::size_t end = data.find('\n', position);
        if (end == std::string_view::npos) end = data.size();
        std::string_view line = data.substr(position, end - position);
        position = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (record.empty() && line.empty()) continue;
        record.append(line);
        if (record.size() < 8) return std::nullopt;
        // Columns 1-5 hold the glyph's number, 6-8 its count of coordinate pairs.
        const auto vertices = right_aligned_number(std::string_view(record).substr(5, 3));
        if (!right_aligned_number(std::string_view(record).substr(0, 5)) || !vertices ||
            *vertices == 0)
            return std::nullopt;
        const std::size_t needed = 8 + 2 * *vertices;
        if (record.size() < needed) continue;
        if (record.size() > needed) return std::nullopt;
        auto glyph = parse_glyph(std::string_view(record).substr(8));
        if (!glyph) return std::nullopt;
        font[count++] = std::move(*glyph);
        record.clear();
    }
    if (count < font.size()) return std::nullopt;
    return font;
}

int stroke_text_height(int size) { return size * 20 / 7; }

int stroke_text_width(const StrokeFont& font, std::string_view text, int size) {
    int units = 0;
    for (const char c : text) units += advance_units(font, c);
    return pen_pixels(units, size);
}

StrokeText::GlyphPixels StrokeText::walk_glyph(int code, int size) {
    // Vertically the font's full height spans the text box's rows: 0 .. 19 at size 7.
    const int y_numerator = (stroke_text_height(7) - 1) * size;
    const int y_denominator = (font_bottom - font_top) * 7;
    const StrokeGlyph& glyph = font_[code - 32];
    const auto pixel = [&](const StrokePoint& p) {
        return StrokePoint{scaled(p.x - glyph.left, 3 * size, 35),
                           scaled(p.y - font_top, y_numerator, y_denominator)};
    };
    // Walked into room kept from glyph to glyph, then copied at its size: grown in its own
    // vectors, each glyph cost several allocations and copies, and left a trail of freed blocks
    // on the heap's fresh pages.
    std::vector<StrokePoint>& pixels = walked_;
    pixels.clear();
    const auto plot = [&pixels](int x, int y) { pixels.push_back({x, y}); };
    for (const auto& stroke : glyph.strokes) {
        if (stroke.empty()) continue;
        StrokePoint from = pixel(stroke[0]);
        if (stroke.size() == 1) plot(from.x, from.y);
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const StrokePoint to = pixel(stroke[i]);
            for_each_line_pixel(from.x, from.y, to.x, to.y, plot);
            from = to;
        }
    }
    // Each line starts where the one before ended: that pixel is kept once.
    pixels.erase(std::unique(pixels.begin(), pixels.end(),
                             [](const StrokePoint& a, const StrokePoint& b) {
                                 return a.x == b.x && a.y == b.y;
                             }),
                 pixels.end());
    GlyphPixels glyph_box{pixels, {}};
    glyph_box.offsets.reserve(pixels.size());
    for (const StrokePoint& p : glyph_box.pixels) {
        glyph_box.offsets.push_back(p.y * surface_width + p.x);
        glyph_box.least = {std::min(glyph_box.least.x, p.x), std::min(glyph_box.least.y, p.y)};
        glyph_box.most = {std::max(glyph_box.most.x, p.x), std::max(glyph_box.most.y, p.y)};
    }
    return glyph_box;
}

void StrokeText::draw(PixelBuffer& surface, int x, int y, std::string_view text, int size,
                      std::uint8_t colour) {
    GlyphsAtOneSize& glyphs = pixels_by_size_[size];
    int pen_units = 0;
    for (const char c : text) {
        const int code = static_cast<unsigned char>(c);
        if (code >= 32 && code <= 126) {
            const int pen_x = x + pen_pixels(pen_units, size);
            auto& kept = glyphs[code - 32];
            if (!kept) kept.emplace(walk_glyph(code, size));
            const GlyphPixels& glyph = *kept;
            // A glyph wholly on the surface, as all the lesson's are, needs no clipping.
            if (PixelBuffer::contains(pen_x + glyph.least.x, y + glyph.least.y) &&
                PixelBuffer::contains(pen_x + glyph.most.x, y + glyph.most.y)) {
                std::uint8_t* origin = &surface.pixels[y * surface_width + pen_x];
                for (const int offset : glyph.offsets) origin[offset] = colour;
            } else {
                for (const StrokePoint& p : glyph.pixels)
                    surface.set(pen_x + p.x, y + p.y, colour);
            }
        }
        pen_units += advance_units(font_, c);
    }
}

}  // namespace toolkit
