#pragma once

// Scripts of player actions on a headless game, one action a line:
//   click NAME      a click on the object of that name, refused as a touch is when the object
//                   is inactive or its image disabled, or lies under another image that takes
//                   touches at the middle of its touch area; NAME is a field of the controller
//                   ("button_decide"), an entry of a table of objects ("title_button[9]"), or
//                   else the object's name in the scene
//   tap SLOT        a discard gesture on hand slot 1..14 in the current tap style
//   wait SECONDS    the virtual clock runs that long
//   until-turn      the clock runs until the human may discard (refused when a call offer or
//                   an OK that waits for him comes first)
//   until-log TEXT  the clock stands still until a log line holds TEXT: what other threads
//                   hand to the game (a download's answer) is taken in as it comes, for up to
//                   two minutes of real time (an answer on the game's own clock, as the
//                   headless platform's scripted downloads give, needs a wait instead)
//   dump            nothing; only the view is printed
// Blank lines and lines starting with '#' are skipped. After each action one JSON line tells
// what the player sees: the screen ids and every enabled image and text with its place,
// named as NAME above.

#include <functional>
#include <iosfwd>
#include <string>

#include "sim/seat1_driver.h"

namespace mahjong::sim {

class ScriptRunner {
 public:
  ScriptRunner(platform::headless::HeadlessPlatform& engine, GameController& game);
  // The same on any platform; `stepFrame` runs one frame of the given length there.
  ScriptRunner(platform::Platform& engine, GameController& game,
               std::function<void(float)> stepFrame);

  // Runs one action; false with `error` saying why it cannot be done.
  bool step(const std::string& line, std::string& error);
  // Runs a whole script, printing the view after each action to `out`. Stops at the first
  // action that cannot be done, naming it and its line on `err`, and returns 1; 0 when every
  // action was done. With `keepGoing` a refused action is named on `err` and the script goes
  // on (a random walk's script replays so); it still returns 1 when one was refused.
  int run(std::istream& script, std::ostream& out, std::ostream& err, bool keepGoing = false);
  // What the player sees now, as one JSON object.
  std::string view() const;

  Seat1Driver& driver() { return driver_; }

 private:
  platform::GameObject* resolve(const std::string& name) const;

  platform::Platform& engine_;
  GameController& game_;
  Seat1Driver driver_;
};

}  // namespace mahjong::sim
