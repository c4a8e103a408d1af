#pragma once

// The game booted headless from the authored scene, for the screens' tests. Objects are named
// as the script runner names them: a field of the controller ("button_decide") or an entry of
// a table of objects, written "title_button[9]" or, shorter, "title_button9".

#include <string>

#include "support/boot_fixture.h"

namespace mahjong::testing {

class ScreensFixture : public ::testing::Test {
 protected:
  ScreensFixture();

  // The object of that name, or nullptr.
  platform::GameObject* find(const std::string& name) const;
  // A click on the object, refused as a touch is (inactive object, disabled image, or another
  // image that takes touches lies over the middle of its touch area).
  bool click(const std::string& name);
  bool visible(const std::string& name) const;
  platform::Vec2 where(const std::string& name) const;
  platform::MemoryStore& store() { return engine.memoryStore(); }
  // Enables the image of the object, as a screen would show it.
  void show(const std::string& name);

  BootedGame booted;
  platform::headless::HeadlessPlatform& engine = booted.engine;
  GameController& game = booted.game;
};

}  // namespace mahjong::testing
