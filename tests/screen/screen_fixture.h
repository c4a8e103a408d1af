#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/gl/bitmap.h"
#include "platform/sdl/sdl_platform.h"

namespace mahjong::testing {

struct Pixel {
  int r, g, b;
};

inline Pixel pixelAt(const platform::gl::Bitmap& b, int x, int y) {
  const unsigned char* p = &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
  return Pixel{p[0], p[1], p[2]};
}

inline bool near(Pixel p, int r, int g, int b, int tolerance = 24) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
         std::abs(p.b - b) <= tolerance;
}

// A plain-coloured picture for a test texture.
inline platform::gl::Bitmap solid(int w, int h, unsigned char r, unsigned char g, unsigned char b,
                                  unsigned char a = 255) {
  platform::gl::Bitmap out{w, h, {}};
  for (int i = 0; i < w * h; ++i) out.rgba.insert(out.rgba.end(), {r, g, b, a});
  return out;
}

// An offscreen desktop window (no display needed) of the given drawable size.
inline std::unique_ptr<platform::sdl::SdlPlatform> offscreenWindow(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto engine =
      std::make_unique<platform::sdl::SdlPlatform>(1, std::make_unique<platform::MemoryStore>());
  platform::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.vsync = false;
  options.fallbackFont = MAHJONG_FONT;
  if (!engine->open(options)) return nullptr;
  return engine;
}

}  // namespace mahjong::testing
