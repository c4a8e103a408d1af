// Table drawing operations that the player client calls. Their drawing is filled in with the
// table presentation; until then they leave the scene as it is, and the client keeps the table
// model (what they will draw from) up to date.

#include "state/game_controller.h"

namespace mahjong {

void GameController::tehai_hyoujikun(int /*dore*/) {}

void GameController::tehai_kesi(int /*dore*/) {}

void GameController::tehai_haipai_hyoujikun(int /*dore*/) {}

void GameController::big_tehai_kesi() {}

void GameController::sutepai_hyouji(int /*dore*/, int /*position*/, int /*k*/, int /*Pkot*/) {}

void GameController::Hyouji_furo(int /*e*/, int /*paisen*/) {}

void GameController::Hyouji_naki(int /*dore*/, int /*e*/) {}

void GameController::YMDORA(int /*kind*/) {}

void GameController::tokuten_hyouji() {}

void GameController::Hyouji_nokori() {}

void GameController::timer_center_light_routine() {}

void GameController::VISUAL_BACK_ROUTINE() {}

void GameController::ontimer_voice() {}

}  // namespace mahjong
