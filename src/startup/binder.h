#pragma once

// The start-up's scene lookups and the binding rule. Every object the start-up uses is found
// through the binder, which checks that the object exists once in the authored scene and has
// the components its use needs; what is missing is reported by name (logged and kept), and
// the step that needed it skips that object instead of failing.

#include <map>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace mahjong {
class GameController;
}

namespace mahjong::startup {

// Components an object must carry for its use.
enum Need : unsigned {
  kNone = 0,
  kImage = 1u << 0,
  kButton = 1u << 1,
  kText = 1u << 2,
  kRenderer = 1u << 3,
  kCamera = 1u << 4,
  kAudio = 1u << 5,
};

// Departures from the binding rule.
enum Departure : unsigned {
  kRule = 0,
  kImageOn = 1u << 0,        // the image stays as the scene has it
  kNotReparented = 1u << 1,  // stays under its own parent
  kNoScale = 1u << 2,        // keeps the scene's scale
};

// One lookup the start-up made: the name and what its use needs.
struct Lookup {
  std::string name;
  unsigned needs = kNone;
  std::size_t materials = 0;  // least material count of the renderer
  bool tag = false;           // looked up by tag
};

class Binder {
 public:
  Binder(GameController& game, platform::Scene& scene);

  // How many authored objects carry each name; when set, a looked-up name must be unique.
  const std::map<std::string, int>* authored = nullptr;

  // Finds the object by exact name and checks its components; nullptr when it is missing.
  platform::GameObject* find(const std::string& name, unsigned needs = kNone,
                             std::size_t materials = 0);
  platform::GameObject* findWithTag(const std::string& tag);
  // The object "Canvas" (looked up once).
  platform::GameObject* canvas();

  // The binding rule: find, disable the image, re-parent under "Canvas" and scale, as the
  // departures allow. `needs` adds to the image the rule needs.
  platform::GameObject* bind(const std::string& name, float scale, unsigned departures = kRule,
                             unsigned needs = kNone);
  platform::GameObject* bind(const std::string& name, platform::Vec3 scale,
                             unsigned departures = kRule, unsigned needs = kNone);
  // The rule's sub-steps 2 to 4 on an object already found (a clone or a second binding).
  void apply(platform::GameObject* object, platform::Vec3 scale, unsigned departures = kRule);
  void apply(platform::GameObject* object, float scale, unsigned departures = kRule) {
    apply(object, platform::Vec3{scale, scale, scale}, departures);
  }
  // A clone of the object's current state (nullptr for a missing source).
  platform::GameObject* clone(platform::GameObject* source);

  void problem(std::string line);

  const std::vector<Lookup>& lookups() const { return lookups_; }

 private:
  GameController& game_;
  platform::Scene& scene_;
  platform::GameObject* canvas_ = nullptr;
  bool canvasLooked_ = false;
  std::vector<Lookup> lookups_;
};

// The names of numbered objects: "jyouken" + 1, "n (" + 3 + ")".
inline std::string numbered(const std::string& prefix, int n) {
  if (!prefix.empty() && prefix.back() == '(') return prefix + std::to_string(n) + ")";
  return prefix + std::to_string(n);
}

}  // namespace mahjong::startup
