/*
 * Shows the surface in an SDL window, leaving the enlargement to the renderer. open() makes the
 * window, the renderer and the texture in that order, since each needs the one before, and a
 * failed step goes through fail(), which undoes the earlier ones. show() then converts the
 * colours, uploads them to the surface-sized texture and draws that where place_surface() says.
 * The caret is painted over the result, so the surface itself is never changed.
 */
#include "platform/window_view.h"

#include "platform/line_editor.h"
#include "platform/window_scaling.h"

namespace platform {

namespace {

constexpr const char* window_title = "Subtracting Fractions with Borrowing";
constexpr int caret_height = 2;
constexpr std::uint8_t caret_colour = 15;

// SDL falls back to these when no display can be reached; a window there is never seen, and
// the pupil would wait for keys nobody can press.
bool is_invisible(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

void set_draw_colour(SDL_Renderer* renderer, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
}

}  // namespace

std::string WindowView::open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("no display can be reached");
    // Copied into a string because close() shuts SDL down before the message is built.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (is_invisible(driver)) {
        close();
        return "only SDL's invisible \"" + driver + "\" video driver is available";
    }
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               toolkit::surface_width, toolkit::surface_height,
                               SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE |
                                   SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, toolkit::surface_width, toolkit::surface_height);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return fail("cannot draw in the window");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 toolkit::surface_width, toolkit::surface_height);
    if (!texture_) return fail("cannot make the surface's texture");
    // Nearest keeps the enlarged pixels hard-edged; a smoothing filter would blur them.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    argb_.resize(toolkit::surface_width * toolkit::surface_height);
    return {};
}

std::string WindowView::fail(const std::string& what) {
    // The error is read before close(), whose SDL calls could replace it.
    const std::string why = what + ": " + SDL_GetError();
    close();
    return why;
}

void WindowView::close() {
    // Destroyed in reverse order of making, because the renderer owns its textures. Clearing the
    // pointers lets close() run again harmlessly.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

void WindowView::show(const toolkit::PixelBuffer& surface, std::optional<int> caret_x) {
    if (!texture_) return;
    // The mask keeps the palette index within 0 to 15, and the top byte makes the pixel opaque.
    for (std::size_t i = 0; i < argb_.size(); ++i)
        argb_[i] = 0xFF000000u | toolkit::palette_rgb[surface.pixels[i] & 15];
    SDL_UpdateTexture(texture_, nullptr, argb_.data(), toolkit::surface_width * 4);

    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
    const SurfacePlacement place = place_surface(output_width, output_height);
    set_draw_colour(renderer_, toolkit::palette_rgb[0]);
    // The back buffer's content is not kept after a present, so the margins are painted again each
    // time.
    SDL_RenderClear(renderer_);
    const SDL_Rect target{place.left, place.top, place.width, place.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    // A caret at column 640 or beyond would land in the margin, so it is left out.
    if (caret_x && *caret_x < toolkit::surface_width) {
        // Surface units are scaled, then shifted by the margin: column 100 at scale 2 with left
        // 320 starts at 520.
        const SDL_Rect caret{place.left + *caret_x * place.scale,
                             place.top + (echo_cell_height - caret_height) * place.scale,
                             echo_cell_width * place.scale, caret_height * place.scale};
        set_draw_colour(renderer_, toolkit::palette_rgb[caret_colour]);
        SDL_RenderFillRect(renderer_, &caret);
    }
    SDL_RenderPresent(renderer_);
}

void WindowView::switch_full_screen() {
    if (!window_) return;
    // Asking SDL for the present state avoids a flag of our own that could fall out of step.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
