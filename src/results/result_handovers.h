#pragma once

namespace mahjong {

class GameController;

// What the result screens hand over to the screens around them: the screens' side of leaving a
// result screen, and the notice the score panel may open. Start-up fills it; the results only
// call through it.
struct ResultHandovers {
  // After a result screen's OK: `screen` is the screen left. True while an interstitial holds
  // the next hand.
  bool (GameController::*resultScreenLeft)(int screen) = nullptr;
  // Opens the shared notice box on the notice of that kind.
  void (GameController::*openNotice)(int kind) = nullptr;
};

}  // namespace mahjong
