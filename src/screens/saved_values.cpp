// Saved values that the screens use as indexes or limits. Start-up checks them when it reads
// the store; they are checked again here where they are read, so that a value set by any
// later path (a reward, a debug store, a bad write) can never index out of range.

#include <algorithm>

#include "state/game_controller.h"

namespace mahjong {

namespace {

int clampLogged(GameController& g, int& field, int low, int high, int fallback, const char* name) {
  if (field < low || field > high) {
    g.engine.log.error(std::string("screens: ") + name + " " + std::to_string(field) +
                       " is out of range, using " + std::to_string(fallback));
    field = fallback;
  }
  return field;
}

}  // namespace

int GameController::checkedCharget() {
  if (charget > MODEL_MAX) return clampLogged(*this, charget, 9, MODEL_MAX, MODEL_MAX, "charget");
  return clampLogged(*this, charget, 9, MODEL_MAX, 9, "charget");
}

int GameController::checkedOwnCharacter() {
  const int unlocked = checkedCharget();
  return clampLogged(*this, mycharno, 1, unlocked, 1, "mycharno");
}

int GameController::checkedGold() {
  return clampLogged(*this, goldn, 0, std::max(goldn, 0), 0, "goldn");
}

int GameController::checkedRankLevel() {
  return clampLogged(*this, levelkun, 0, 19, 0, "levelkun");
}

void GameController::saveSetting(const std::string& key, int value) {
  engine.store().set(key, value);
  engine.store().save();
}

}  // namespace mahjong
