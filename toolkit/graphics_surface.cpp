/*
 * Carries out the lesson's graphics calls on one static pixel buffer, which the back end is given
 * to show when the surface opens. A back end has to be chosen before initgraph, and until opening
 * succeeds a drawing call ends the program. Each drawing call is logged first, so a listener still
 * finds the picture as it was before the call, and then hands the buffer and the current colours
 * to the raster functions. Colours and text style are shared state that stays in force until set
 * again.
 */
#include "toolkit/graphics_surface.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "toolkit/raster/bitmap_font.h"
#include "toolkit/event_log.h"
#include "toolkit/exit_status.h"
#include "toolkit/program_end.h"
#include "toolkit/program_name.h"
#include "toolkit/raster/raster.h"
#include "toolkit/raster/stroke_font.h"
#include "toolkit/surface_setup.h"

#ifndef STROKE_FONT_FILE
#define STROKE_FONT_FILE "/usr/share/hershey-fonts/futural.jhf"
#endif

namespace {

// Apart from the rest of the state, so that it is zero-filled memory, which costs nothing
// until it is drawn on (inside the state, it would be part of the program file's data).
// Aligned to pages, so that they can be made all at once.
alignas(4096) constinit toolkit::PixelBuffer surface_buffer;

// Makes the surface's pages in one call before it is first cleared: that costs half what a
// page fault for each of them does, a tenth of a millisecond of a replay's start. A hint only.
void make_surface_pages() {
#ifdef MADV_POPULATE_WRITE
    // Once per run is enough, even if initgraph is called again. The result of madvise is ignored,
    // since a refusal only leaves the pages to be made when first touched.
    static bool made = false;
    if (made) return;
    made = true;
    madvise(surface_buffer.pixels.data(), sizeof surface_buffer.pixels, MADV_POPULATE_WRITE);
#endif
}

// The pixels are held by reference so that the large buffer stays out of this object. The back end
// pointer is null until use_backend, and stroke_text stays empty both before the font is tried and
// after a failed load; stroke_font_tried tells the two apart.
struct Surface {
    toolkit::PixelBuffer& pixels = surface_buffer;
    bool open = false;
    toolkit::Backend* backend = nullptr;
    std::uint8_t colour = WHITE;
    std::uint8_t fill_colour = WHITE;
    int font = DEFAULT_FONT;
    int size = 1;
    std::optional<std::string> stroke_font_file;  // none: the system's font data
    bool stroke_font_tried = false;
    std::optional<toolkit::StrokeText> stroke_text;
};

// Set before any code runs, with no work at start.
constinit Surface the_surface;
Surface& surface() { return the_surface; }

// Keeps the low four bits, so the result is always 0 to 15: 17 becomes 1 and -1 becomes 15.
std::uint8_t colour_number(int colour) { return static_cast<std::uint8_t>(colour & 15); }

void require_open() {
    if (surface().open) return;
    std::fputs("BGI Error: Graphics not initialized (use 'initgraph')\n", stdout);
    std::fflush(stdout);
    toolkit::end_program(toolkit::no_display_status);
}

std::string numbers(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values) {
        text += ' ';
        text += std::to_string(value);
    }
    return text;
}

// The stroked font when it is the style in force and could be read.
toolkit::StrokeText* stroke_font_in_force() {
    Surface& s = surface();
    if (s.font != SMALL_FONT) return nullptr;
    // The file is read at the first drawing or measuring of text in SMALL_FONT. The flag is set
    // before loading, so an unreadable file is reported once and not again for every text.
    if (!s.stroke_font_tried) {
        s.stroke_font_tried = true;
        const std::string path = s.stroke_font_file.value_or(STROKE_FONT_FILE);
        if (auto font = toolkit::load_hershey_font(path))
            s.stroke_text.emplace(std::move(*font));
        else
            toolkit::report_problem("cannot read the stroked font " + path +
                                    "; using the bitmap font");
    }
    return s.stroke_text ? &*s.stroke_text : nullptr;
}

// A style whose font cannot be drawn falls back to the bitmap font at size 1.
int bitmap_scale() { return surface().font == DEFAULT_FONT ? surface().size : 1; }

}  // namespace

namespace toolkit {

// Only the pointer is kept, so the back end must outlive its use here, closegraph included.
void use_backend(Backend* backend) { surface().backend = backend; }
Backend& current_backend() { return *surface().backend; }

void use_stroke_font_file(const std::string& path) {
    surface().stroke_font_file = path;
    // Forgetting the earlier attempt and its font makes the next text in SMALL_FONT load from the
    // new path.
    surface().stroke_font_tried = false;
    surface().stroke_text.reset();
}

const PixelBuffer& surface_pixels() { return surface().pixels; }
bool surface_is_open() { return surface().open; }

}  // namespace toolkit

void initgraph(std::int16_t* graph_driver, std::int16_t* graph_mode, const char*) {
    Surface& s = surface();
    make_surface_pages();
    // Cleared and reset before the back end opens, so nothing from an earlier picture or style is
    // there when the surface is first shown.
    s.pixels = {};
    s.colour = WHITE;
    s.fill_colour = WHITE;
    s.font = DEFAULT_FONT;
    s.size = 1;
    // An empty string means success; having no back end counts as a failure with its own reason.
    const std::string failure =
        s.backend ? s.backend->open(s.pixels) : std::string("no display back end was chosen");
    s.open = failure.empty();
    if (s.open) {
        *graph_driver = VGA;
        *graph_mode = VGAHI;
    } else {
        toolkit::report_problem("the graphics surface could not be opened: " + failure);
        *graph_driver = grNotDetected;
    }
    // Logged last, because the line carries the driver and mode as the caller will find them.
    // After a failure the driver is grNotDetected and the mode is still the caller's own value.
    toolkit::log_event([&] { return "initgraph" + numbers({*graph_driver, *graph_mode}); });
}

void closegraph() {
    Surface& s = surface();
    // A second close does nothing and leaves no second trace line.
    if (!s.open) return;
    // Logged while the surface is still open, so a listener can keep the last picture before the
    // back end lets go of it.
    toolkit::log_event([] { return "closegraph"; }, toolkit::EventLog::Moment::closing);
    s.open = false;
    s.backend->close();
}

void clearviewport() {
    toolkit::log_event([] { return "clearviewport"; });
    require_open();
    surface().pixels = {};
}

void setcolor(int colour) {
    toolkit::log_event([&] { return "setcolor" + numbers({colour}); });
    surface().colour = colour_number(colour);
}

void setfillstyle(int pattern, int colour) {
    toolkit::log_event([&] { return "setfillstyle" + numbers({pattern, colour}); });
    // Any pattern other than SOLID_FILL makes later bars and floods BLACK, whatever colour was
    // passed.
    surface().fill_colour = pattern == SOLID_FILL ? colour_number(colour) : std::uint8_t{BLACK};
}

void settextstyle(int font, int direction, int size) {
    toolkit::log_event([&] { return "settextstyle" + numbers({font, direction, size}); });
    surface().font = font;
    surface().size = std::max(size, 1);
}

void outtextxy(int x, int y, const char* text) {
    toolkit::log_event([&] { return "outtextxy" + numbers({x, y}) + " " + toolkit::quoted(text); });
    require_open();
    Surface& s = surface();
    if (auto* stroke_text = stroke_font_in_force())
        stroke_text->draw(s.pixels, x, y, text, s.size, s.colour);
    else
        toolkit::draw_bitmap_text(s.pixels, x, y, text, bitmap_scale(), bitmap_scale(), s.colour);
}

int textheight(const char*) {
    // Measures with the same font choice as outtextxy, so the size matches what is drawn even
    // after a fall back to the bitmap font.
    if (stroke_font_in_force()) return toolkit::stroke_text_height(surface().size);
    return toolkit::bitmap_glyph_size * bitmap_scale();
}

int textwidth(const char* text) {
    if (auto* stroke_text = stroke_font_in_force()) return stroke_text->width(text, surface().size);
    // Every byte is one glyph wide: five characters at size 2 in DEFAULT_FONT take ten glyph
    // sizes.
    return toolkit::bitmap_glyph_size * bitmap_scale() * static_cast<int>(std::strlen(text));
}

void line(int x1, int y1, int x2, int y2) {
    toolkit::log_event([&] { return "line" + numbers({x1, y1, x2, y2}); });
    require_open();
    toolkit::draw_line(surface().pixels, x1, y1, x2, y2, surface().colour);
}

void rectangle(int left, int top, int right, int bottom) {
    toolkit::log_event([&] { return "rectangle" + numbers({left, top, right, bottom}); });
    require_open();
    toolkit::draw_rectangle(surface().pixels, left, top, right, bottom, surface().colour);
}

void bar(int left, int top, int right, int bottom) {
    toolkit::log_event([&] { return "bar" + numbers({left, top, right, bottom}); });
    require_open();
    toolkit::fill_bar(surface().pixels, left, top, right, bottom, surface().fill_colour);
}

void floodfill(int x, int y, int border) {
    toolkit::log_event([&] { return "floodfill" + numbers({x, y, border}); });
    require_open();
    // The fill stops at the border number after it is cut to four bits, while the trace keeps the
    // number as passed.
    toolkit::flood_fill(surface().pixels, x, y, colour_number(border), surface().fill_colour);
}

void ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius) {
    toolkit::log_event([&] {
        return "ellipse" + numbers({x, y, start_angle, end_angle, x_radius, y_radius});
    });
    require_open();
    toolkit::draw_ellipse(surface().pixels, x, y, start_angle, end_angle, x_radius, y_radius,
                          surface().colour);
}

void putpixel(int x, int y, int colour) {
    toolkit::log_event([&] { return "putpixel" + numbers({x, y, colour}); });
    require_open();
    surface().pixels.set(x, y, colour_number(colour));
}

int getpixel(int x, int y) {
    // A point outside the surface reads as 0. Reading is neither logged nor refused while the
    // surface is closed.
    return toolkit::PixelBuffer::contains(x, y) ? surface().pixels.at(x, y) : 0;
}
