// Result-screen operations that the player client calls. The screen flow fills them in; until
// then the end-of-hand reveal ends on the table.

#include "state/game_controller.h"

namespace mahjong {

void GameController::ontimer_kyoku() {}

}  // namespace mahjong
