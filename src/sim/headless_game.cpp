#include "sim/headless_game.h"

namespace mahjong::sim {

namespace {

template <class Record>
void bind(platform::Scene& scene, const char* name, Record*& field,
          platform::GameObject*& objectField) {
  platform::GameObject& object = scene.create(name);
  field = &object.addComponent<Record>();
  objectField = &object;
}

// The object that carries the controller: booted from the authored scene, or made here.
platform::GameObject& controllerFor(platform::headless::HeadlessPlatform& engine, SceneKind kind,
                                    startup::Boot& boot) {
  if (kind == SceneKind::Authored) {
    boot = startup::bootHeadless(engine);
    if (platform::GameObject* o = engine.scene.find("GameController");
        o != nullptr && boot.game != nullptr) {
      return *o;
    }
  }
  platform::GameObject& object = engine.scene.create("GameController");
  object.addComponent<GameController>(engine);
  return object;
}

}  // namespace

void bindTableModelAndRecords(platform::Scene& scene, GameController& g) {
  bind(scene, "JyanTaku", g.JyanTaku, g.JyanTakuObject);
  bind(scene, "mgfirst", g.mgfirst, g.mgfirstObject);
  bind(scene, "gfirst", g.gfirst, g.gfirstObject);
  bind(scene, "mgnkmsg", g.mgnkmsg, g.mgnkmsgObject);
  bind(scene, "gnkmsg", g.gnkmsg, g.gnkmsgObject);
  bind(scene, "lpnkmsg", g.lpnkmsg, g.lpnkmsgObject);
  bind(scene, "mgnkclmsg", g.mgnkclmsg, g.mgnkclmsgObject);
  bind(scene, "mpnkclmsg", g.mpnkclmsg, g.mpnkclmsgObject);
  bind(scene, "gnkclmsg", g.gnkclmsg, g.gnkclmsgObject);
  bind(scene, "mgoumsg", g.mgoumsg, g.mgoumsgObject);
  bind(scene, "goumsg", g.goumsg, g.goumsgObject);
  bind(scene, "mghomsg", g.mghomsg, g.mghomsgObject);
  bind(scene, "ghomsg", g.ghomsg, g.ghomsgObject);
  bind(scene, "lphomsg", g.lphomsg, g.lphomsgObject);
  bind(scene, "mgkirumsg", g.mgkirumsg, g.mgkirumsgObject);
  bind(scene, "gkirumsg", g.gkirumsg, g.gkirumsgObject);
  bind(scene, "POhomsg", g.POhomsg, g.POhomsgObject);
}

HeadlessGame::HeadlessGame(std::uint64_t seed, SceneKind kind)
    : engine(seed),
      controllerObject(controllerFor(engine, kind, boot)),
      game(*controllerObject.getComponent<GameController>()) {
  if (boot.game != nullptr) return;  // the start-up has woken and bound it
  game.Awake();
  bindTableModelAndRecords(engine.scene, game);
}

HeadlessGame::~HeadlessGame() {
  // The background camera belongs to this scene, which goes with the harness.
  GameController::_backgroundCamera = nullptr;
}

void HeadlessGame::run(double seconds, float frame) {
  const double end = engine.routines.now() + seconds;
  while (engine.routines.now() + frame <= end + 1e-9) engine.step(frame);
  const double rest = end - engine.routines.now();
  if (rest > 0) engine.step(static_cast<float>(rest));
}

}  // namespace mahjong::sim
