#pragma once
// One cell or box vanishing: its LIGHTRED inside flooded with the fill in force (BLACK), then
// the edges no remaining neighbour shares drawn over in the colour in force (BLACK). Shared
// edges stay WHITE because they still bound the neighbour. The wait after it is the screen's.
#include <initializer_list>
#include <vector>

#include "diagram/picture.h"

// Flood from (flood_x, flood_y), then each free edge as a line, in the order given.
void erase_cell(int flood_x, int flood_y, std::initializer_list<Segment> free_edges);
// The same with edges worked out as the picture runs.
void erase_cell(int flood_x, int flood_y, const std::vector<Segment>& free_edges);
// A cell or box with no neighbour left: flood, then its whole outline as a rectangle.
void erase_whole(int flood_x, int flood_y, int left, int top, int right, int bottom);
// Draws each edge as a line in the colour in force: for steps whose colour is set between the
// flood and the edges.
void draw_edges(std::initializer_list<Segment> edges);
