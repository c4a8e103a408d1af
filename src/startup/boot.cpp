/*
 * Loads the scene, attaches the scripted components, starts the game controller and hooks its
 * update into the frame loop. Problems are gathered in order from loading, script attachment and
 * the controller's own start, and returned with the lookups made. The controller is added before
 * the other scripts, and its binder is set before Start() runs. Only a missing controller object
 * ends the sequence early.
 */
#include "startup/boot.h"

#include <cstdio>

#include "client/touch_components.h"
#include "platform/assets.h"
#include "presentation/camera_components.h"
#include "presentation/sound_components.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"

namespace mahjong::startup {

std::string defaultSceneDir() {
  return platform::assetsDir() + "/scene";
}

namespace {

// "tehaikun<N>_<M>" gives (N, M).
bool handTileOf(const std::string& name, int& code, int& copy) {
  // Catches a character after the second number. "tehaikun5_2" converts two items and is accepted,
  // while "tehaikun5_2x" converts three and is refused. The outputs may be written even when the
  // result is false.
  char rest = 0;
  return std::sscanf(name.c_str(), "tehaikun%d_%d%c", &code, &copy, &rest) == 2 && code >= 1 &&
         code <= 37 && copy >= 1 && copy <= 4;
}

}  // namespace

// Maps a script's type name to a component and adds it to the object. Returns false if nothing
// could be attached, which boot() turns into a problem entry.
bool attachScript(platform::Platform& platform, platform::GameObject& object,
                  const std::string& type) {
  platform::Scene& scene = platform.scene;
  // Generic, so that the four music component types can share it. Awake() has to come before
  // Start().
  auto music = [&](auto* component) {
    component->Awake();
    component->Start();
  };
  if (type == "JyanTakuScript") {
    object.addComponent<JyanTakuScript>();
  } else if (type == "mgfirstscript") {
    object.addComponent<mgfirstscript>();
  } else if (type == "mghomsgscript") {
    object.addComponent<mghomsgscript>();
  } else if (type == "mgnkmsgscript") {
    object.addComponent<mgnkmsgscript>();
  } else if (type == "mgnkclmsgscript") {
    object.addComponent<mgnkclmsgscript>();
  } else if (type == "mgoumsgscript") {
    object.addComponent<mgoumsgscript>();
  } else if (type == "AudioScript") {
    object.addComponent<AudioScript>(platform.audio()).Start();
  } else if (type == "AudioScript_bgm") {
    music(&object.addComponent<AudioScript_bgm>(platform.audio()));
  } else if (type == "AudioScript_bgm2") {
    music(&object.addComponent<AudioScript_bgm2>(platform.audio()));
  } else if (type == "AudioScript_bgm3") {
    music(&object.addComponent<AudioScript_bgm3>(platform.audio()));
  } else if (type == "AudioScript_bgm_reach") {
    music(&object.addComponent<AudioScript_bgm_reach>(platform.audio()));
  } else if (type == "Camera_Pivot") {
    object.addComponent<Camera_Pivot>();
  } else if (type == "center_script") {
    object.addComponent<center_script>().Start(scene);
  } else if (type == "HandTileTouch") {
    int code = 0;
    int copy = 0;
    // The code and copy come from the object's name, so a HandTileTouch on an object named
    // otherwise is refused before anything is added.
    if (!handTileOf(object.name(), code, copy)) return false;
    object.addComponent<HandTileTouch>(code, copy).Start(scene);
  } else {
    // Types not matched above are offered to the button components; a null result means the type
    // is not known there either.
    return placeButtonTouch(scene, object, type) != nullptr;
  }
  return true;
}

Boot boot(platform::Platform& platform, const BootOptions& options) {
  Boot result;
  platform::Scene& scene = platform.scene;
  result.load =
      platform::loadScene(scene, options.sceneDir.empty() ? defaultSceneDir() : options.sceneDir);
  result.problems = result.load.problems;

  // The controller first: the touch components find it when they start.
  platform::GameObject* controllerObject = scene.find("GameController");
  if (controllerObject == nullptr) {
    result.problems.push_back("missing object \"GameController\"");
    // Nothing can run without the controller, so the result goes back with the load problems and
    // this one, and no frame callback is set.
    return result;
  }
  GameController& game = controllerObject->addComponent<GameController>(platform);
  result.game = &game;
  for (const auto& script : result.load.scripts) {
    // Already added above, so attaching it here again would create a second controller.
    if (script.type == "GameController") continue;
    if (!attachScript(platform, *script.object, script.type)) {
      result.problems.push_back("object \"" + script.object->name() + "\": unknown component \"" +
                                script.type + "\"");
    }
  }
  game.Awake();
  // The options are written after Awake() and before Start(), so Awake() cannot overwrite them and
  // Start() sees them.
  game.tocyu = options.tocyu;
  game.startupFinalBranch = options.finalBranch;
  Binder binder(game, scene);
  // Lets find() report names that occur more than once. The map belongs to result, which exists
  // throughout Start().
  binder.authored = &result.load.nameCounts;
  game.binder = &binder;
  game.Start();
  // From here on the engine runs the controller's per-frame operation once per frame.
  platform.frame.setCallback([&game](float) { game.Update(); });
  // Copied out because the binder is local to this function.
  result.lookups = binder.lookups();
  result.problems.insert(result.problems.end(), game.startupProblems.begin(),
                         game.startupProblems.end());
  return result;
}

Boot bootHeadless(platform::Platform& platform, const BootOptions& options) {
  return boot(platform, options);
}

}  // namespace mahjong::startup
