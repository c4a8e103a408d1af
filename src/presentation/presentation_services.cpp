// Presentation operations the referee calls; still empty.

#include "state/game_controller.h"

namespace mahjong {

void GameController::kyoku_kaisi_prepare() {}
void GameController::tnsp_henkou() {}
void GameController::kaisi_moji1_routine() {}
void GameController::kaisi_moji2_routine() {}
void GameController::kaisi_moji3_routine() {}
void GameController::kaisi_moji4_routine() {}
void GameController::kaisi_moji5_routine() {}
void GameController::ontimer_kaisi_tonkyoku_limit() {}
void GameController::KYOKU_() {}

}  // namespace mahjong
