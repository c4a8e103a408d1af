#pragma once

#include <functional>
#include <string>

#include "platform/web/web_platform.h"

namespace platform::web {

// Lets browser tests read the scene: the page's `mahjongTest.object(name)` answers with the
// object's state as JSON (or null when there is no such object), `mahjongTest.list(prefix)`
// with every active object whose name starts so, `mahjongTest.frames()` with
// the number of game frames run and `mahjongTest.drawn()` with the number of those drawn on the
// canvas. It reads only; input goes through the page's real events.
// `mahjongTest.clockRate(n)` runs n game frames on each frame the browser draws, so a
// test can play a long match in a shorter time; `mahjongTest.seed(n)` seeds the random streams
// again, so that the deals from then on are those of a run started with that seed.
void exposeTestHook(WebPlatform& platform);

// The game's own answers for `mahjongTest.game()` (a JSON view of what the player sees) and
// `mahjongTest.find(name)` (one object as the game names it), set by the game once it is up.
struct GameProbe {
  std::function<std::string()> view;
  std::function<std::string(const std::string&)> find;
};
void exposeGameProbe(GameProbe probe);

}  // namespace platform::web
