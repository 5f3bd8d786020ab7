#include "platform/window/window_view.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/line_editor.h"
#include "platform/window/window_view_x11.h"
#include "toolkit/program_name.h"

namespace platform {

namespace {

using toolkit::surface_height;
using toolkit::surface_width;

constexpr const char* window_title = "Subtracting Fractions with Borrowing";
// The name desktops group the window by and find its launcher with.
constexpr const char* window_class = "fractions-lesson";
// What a teacher can do about it, said before the technical reason.
constexpr const char* no_display = "no graphical display: start the lesson from a desktop session";
constexpr int caret_height = 2;
constexpr std::uint8_t caret_colour = 15;

// SDL's video drivers that show a window to a person. SDL also has drivers that draw where
// nobody looks (offscreen, dummy, evdev), and falls back to one when no display is reached;
// the pupil would wait there for keys nobody can press.
bool shows_a_window(std::string_view driver) {
    constexpr std::string_view visible[] = {"x11",     "wayland", "kmsdrm", "directfb",
                                            "vivante", "rpi",     "cocoa",  "windows"};
    return std::any_of(std::begin(visible), std::end(visible), [driver](std::string_view name) {
        return std::equal(name.begin(), name.end(), driver.begin(), driver.end(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    });
}

// Why no window reaches anyone, as whoever started the lesson can put it right: a video driver
// asked for that shows none, the display the environment names and SDL could not open, or that
// it names none.
std::string why_no_window() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const std::string asked = variable("SDL_VIDEODRIVER");
    if (!asked.empty() && !shows_a_window(asked))
        return "SDL_VIDEODRIVER is \"" + asked + "\", a video driver that shows no window to anyone";
    if (const std::string x = variable("DISPLAY"); !x.empty())
        return "the display \"" + x + "\" that DISPLAY names cannot be opened";
    if (const std::string wayland = variable("WAYLAND_DISPLAY"); !wayland.empty())
        return "the display \"" + wayland + "\" that WAYLAND_DISPLAY names cannot be opened";
    return "DISPLAY is not set, so no display is named to show the lesson on";
}

// Starts SDL's video with standard error shut: the display libraries it tries print warnings
// of their own (a Wayland library about XDG_RUNTIME_DIR) that mean nothing to a teacher.
// What went wrong is still in SDL_GetError().
int start_video_quietly() {
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    const int result = SDL_Init(SDL_INIT_VIDEO);
    if (kept >= 0) {
        dup2(kept, STDERR_FILENO);
        ::close(kept);
    }
    if (nowhere >= 0) ::close(nowhere);
    return result;
}

void set_draw_colour(SDL_Renderer* renderer, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
}

// SDL takes one icon: the largest up to 64 pixels, a size every desktop shows well. On X the
// window then names every size, for the desktop to pick the one it shows.
void set_icons(SDL_Window* window, const std::vector<WindowIcon>& icons) {
    const WindowIcon* chosen = nullptr;
    for (const WindowIcon& icon : icons)
        if (icon.side <= 64 && (!chosen || icon.side > chosen->side)) chosen = &icon;
    if (!chosen) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(chosen->argb.data()), chosen->side, chosen->side, 32,
        chosen->side * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;  // a window without an icon still shows the lesson
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
    x11_set_icons(window, icons);
}

}  // namespace

std::string WindowView::open() {
    // SDL reads the class from its environment when it starts; one set by the user stays.
    setenv("SDL_VIDEO_X11_WMCLASS", window_class, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", window_class, 0);
    if (start_video_quietly() != 0) {
        toolkit::report_problem(no_display);
        return fail(why_no_window());
    }
    // SDL falls back to a driver that draws where nobody looks when no display opens.
    if (!shows_a_window(SDL_GetCurrentVideoDriver())) {
        toolkit::report_problem(no_display);
        const std::string why = why_no_window();
        close();
        return why;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    // Hidden until it is full screen, so it never shows at the wrong size first.
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               surface_width, surface_height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_, surface_width, surface_height);
    manager_does_full_screen_ = driver != "x11" || x11_manager_does_full_screen(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return fail("cannot draw in the window");
    // After the renderer, which may make the window anew on X with only SDL's own icon.
    set_icons(window_, settings_.icons);
    if (settings_.full_screen)
        enter_full_screen();
    else
        leave_full_screen();
    SDL_ShowWindow(window_);
    return {};
}

std::string WindowView::fail(const std::string& what) {
    const std::string why = what + ": " + SDL_GetError();
    close();
    return why;
}

void WindowView::close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    scaler_.reset();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

bool WindowView::fit_picture(const SurfacePlacement& place) {
    if (texture_ && scaler_->width() == place.width && scaler_->height() == place.height)
        return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 place.width, place.height);
    if (!texture_) return false;
    // The picture is made at the size it is shown: the renderer only copies it.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    scaler_.emplace(place.width, place.height);
    return true;
}

void WindowView::show(const toolkit::PixelBuffer& surface, std::optional<int> caret_x) {
    if (!renderer_) return;
    keep_minimum_size();
    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
    const SurfacePlacement place = place_surface(output_width, output_height, settings_.scaling);
    if (!fit_picture(place)) return;
    scaler_->scale(surface, picture_);
    SDL_UpdateTexture(texture_, nullptr, picture_.data(), place.width * 4);

    set_draw_colour(renderer_, toolkit::palette_rgb[0]);
    SDL_RenderClear(renderer_);
    const SDL_Rect target{place.left, place.top, place.width, place.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    if (caret_x && *caret_x < surface_width) {
        const int left = place.window_x(*caret_x);
        const int top = place.window_y(echo_cell_height - caret_height);
        const SDL_Rect caret{left, top, place.window_x(*caret_x + echo_cell_width) - left,
                             place.window_y(echo_cell_height) - top};
        set_draw_colour(renderer_, toolkit::palette_rgb[caret_colour]);
        SDL_RenderFillRect(renderer_, &caret);
    }
    SDL_RenderPresent(renderer_);
}

void WindowView::switch_full_screen() {
    if (!window_) return;
    if (full_screen_)
        leave_full_screen();
    else
        enter_full_screen();
}

void WindowView::bring_to_front() {
    if (!window_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void WindowView::enter_full_screen() {
    full_screen_ = true;
    SDL_ShowCursor(SDL_DISABLE);
    if (manager_does_full_screen_) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // No window manager to ask: cover the display the window is on, as full screen would.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

void WindowView::leave_full_screen() {
    const bool was_full_screen = full_screen_;
    int pointer_x = 0;
    int pointer_y = 0;
    SDL_GetGlobalMouseState(&pointer_x, &pointer_y);
    full_screen_ = false;
    SDL_ShowCursor(SDL_ENABLE);
    if (manager_does_full_screen_)
        SDL_SetWindowFullscreen(window_, 0);
    else
        SDL_SetWindowBordered(window_, SDL_TRUE);
    // The size the window had before full screen is not always the one SDL restores.
    SDL_SetWindowSize(window_, surface_width, surface_height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Leaving full screen can drop the size limit the window was made with.
    SDL_SetWindowMinimumSize(window_, surface_width, surface_height);
    // SDL puts the pointer back at its place within the window, which has just moved by its
    // offset on the screen: the pointer goes back to where it was on the screen instead.
    if (was_full_screen) SDL_WarpMouseGlobal(pointer_x, pointer_y);
}

// A window shrunk below the surface would cut the picture. A window manager keeps the size
// limit itself; where there is none to, the window grows back.
void WindowView::keep_minimum_size() {
    if (full_screen_ || manager_does_full_screen_) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width < surface_width || height < surface_height)
        SDL_SetWindowSize(window_, std::max(width, surface_width), std::max(height, surface_height));
}

}  // namespace platform
