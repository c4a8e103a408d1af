// Operations the result screens and the global reset call whose own subsystems (the table
// drawing, the notices, the rank mode, gold and the challenge series) define them. Until they do,
// these empty weak bodies stand in: the subsystem's own definition replaces them at link time.

#include "state/game_controller.h"

namespace mahjong {

[[gnu::weak]] void GameController::falsen_tehai() {}
[[gnu::weak]] void GameController::kyoku_kesi() {}

}  // namespace mahjong
