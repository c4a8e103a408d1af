// The pause menu of the right-hand button: shown during a match and on the opponent screen.

#include "screens/screens_internal.h"

namespace mahjong {

using screens::at;
using screens::hide;
using screens::hideRange;
using screens::placeShow;
using screens::shown;

void GameController::Click_right_button(int /*k*/) {
  if (SCREEN_PROCESS == SCREEN_OSIRASE0 || SCREEN_PROCESS == SCREEN_SASIUMASEN_JYOUKEN) return;
  // A notice waiting for its answer keeps the menu closed (and, once open, the menu stays
  // until the question it opened is answered).
  if (shown(osirase_back)) return;
  if (!cyudan_flag) {
    SCREEN_OVER = SCREEN_RIGHT_BUTTON_PUSHED;
    cyudan_flag = true;
    cyudan_button_hyouji();
  } else {
    cyudan_flag = false;
    SCREEN_OVER = SCREEN_NORMAL;
    hide(cyudan_back);
    hideRange(button_config, 0, 4);
  }
}

void GameController::closePauseMenu() {
  if (!cyudan_flag) return;
  cyudan_flag = false;
  SCREEN_OVER = SCREEN_NORMAL;
  hide(cyudan_back);
  hideRange(button_config, 0, 4);
}

void GameController::cyudan_button_hyouji() {
  alfa = alfhagen;
  screens::tint(cyudan_back, {0.0f, 0.0f, 0.0f, alfhagen});
  placeShow(cyudan_back, 0.0f, 0.0f);
  for (int i = 0; i <= 4; ++i) {
    placeShow(at(button_config, i), 0.0f, 224.0f - 133.0f * static_cast<float>(i));
  }
  // The menu covers the table, the action buttons offered before it opened included.
  for (platform::GameObject* o :
       {cyudan_back, at(button_config, 0), at(button_config, 1), at(button_config, 2),
        at(button_config, 3), at(button_config, 4)}) {
    if (o != nullptr) o->setAsLastSibling();
  }
}

void GameController::Click_button_yohaku(int /*kind*/) {}

}  // namespace mahjong
