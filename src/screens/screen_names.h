#pragma once

// The names a script uses for the objects a player touches and sees: a field of the
// controller that holds one object ("button_decide") or an entry of a table of objects
// ("title_button[9]", "model[2]"). Cloned objects share their template's scene name, so the
// field names are what tells them apart.

#include <string>
#include <unordered_map>

#include "state/game_controller.h"

namespace mahjong::screens {

// Every bound object of the screens' fields under its field name, and the reverse map.
struct ScreenNames {
  std::unordered_map<std::string, platform::GameObject*> objects;
  std::unordered_map<const platform::GameObject*, std::string> names;
};

ScreenNames screenNames(const GameController& game);

}  // namespace mahjong::screens
