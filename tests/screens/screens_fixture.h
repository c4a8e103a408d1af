#pragma once

// A headless game with the 2D objects the screens read, bound to the controller's fields and
// with the listeners start-up registers on them, for the screens' tests. Each object of a
// table is named "<field><index>" and starts hidden.

#include <string>

#include "support/game_fixture.h"

namespace mahjong::testing {

class ScreensFixture : public GameFixture {
 protected:
  ScreensFixture();

  // A click on the object, refused as a touch is (inactive object, disabled image).
  bool click(const std::string& name);
  bool visible(const std::string& name) const;
  platform::Vec2 where(const std::string& name) const;
  platform::MemoryStore& store() { return engine.memoryStore(); }
  // Enables the image of the object, as a screen would show it.
  void show(const std::string& name);
};

}  // namespace mahjong::testing
