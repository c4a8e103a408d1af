#pragma once

#include <string>

namespace mahjong::startup {

// The camera's viewport as fractions of the screen: the lower-left corner and the size.
struct Viewport {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
};

// The 16:9 area of a screen: bars left and right on a wider screen, above and below on a
// taller one.
Viewport fitViewport(int screenWidth, int screenHeight);

struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The web view's margins in pixels: a sixteenth of the width on the left, a fifth on the right.
Margins webViewMargins(int screenWidth);

// The address of the version file: the host is a build setting, the path is fixed.
std::string versionFileAddress();

}  // namespace mahjong::startup
