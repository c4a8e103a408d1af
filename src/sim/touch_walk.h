#pragma once

// Random touches on a headless game, through the script runner and its touch rules: each step
// is one script action, drawn from a seeded stream (never the clock) among what a player could
// do now: a click on an enabled object that acts on a touch and lies on top at its middle, a
// tap on a hand slot, a wait, or `until-turn` on the table; only waits while a full-screen
// advertisement shows. The same seed gives the same walk.
//
// Every seed first sets a tap style on the environment page and picks a table size and a mode
// on the title, so that a run of consecutive seeds covers every mode, both table sizes and
// both tap styles. The walk stops at a dead end: many actions in a row that show the player
// (the clock aside) only views he has seen lately; and at a button whose touch area is too
// small or lies over a neighbour's (screens::checkTouchAreas), after any action.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/random.h"
#include "sim/script_runner.h"

namespace mahjong::sim {

// What one seed plays before its random steps.
struct TouchWalkSetup {
  int tapStyle = 0;  // 0 one tap, 1 two taps
  bool fourPlayers = true;
  int mode = 9;  // the title's mode button, 9..12
};
TouchWalkSetup touchWalkSetup(std::uint64_t seed);
// The script actions that set it up from the title.
std::vector<std::string> setupActions(const TouchWalkSetup& setup);

class TouchWalk {
 public:
  // `runner` plays on a game booted to the title; `seed` steers the choices.
  TouchWalk(ScriptRunner& runner, platform::Platform& engine, GameController& game,
            std::uint64_t seed);

  using ActionHook = std::function<void(const std::string&)>;

  // Plays the set-up actions, then up to `steps` random ones; `onAction` hears every action
  // before it is played. Returns false with `error` at a dead end, at a touch area's fault, or
  // when a set-up action is refused.
  bool run(int steps, int stallLimit, const ActionHook& onAction, std::string& error);
  // The two halves: the set-up from the title, and the random steps from wherever the game is.
  bool setUp(const ActionHook& onAction, std::string& error);
  bool walk(int steps, int stallLimit, const ActionHook& onAction, std::string& error);

  // The next random action for what the player sees now.
  std::string nextAction();

 private:
  // A full-screen advertisement shows: it takes every touch, so the player only waits.
  bool advertisementShows() const;
  // A print of what the player sees, the clock aside: the same print, nothing changed.
  std::uint64_t viewPrint() const;

  ScriptRunner& runner_;
  platform::Platform& engine_;
  GameController& game_;
  std::uint64_t seed_;
  platform::RandomStream random_;
};

}  // namespace mahjong::sim
