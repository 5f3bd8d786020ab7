#pragma once
// The desktop window that shows the surface: full screen or windowed, whole-number scaled,
// nearest-neighbour, black around it, and the answer's caret drawn on the window only.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/pixel_buffer.h"

namespace platform {

class WindowView {
public:
    WindowView() = default;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;
    ~WindowView() { close(); }

    // Opens the window full screen. Returns an empty string, or why nothing can be seen.
    std::string open();
    void close();
    // Draws `surface`, and the caret under the text cell at `caret_x` of row 1 when given.
    void show(const toolkit::PixelBuffer& surface, std::optional<int> caret_x);
    void switch_full_screen();

private:
    std::string fail(const std::string& what);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<std::uint32_t> argb_;
};

}  // namespace platform
