#include "diagram/pointing_out.h"

#include "toolkit/console.h"
#include "toolkit/graphics_surface.h"

namespace {

void flood_middles(const std::vector<Cell>& cells, int colour, int wait_ms) {
    setfillstyle(SOLID_FILL, colour);
    for (const Cell& cell : cells) {
        floodfill((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2, WHITE);
        if (wait_ms > 0) delay(wait_ms);
    }
}

}  // namespace

void light_in_turn(const std::vector<Cell>& cells) {
    flood_middles(cells, LIGHTCYAN, 500);
    delay(1500);
    flood_middles(cells, LIGHTRED, 0);
}

void ring_round(const Cell& part) {
    // Half as wide and high again as the part: then its corners lie inside the ring, since
    // (1/1.5)^2 + (1/1.5)^2 < 1.
    const int half_width = (part.right - part.left + 1) / 2, half_height = (part.bottom - part.top + 1) / 2;
    setcolor(YELLOW);
    ellipse((part.left + part.right) / 2, (part.top + part.bottom) / 2, 90, -270, half_width * 3 / 2,
            half_height * 3 / 2);
}
