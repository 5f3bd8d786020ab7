/*
 * Takes a shape out of the picture by flooding it, then redrawing edges; the flood goes first
 * because it needs the WHITE border still closed.
 */
#include "diagram/erase_step.h"

#include "toolkit/graphics_surface.h"

void draw_edges(std::initializer_list<Segment> edges) {
    for (const Segment& edge : edges) line(edge.x1, edge.y1, edge.x2, edge.y2);
}

void erase_cell(int flood_x, int flood_y, std::initializer_list<Segment> free_edges) {
    // The explicit vector picks the other overload; passing the list on would call this one again.
    erase_cell(flood_x, flood_y, std::vector<Segment>(free_edges));
}

void erase_cell(int flood_x, int flood_y, const std::vector<Segment>& free_edges) {
    floodfill(flood_x, flood_y, WHITE);
    for (const Segment& edge : free_edges) line(edge.x1, edge.y1, edge.x2, edge.y2);
}

void erase_whole(int flood_x, int flood_y, int left, int top, int right, int bottom) {
    floodfill(flood_x, flood_y, WHITE);
    rectangle(left, top, right, bottom);
}
