#pragma once
// What only the X display can tell the window.
#include <SDL.h>

#include <vector>

#include "platform/window/window_icon.h"

namespace platform {

// Whether a running window manager says it makes windows full screen (as the desktop's
// window-manager conventions have it announce). False on a bare X session such as a kiosk
// login, and for a window that is not on X at all.
bool x11_manager_does_full_screen(SDL_Window* window);

// Names every size of the icon in the window's _NET_WM_ICON, in place of the one SDL set;
// nothing for a window that is not on X.
void x11_set_icons(SDL_Window* window, const std::vector<WindowIcon>& icons);

}  // namespace platform
