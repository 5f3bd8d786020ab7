// pointer-shown: whether the X display's mouse pointer, where it is now, can be seen: status 0
// when its picture has any pixel that is not clear, 1 when it is all clear (hidden), 2 when
// the display cannot tell.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XFixesCursorImage* pointer = XFixesGetCursorImage(display);
    if (!pointer) return 2;
    bool seen = false;
    for (int i = 0; i < pointer->width * pointer->height; ++i) seen = seen || pointer->pixels[i] >> 24;
    XFree(pointer);
    XCloseDisplay(display);
    return seen ? 0 : 1;
}
