#include "sim/script_runner.h"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace mahjong::sim {

namespace {

// How long until-turn waits before it gives up.
constexpr double kTurnWaitSeconds = 600.0;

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

void collect(const platform::GameObject& object, nlohmann::json& images, nlohmann::json& texts) {
  if (!object.activeSelf()) return;
  if (const platform::Image* image = object.image(); image != nullptr && image->enabled) {
    images.push_back({{"name", object.name()}, {"x", image->rect.x}, {"y", image->rect.y}});
  }
  if (const platform::Text* text = object.text(); text != nullptr && text->enabled) {
    const platform::Image* image = object.image();
    texts.push_back({{"name", object.name()},
                     {"text", text->text},
                     {"x", image != nullptr ? image->rect.x : object.localPosition.x},
                     {"y", image != nullptr ? image->rect.y : object.localPosition.y}});
  }
  for (const platform::GameObject* child : object.children()) collect(*child, images, texts);
}

}  // namespace

ScriptRunner::ScriptRunner(platform::headless::HeadlessPlatform& engine, GameController& game)
    : engine_(engine), game_(game), driver_(engine, game) {}

bool ScriptRunner::step(const std::string& line, std::string& error) {
  std::istringstream words(line);
  std::string verb, argument, extra;
  words >> verb >> argument >> extra;
  if (!extra.empty()) {
    error = "too many words";
    return false;
  }
  if (verb == "click") {
    if (argument.empty()) {
      error = "click needs an object name";
      return false;
    }
    if (engine_.scene.find(argument) == nullptr) {
      error = "no object named " + argument;
      return false;
    }
    if (!driver_.click(argument)) {
      error = argument + " takes no touch now (inactive or its image disabled)";
      return false;
    }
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
  if (verb == "until-turn" || verb == "dump") {
    if (!argument.empty()) {
      error = verb + " takes no argument";
      return false;
    }
    if (verb == "dump") return true;
    // A call offer to the human stops the wait: the script answers it first.
    // Frame by frame: the re-sorts and fades that lead on are paced by frames, not routines.
    const double end = engine_.routines.now() + kTurnWaitSeconds;
    while (!driver_.myTurn() && !driver_.callQuestionOpen() && engine_.routines.now() < end) {
      driver_.advance(1.0 / 60.0);
    }
    if (driver_.myTurn()) return true;
    if (driver_.callQuestionOpen()) {
      error = "a call is offered first:";
      for (const std::string& button : driver_.offered()) error += " " + button;
    } else {
      error = "the human's turn did not come (screen " + std::to_string(game_.SCREEN_PROCESS) + ")";
    }
    return false;
  }
  error = "unknown action '" + verb + "'";
  return false;
}

int ScriptRunner::run(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string error;
    if (!step(line.substr(first), error)) {
      err << "line " << number << ": " << line.substr(first) << ": " << error << "\n";
      return 1;
    }
    out << view() << "\n";
  }
  return 0;
}

std::string ScriptRunner::view() const {
  nlohmann::json images = nlohmann::json::array();
  nlohmann::json texts = nlohmann::json::array();
  for (const platform::GameObject* root : engine_.scene.roots()) collect(*root, images, texts);
  const nlohmann::json view = {{"time", engine_.routines.now()},
                               {"screen", game_.SCREEN_PROCESS},
                               {"over", game_.SCREEN_OVER},
                               {"paused", game_.cyudan_flag},
                               {"images", images},
                               {"texts", texts}};
  return view.dump();
}

}  // namespace mahjong::sim
