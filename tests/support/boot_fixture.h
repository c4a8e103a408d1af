#pragma once

// A headless game booted from the authored scene: the start-up has run to the title (or, with
// the developer switch, to an automatic match) with every object bound.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/headless/headless.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace mahjong::testing {

struct BootSettings {
  std::uint64_t seed = 1;
  // Saved settings present in the store before the start.
  std::map<std::string, int> saved;
  int screenWidth = 1280;
  int screenHeight = 720;
  int tocyu = 0;
  std::string sceneDir;     // empty: the authored scene
  bool finalBranch = true;  // false: the scene as the bindings leave it, before the title
};

class BootedGame {
 public:
  explicit BootedGame(const BootSettings& settings = {});
  ~BootedGame();
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  platform::headless::HeadlessPlatform engine;
  startup::Boot boot;
  GameController& game;

  platform::AppRecorder& app() { return static_cast<platform::AppRecorder&>(engine.app()); }
  platform::WebViewRecorder& webView() {
    return static_cast<platform::WebViewRecorder&>(engine.webView());
  }
  // The authored object of that name (the first one: clones keep their template's name).
  platform::GameObject& object(const std::string& name);
};

class BootFixture : public ::testing::Test {
 protected:
  BootedGame booted;
  GameController& game = booted.game;
  platform::headless::HeadlessPlatform& engine = booted.engine;
};

}  // namespace mahjong::testing
