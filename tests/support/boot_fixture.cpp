/*
 * Puts the screen size and saved settings into the headless engine, then boots the scene on it. A
 * missing controller or object becomes an exception, so a test stops with a message instead of
 * using a null pointer.
 */
#include "support/boot_fixture.h"

#include <stdexcept>

namespace mahjong::testing {

namespace {

startup::Boot bootWith(platform::headless::HeadlessPlatform& engine, const BootSettings& s) {
  auto& app = static_cast<platform::AppRecorder&>(engine.app());
  app.width = s.screenWidth;
  app.height = s.screenHeight;
  for (const auto& [key, value] : s.saved) engine.memoryStore().set(key, value);
  startup::BootOptions options;
  options.sceneDir = s.sceneDir;
  options.tocyu = s.tocyu;
  options.finalBranch = s.finalBranch;
  return startup::bootHeadless(engine, options);
}

GameController& controllerOf(const startup::Boot& boot) {
  if (boot.game == nullptr) throw std::runtime_error("the scene has no GameController");
  return *boot.game;
}

}  // namespace

// Members initialise in their declared order, and each needs the one before it: keep engine, boot,
// game in that order in the class.
BootedGame::BootedGame(const BootSettings& settings)
    : engine(settings.seed), boot(bootWith(engine, settings)), game(controllerOf(boot)) {}

BootedGame::~BootedGame() {
  // Class-wide references into this scene go with it.
  GameController::_backgroundCamera = nullptr;
}

platform::GameObject& BootedGame::object(const std::string& name) {
  platform::GameObject* o = engine.scene.find(name);
  if (o == nullptr) throw std::runtime_error("no object \"" + name + "\"");
  return *o;
}

}  // namespace mahjong::testing
