// The application services the screens use, through the platform.

#include "platform/platform.h"
#include "screens/publisher_settings.h"
#include "state/game_controller.h"

namespace mahjong {

void GameController::quitApplication() {
  engine.app().quit();
}

// With no address set, this logs a line and never asks the platform; a refused address is logged
// as an error. The caller gets no result either way.
void GameController::openStorePage() {
  const std::string& url = publisher::storePageUrl();
  if (url.empty()) {
    engine.log.write("screens: no store page address is set");
    return;
  }
  if (!engine.app().openUrl(url)) engine.log.error("screens: store page refused: " + url);
}

void GameController::setGamePageVisible(bool visible) {
  engine.webView().setVisible(visible);
}

// A page the web view refuses only leaves an error in the log.
void GameController::loadGamePage(const std::string& page) {
  if (!engine.webView().load(page)) engine.log.error("screens: page refused: " + page);
}

}  // namespace mahjong
