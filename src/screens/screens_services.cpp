// Screen operations the referee calls; still empty.

#include "state/game_controller.h"

namespace mahjong {

void GameController::JYOKEN_CLEAR_ROUTINE() {}

}  // namespace mahjong
