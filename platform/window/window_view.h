#pragma once
// The desktop window that shows the surface: full screen or windowed, scaled as
// window_scaling.h places it, black around it, and the answer's caret drawn on the window only.
// Full screen covers the whole display also where no window manager honours full screen (a
// kiosk session): the window then sizes and places itself. The pointer is hidden over the
// full-screen picture.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/window_icon.h"
#include "platform/window/window_scaling.h"
#include "platform/window/window_scaling_pixels.h"
#include "toolkit/raster/pixel_buffer.h"

namespace platform {

struct WindowSettings {
    bool full_screen = true;
    Scaling scaling = Scaling::sharp;
    // Every size the desktop may choose from (a task bar's, a switcher's); none for no icon.
    std::vector<WindowIcon> icons;
};

class WindowView {
public:
    explicit WindowView(WindowSettings settings = {}) : settings_(std::move(settings)) {}
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;
    ~WindowView() { close(); }

    // Opens the window. Returns an empty string, or why nothing can be seen.
    std::string open();
    void close();
    // Draws `surface`, and the caret under the text cell at `caret_x` of row 1 when given.
    void show(const toolkit::PixelBuffer& surface, std::optional<int> caret_x);
    void switch_full_screen();
    // Shows the window again if it was made small, above the others, for the pupil to use.
    void bring_to_front();

private:
    std::string fail(const std::string& what);
    void enter_full_screen();
    void leave_full_screen();
    void keep_minimum_size();
    // Makes the texture and the scaler for a picture of `place`'s size, unless they are.
    bool fit_picture(const SurfacePlacement& place);

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // Whether a window manager makes the window full screen and keeps its size limit, or the
    // window itself must.
    bool manager_does_full_screen_ = false;
    bool full_screen_ = false;
    std::optional<PictureScaler> scaler_;
    std::vector<std::uint32_t> picture_;
};

}  // namespace platform
