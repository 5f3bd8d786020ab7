// The font reader on any bytes; whatever it accepts, every glyph is drawn at each size the
// lesson uses and at the smallest.
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/raster/pixel_buffer.h"
#include "toolkit/raster/stroke_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto font =
        toolkit::parse_hershey_font(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!font) return 0;
    std::string every_glyph;
    for (char c = 32; c <= 126; ++c) every_glyph += c;
    static toolkit::PixelBuffer surface;
    toolkit::StrokeText text(*font);
    for (const int size_drawn : {1, 7, 14}) {
        toolkit::stroke_text_width(*font, every_glyph, size_drawn);
        // Near each edge too, where strokes run off the surface.
        for (const int x : {-30, 0, 600}) text.draw(surface, x, 470, every_glyph, size_drawn, 15);
    }
    return 0;
}
