#include "sim/script_runner.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <utility>

#include "platform/input.h"
#include "screens/script_view.h"

namespace mahjong::sim {

namespace {

// How long until-turn waits before it gives up.
constexpr double kTurnWaitSeconds = 600.0;
// How long until-log waits, in real time, before it gives up.
constexpr double kLogWaitSeconds = 120.0;

bool parseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool parseSeconds(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= 0.0 && value <= 86400.0;
}

}  // namespace

ScriptRunner::ScriptRunner(platform::headless::HeadlessPlatform& engine, GameController& game)
    : ScriptRunner(engine, game, [&engine](float seconds) { engine.step(seconds); }) {}

ScriptRunner::ScriptRunner(platform::Platform& engine, GameController& game,
                           std::function<void(float)> stepFrame)
    : engine_(engine), game_(game), driver_(engine, game, std::move(stepFrame)) {
  // The engine calls the controller's frame operation once per frame.
  engine_.frame.setCallback([this](float) { game_.Update(); });
}

platform::GameObject* ScriptRunner::resolve(const std::string& name) const {
  return screens::scriptObject(engine_.scene, game_, name);
}

bool ScriptRunner::step(const std::string& line, std::string& error) {
  // The verb, then the rest of the line (an object's name may hold spaces).
  const auto gap = line.find_first_of(" \t");
  const std::string verb = line.substr(0, gap);
  std::string argument;
  if (gap != std::string::npos) {
    const auto start = line.find_first_not_of(" \t", gap);
    const auto end = line.find_last_not_of(" \t");
    if (start != std::string::npos) argument = line.substr(start, end - start + 1);
  }
  if (verb == "click") {
    if (argument.empty()) {
      error = "click needs an object name";
      return false;
    }
    platform::GameObject* object = resolve(argument);
    if (object == nullptr) {
      error = "no object named " + argument;
      return false;
    }
    if (!platform::Input::takesPointer(*object)) {
      error = argument + " takes no touch now (inactive or its image disabled)";
      return false;
    }
    // A touch at the object's place goes to the top-most image there, as on a screen.
    const platform::Rect area = platform::Input::area(*object);
    if (const platform::GameObject* top = engine_.input.hit({area.x, area.y}); top != object) {
      error = argument + " lies under " + screens::scriptName(game_, *top);
      return false;
    }
    driver_.tapObject(*object);
    return true;
  }
  if (verb == "tap") {
    int slot = 0;
    if (!parseInt(argument, slot) || slot < 1 || slot > 14) {
      error = "tap needs a hand slot from 1 to 14";
      return false;
    }
    if (!driver_.discard(slot)) {
      error = "hand slot " + argument + " takes no touch now";
      return false;
    }
    return true;
  }
  if (verb == "wait") {
    double seconds = 0.0;
    if (!parseSeconds(argument, seconds)) {
      error = "wait needs a number of seconds from 0 to 86400";
      return false;
    }
    driver_.advance(seconds);
    return true;
  }
  if (verb == "until-log") {
    if (argument.empty()) {
      error = "until-log needs a text to look for";
      return false;
    }
    const auto logged = [&] {
      for (const std::string& written : engine_.log.lines()) {
        if (written.find(argument) != std::string::npos) return true;
      }
      return false;
    };
    if (engine_.mainThread.drainUntil(logged, kLogWaitSeconds)) return true;
    error = "no such log line came in " + std::to_string(static_cast<int>(kLogWaitSeconds)) + " s";
    return false;
  }
  if (verb == "until-turn" || verb == "dump") {
    if (!argument.empty()) {
      error = verb + " takes no argument";
      return false;
    }
    if (verb == "dump") return true;
    // A call offer to the human stops the wait: the script answers it first. So does an OK
    // that waits for him (the hand ended, or a notice opened): the turn cannot come before it.
    // Frame by frame: the re-sorts and fades that lead on are paced by frames, not routines.
    const double end = engine_.routines.now() + kTurnWaitSeconds;
    const auto okWaits = [this] { return driver_.resultOkShown() || driver_.noticeOkShown(); };
    while (!driver_.myTurn() && !driver_.callQuestionOpen() && !okWaits() &&
           engine_.routines.now() < end) {
      driver_.advance(1.0 / 60.0);
    }
    if (driver_.myTurn()) return true;
    if (driver_.callQuestionOpen()) {
      error = "a call is offered first:";
      for (const std::string& button : driver_.offered()) error += " " + button;
    } else if (okWaits()) {
      error =
          "an OK waits for the player first (screen " + std::to_string(game_.SCREEN_PROCESS) + ")";
    } else {
      error = "the human's turn did not come (screen " + std::to_string(game_.SCREEN_PROCESS) + ")";
    }
    return false;
  }
  error = "unknown action '" + verb + "'";
  return false;
}

int ScriptRunner::run(std::istream& script, std::ostream& out, std::ostream& err, bool keepGoing) {
  std::string line;
  int number = 0;
  int result = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string error;
    if (!step(line.substr(first), error)) {
      err << "line " << number << ": " << line.substr(first) << ": " << error << "\n";
      if (!keepGoing) return 1;
      result = 1;
    }
    out << view() << "\n";
  }
  return result;
}

std::string ScriptRunner::view() const {
  return screens::scriptView(engine_, game_);
}

}  // namespace mahjong::sim
