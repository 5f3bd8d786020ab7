#pragma once
// The graphics operations the lesson draws with, under the names it uses, over a 640 x 480
// surface of colour numbers. Colour, fill and text style are the surface's global state.
#include <cstdint>

enum colors {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};

constexpr std::int16_t DETECT = 0;
constexpr std::int16_t VGA = 9;
constexpr std::int16_t VGAHI = 2;
// What the driver variable holds after an opening that failed.
constexpr std::int16_t grNotDetected = -2;

constexpr int EMPTY_FILL = 0;
constexpr int SOLID_FILL = 1;

constexpr int DEFAULT_FONT = 0;
constexpr int SMALL_FONT = 2;
constexpr int HORIZ_DIR = 0;

// Opens the surface (cleared, colour WHITE, solid WHITE fill, DEFAULT_FONT size 1) and fills
// in the driver and mode. The path is where a driver would be looked for; none is needed.
void initgraph(std::int16_t* graph_driver, std::int16_t* graph_mode, const char* path);
void closegraph();
// The whole surface to BLACK; colour, fill and style are kept.
void clearviewport();
void setcolor(int colour);
// SOLID_FILL fills with `colour`; EMPTY_FILL, and any other pattern, with BLACK.
void setfillstyle(int pattern, int colour);
// DEFAULT_FONT at whole-number sizes, or SMALL_FONT (stroked); direction is always horizontal.
void settextstyle(int font, int direction, int size);
// Text with its top-left at (x, y); only the glyphs' pixels are drawn.
void outtextxy(int x, int y, const char* text);
// The height the current style draws.
int textheight(const char* text);
// The pixels the current style advances over `text`.
int textwidth(const char* text);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void bar(int left, int top, int right, int bottom);
void floodfill(int x, int y, int border);
void ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius);
void putpixel(int x, int y, int colour);
// The colour number at (x, y), 0 off the surface; a query that draws nothing.
int getpixel(int x, int y);
