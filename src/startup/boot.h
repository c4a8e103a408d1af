#pragma once

// Booting the game on a platform: load the authored scene, attach the game's components that
// the scene names, wake the controller and run the start-up to the title. The headless tools,
// the simulator and the tests all boot through bootHeadless.

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scene/scene_loader.h"
#include "startup/binder.h"

namespace mahjong {
class GameController;
}

namespace mahjong::startup {

struct BootOptions {
  // The folder of the authored scene; empty for the assets folder's "scene".
  std::string sceneDir;
  // The developer switch: start an automatic free match instead of the title. Only the
  // headless tools and the tests set it.
  int tocyu = 0;
  // Whether the start-up ends with its final branch (the title or the automatic match); tests
  // of the bindings alone leave it out, to read the scene as the bindings leave it.
  bool finalBranch = true;
};

struct Boot {
  GameController* game = nullptr;  // owned by the scene object "GameController"
  platform::SceneLoad load;
  // Everything the start-up looked up, in order (names and tags with the components needed).
  std::vector<Lookup> lookups;
  // The scene's problems: data that did not load, unknown components, and what the start-up
  // found missing. Empty for a sound scene.
  std::vector<std::string> problems;
  bool ok() const { return game != nullptr && problems.empty(); }
};

// The folder the authored scene is read from by default.
std::string defaultSceneDir();

// Loads the scene into the platform's (empty) scene, attaches the components it names and
// runs the start-up. Returns what it found; `game` is null only when the scene has no
// "GameController".
Boot boot(platform::Platform& platform, const BootOptions& options = {});
// The same on a headless platform (the entry point of tests, the simulator and the tools).
Boot bootHeadless(platform::Platform& platform, const BootOptions& options = {});

// Attaches one game component by its type name; false for a name the game does not know.
bool attachScript(platform::Platform& platform, platform::GameObject& object,
                  const std::string& type);

}  // namespace mahjong::startup
