#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/gl/bitmap.h"
#include "platform/input.h"
#include "platform/sdl/sdl_platform.h"
#include "startup/boot.h"
#include "state/game_controller.h"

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

// An offscreen desktop window (no display needed) of the given drawable size; with an asset
// folder, its textures come from there.
inline std::unique_ptr<platform::sdl::SdlPlatform> offscreenWindow(
    int width, int height, const std::string& assetFolder = {}) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto engine =
      std::make_unique<platform::sdl::SdlPlatform>(1, std::make_unique<platform::MemoryStore>());
  platform::sdl::WindowOptions options;
  options.width = width;
  options.height = height;
  options.hidden = true;
  options.vsync = false;
  options.assetFolder = assetFolder;
  options.fallbackFont = MAHJONG_FONT;
  if (!engine->open(options)) return nullptr;
  return engine;
}

// Boots the authored scene on the window straight into an automatic free match that seat 1
// plays by itself; null when the scene has no controller.
inline GameController* bootAutomaticMatch(platform::sdl::SdlPlatform& engine) {
  startup::BootOptions options;
  options.tocyu = 1;
  GameController* game = startup::boot(engine, options).game;
  if (game == nullptr) return nullptr;
  game->JIDOKUN = 1;
  game->jidou = 1;
  engine.frame.setCallback([game](float) { game->Update(); });
  return game;
}

// The game booted from the authored scene and the generated art in an offscreen window, as the
// desktop game boots it (at the title); a test sets the state it draws and reads the frame.
class BootedWindow {
 public:
  explicit BootedWindow(int width = 1280, int height = 720)
      : engine_(offscreenWindow(width, height, platform::assetsDir())) {
    if (engine_ != nullptr) boot_ = startup::boot(*engine_, {});
  }
  ~BootedWindow() { GameController::_backgroundCamera = nullptr; }
  BootedWindow(const BootedWindow&) = delete;
  BootedWindow& operator=(const BootedWindow&) = delete;

  bool ok() const { return boot_.ok(); }
  GameController& game() { return *boot_.game; }
  platform::sdl::SdlPlatform& engine() { return *engine_; }

  // Runs `seconds` of frames and reads the last one drawn.
  platform::gl::Bitmap frame(float seconds = 1.0f / 60.0f) {
    const float delta = 1.0f / 60.0f;
    for (float t = delta; t < seconds; t += delta) engine_->step(delta, false);
    engine_->step(delta, false);
    return engine_->capture();
  }

 private:
  std::unique_ptr<platform::sdl::SdlPlatform> engine_;
  startup::Boot boot_;
};

// Where an image lies in a frame of the 1280 x 720 window, as pixel rows and columns: the
// canvas is 1280 x 720 with its origin in the middle and y up.
struct PixelBox {
  int left, top, right, bottom;  // right and bottom exclusive
};
inline PixelBox pixelBox(const platform::GameObject& o) {
  const platform::Rect r = platform::Input::area(o);
  return PixelBox{static_cast<int>(std::lround(640 + r.x - r.width / 2)),
                  static_cast<int>(std::lround(360 - r.y - r.height / 2)),
                  static_cast<int>(std::lround(640 + r.x + r.width / 2)),
                  static_cast<int>(std::lround(360 - r.y + r.height / 2))};
}

}  // namespace mahjong::testing
