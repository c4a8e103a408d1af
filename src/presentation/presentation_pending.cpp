// Operations the presentation starts whose own subsystems (the yaku screen, the statistics
// store, the rank-mode conditions) define them. Until they do, these empty weak bodies stand
// in: the subsystem's own definition replaces them at link time.

#include "state/game_controller.h"

namespace mahjong {

[[gnu::weak]] void GameController::KYOKU_HYOUJI() {}
[[gnu::weak]] void GameController::OPTION_ROUTINE() {}
[[gnu::weak]] void GameController::jyoken_hyouji() {}

}  // namespace mahjong
