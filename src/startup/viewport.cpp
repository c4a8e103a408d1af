/*
 * Stateless helpers that turn a screen's pixel size into a centred 16:9 area and page margins, and
 * pass on the version file's address.
 */
#include "startup/viewport.h"

#include "screens/publisher_settings.h"

namespace mahjong::startup {

Viewport fitViewport(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return Viewport{};
  const float r = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
  constexpr float kWide = 0.5625f;
  // A 2000 by 1000 screen has r = 0.5, so the width is 0.889 and x 0.056.
  if (r < kWide) return Viewport{(1.0f - r / kWide) / 2.0f, 0.0f, r / kWide, 1.0f};
  return Viewport{0.0f, (1.0f - kWide / r) / 2.0f, 1.0f, kWide / r};
}

Margins webViewMargins(int screenWidth) {
  return Margins{screenWidth / 16, 0, screenWidth / 5, 0};
}

// The publisher's build setting (MAHJONG_VERSION_URL); empty, and the check off, by default.
std::string versionFileAddress() {
  return publisher::versionFileUrl();
}

}  // namespace mahjong::startup
