// The result screens' OK, which its touch component calls. The result screens fill it in;
// until then a confirmation does nothing.

#include "state/game_controller.h"

namespace mahjong {

void GameController::Click_button_kakunin() {}

}  // namespace mahjong
