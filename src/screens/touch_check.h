#pragma once

// The touch areas of the buttons a player can reach now, checked as a phone needs them: each
// at least platform::Input::kMinimumTouch canvas units wide and high (44 CSS pixels on a phone
// held sideways), and no two overlapping beyond where the layout sets their pictures over each
// other. The script test checks every screen its scripts reach with it, and the random touch
// walk every view it meets.

#include <string>
#include <vector>

#include "platform/platform.h"
#include "state/game_controller.h"

namespace mahjong::screens {

// The buttons a player can reach now, and what is wrong with their touch areas, one line each,
// the buttons named as a script names them. A button a player can reach acts on a touch, lies on
// top at the middle of its area, has that middle on the canvas, and is not hidden under a
// backdrop drawn over it (a nearly opaque picture that lets touches through, as the pause
// menu's dims the screen below it). The areas that catch a touch
// anywhere around the hand, and the pass area behind a call offer's buttons, are no buttons:
// the scene places them.
struct TouchCheck {
  int buttons = 0;
  std::vector<std::string> faults;
};
TouchCheck checkTouchAreas(const platform::Platform& engine, const GameController& game);

}  // namespace mahjong::screens
