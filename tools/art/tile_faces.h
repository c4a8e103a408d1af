// The sign of one tile, by display code (1-9 characters, 11-19 circles, 21-29 bamboo, 31-34
// the winds, 35-37 the dragons, 10/20/30 the red fives), drawn into a box.
#pragma once

#include <cairo.h>

namespace art {

void drawTileFace(cairo_t* cr, int code, double x, double y, double w, double h);
// The bird of the one of bamboo, facing left, drawn into a box.
void drawBird(cairo_t* cr, double x, double y, double w, double h);

}  // namespace art
