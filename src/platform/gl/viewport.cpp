/*
 * Fits a 16:9 box into a window and maps window positions through it to canvas coordinates.
 */
#include "platform/gl/viewport.h"

#include <cmath>

namespace platform::gl {

PixelBox letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return PixelBox{};
  PixelBox box{0, 0, width, height};
  // Integer cross-multiplication keeps an exact 16:9 size from bars of rounding.
  if (static_cast<long long>(width) * 9 > static_cast<long long>(height) * 16) {
    // For 2000 x 1000 the width is 1778 and x is 111, so windowToCanvas maps the window position
    // (111, 0) to (-640, 360), the canvas's top left.
    box.width = static_cast<int>(std::lround(height * 16.0 / 9.0));
    box.x = (width - box.width) / 2;
  } else {
    box.height = static_cast<int>(std::lround(width * 9.0 / 16.0));
    box.y = (height - box.height) / 2;
  }
  return box;
}

Vec2 windowToCanvas(Vec2 window, int windowWidth, int windowHeight) {
  const PixelBox box = letterbox(windowWidth, windowHeight);
  if (box.width == 0 || box.height == 0) return Vec2{};
  const float u = (window.x - static_cast<float>(box.x)) / static_cast<float>(box.width);
  const float v = (window.y - static_cast<float>(box.y)) / static_cast<float>(box.height);
  return Vec2{(u - 0.5f) * kCanvasWidth, (0.5f - v) * kCanvasHeight};
}

}  // namespace platform::gl
