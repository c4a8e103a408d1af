#include "startup/viewport.h"

#ifndef MAHJONG_VERSION_HOST
#define MAHJONG_VERSION_HOST "https://localhost"
#endif

namespace mahjong::startup {

Viewport fitViewport(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return Viewport{};
  const float r = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  constexpr float kWide = 0.5625f;
  if (r < kWide) return Viewport{(1.0f - r / kWide) / 2.0f, 0.0f, r / kWide, 1.0f};
  return Viewport{0.0f, (1.0f - kWide / r) / 2.0f, 1.0f, kWide / r};
}

Margins webViewMargins(int screenWidth) {
  return Margins{screenWidth / 16, 0, screenWidth / 5, 0};
}

std::string versionFileAddress() {
  return std::string(MAHJONG_VERSION_HOST) + "/game/vemolt/appversion.txt";
}

}  // namespace mahjong::startup
