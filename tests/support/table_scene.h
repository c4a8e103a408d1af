#pragma once

// The table's scene objects as start-up binds them, for the presentation tests and benchmarks: the
// tile pools (3D tiles, 2D hand, meld and dora images), the centre panel with its face lists, the
// side panel, the overlay images, the camera pivot and the sound objects. Entries that are already
// bound are kept.

#include "platform/headless/headless.h"
#include "state/game_controller.h"

namespace mahjong::testing {

void buildTableScene(platform::headless::HeadlessPlatform& engine, GameController& game);

// Whether an object is seen: active in the hierarchy and, for an image, enabled.
bool seen(const platform::GameObject* object);

}  // namespace mahjong::testing
