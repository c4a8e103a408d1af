// The application services the screens use, through the platform.

#include "state/game_controller.h"

namespace mahjong {

void GameController::quitApplication() {
  engine.log.write("screens: quit");
}

void GameController::openStorePage() {
  engine.log.write("screens: store page");
}

void GameController::setGamePageVisible(bool visible) {
  engine.log.write(std::string("screens: web view ") + (visible ? "shown" : "hidden"));
}

void GameController::loadGamePage(const std::string& page) {
  engine.log.write("screens: web view loads " + page);
}

}  // namespace mahjong
