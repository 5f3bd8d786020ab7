#include "platform/window/window_view_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace platform {

namespace {

// A window left named on the root by a manager that has since gone no longer exists; asking
// about it is an X error, which must not end the program.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// The values of a property of type `type` (32-bit items), or none.
std::vector<unsigned long> property(Display* display, Window window, const char* name, Atom type) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, atom, 0, 1024, False, type, &actual_type, &format,
                           &count, &after, &data) == Success &&
        actual_type == type && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

struct X11Window {
    Display* display = nullptr;
    Window window = None;
};

// The X display and window under an SDL window; no display for a window not on X.
X11Window x11_window(SDL_Window* sdl_window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl_window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

}  // namespace

bool x11_manager_does_full_screen(SDL_Window* sdl_window) {
    Display* display = x11_window(sdl_window).display;
    if (!display) return false;
    const Window root = DefaultRootWindow(display);

    XSync(display, False);
    const auto previous_handler = XSetErrorHandler(ignore_error);
    // The manager names a window of its own on the root, and that window names itself.
    const auto check = property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    const bool running =
        check.size() == 1 &&
        property(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
    XSync(display, False);
    XSetErrorHandler(previous_handler);
    if (!running) return false;

    const Atom full_screen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    for (const unsigned long supported : property(display, root, "_NET_SUPPORTED", XA_ATOM))
        if (supported == full_screen) return true;
    return false;
}

void x11_set_icons(SDL_Window* sdl_window, const std::vector<WindowIcon>& icons) {
    const auto [display, window] = x11_window(sdl_window);
    if (!display || icons.empty()) return;
    // Each size as its width, its height and its pixels; Xlib takes 32-bit items as longs.
    std::vector<unsigned long> items;
    for (const WindowIcon& icon : icons) {
        items.push_back(static_cast<unsigned long>(icon.side));
        items.push_back(static_cast<unsigned long>(icon.side));
        items.insert(items.end(), icon.argb.begin(), icon.argb.end());
    }
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
                    static_cast<int>(items.size()));
    XFlush(display);
}

}  // namespace platform
