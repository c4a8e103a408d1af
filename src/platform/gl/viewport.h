#pragma once

#include "platform/types.h"

namespace platform::gl {

// The 2D canvas's reference size.
inline constexpr float kCanvasWidth = 1280.0f;
inline constexpr float kCanvasHeight = 720.0f;

// A rectangle in window or drawable pixels: left, top, width and height, y down.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The largest 16:9 box centred in a width x height area: the table and the canvas are drawn
// in it, with bars left and right (wider screens) or above and below (taller screens).
PixelBox letterbox(int width, int height);

// A window position (pixels, origin top left, y down) as a canvas position (1280 x 720,
// origin at the centre, y up), through the letterbox of a window of that size. Positions
// on the bars lie outside the canvas's half extents.
Vec2 windowToCanvas(Vec2 window, int windowWidth, int windowHeight);

}  // namespace platform::gl
