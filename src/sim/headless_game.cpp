#include "sim/headless_game.h"

#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "client/touch_components.h"
#include "presentation/camera_components.h"
#include "presentation/camera_pivot.h"
#include "presentation/sound_components.h"
#include "startup/listeners.h"
#include "state/bootstrap.h"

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

// Whether a stream stands where a fresh one seeded with `seed` starts.
bool freshStream(const platform::RandomStream& stream, std::uint64_t seed) {
  platform::RandomStream a = stream;
  platform::RandomStream b(seed);
  for (int k = 0; k < 4; ++k) {
    if (a.next() != b.next()) return false;
  }
  return true;
}

// What the web view recorder recorded (the recorder itself is not copied: it is bound to the
// platform's app).
void copyRecord(const platform::WebViewRecorder& from, platform::WebViewRecorder& to) {
  to.creates = from.creates;
  to.options = from.options;
  to.loaded = from.loaded;
  to.left = from.left;
  to.top = from.top;
  to.right = from.right;
  to.bottom = from.bottom;
  to.shown = from.shown;
  to.pages = from.pages;
}

template <class T>
bool exactly(const auto& object) {
  return typeid(object) == typeid(T);
}

}  // namespace

// Everything restart puts back. Each game component is kept as a copy of its own type with
// the way to put it back; the components that hold nothing that play changes are left be.
struct HeadlessGame::Kept {
  platform::SceneState scene;
  std::vector<std::function<void()>> components;
  std::vector<std::shared_ptr<void>> copies;
  platform::Routines routines;
  platform::Frame frame;
  platform::Log log;
  platform::SpriteLibrary sprites;
  platform::MemoryStore store;
  platform::RecordingAudio audio;
  std::optional<platform::ScriptedHttp> http;
  std::vector<platform::Ads::AdState> ads;
  platform::ScriptedAds::Script adScript;
  platform::AppRecorder app;
  platform::WebViewRecorder webView;
  // What the game had registered for the whole process.
  platform::Camera* backgroundCamera = nullptr;
  GameController* instance = nullptr;
  AudioScript_bgm* bgm = nullptr;
  AudioScript_bgm2* bgm2 = nullptr;
  AudioScript_bgm3* bgm3 = nullptr;
  AudioScript_bgm_reach* bgmReach = nullptr;

  explicit Kept(platform::headless::HeadlessPlatform& e)
      : http(std::in_place, e.routines), webView(e.app()) {}

  // A copy-assignable component: assigned back.
  template <class T>
  void assignable(platform::Behaviour& b) {
    auto& live = static_cast<T&>(b);
    auto copy = std::make_shared<T>(live);
    copies.push_back(copy);
    components.push_back([&live, copy] { live = *copy; });
  }
  // The component as the first of these kinds it is exactly, kept as assignable; false for none.
  template <class... Kinds>
  bool assignableAs(platform::Behaviour& b) {
    return ((exactly<Kinds>(b) && (assignable<Kinds>(b), true)) || ...);
  }
  // A component that binds a reference: rebuilt in its place from the copy.
  template <class T>
  void rebuilt(platform::Behaviour& b) {
    auto& live = static_cast<T&>(b);
    auto copy = std::make_shared<T>(live);
    copies.push_back(copy);
    components.push_back([&live, copy] {
      std::destroy_at(&live);
      std::construct_at(&live, *copy);
    });
  }
  // Every component of the object, or false for one of a kind not known here.
  bool keep(platform::Behaviour& b) {
    if (exactly<GameController>(b)) {
      auto& game = static_cast<GameController&>(b);
      std::shared_ptr<GameController> copy = game.saveState();
      copies.push_back(copy);
      std::shared_ptr<startup::ListenerRecord> record = game.listenerRecord;
      std::optional<startup::ListenerRecord> recordCopy;
      if (record) recordCopy = *record;
      components.push_back([&game, copy, record, recordCopy] {
        game.restoreState(*copy);
        if (record) *record = *recordCopy;
      });
      return true;
    }
    if (assignableAs<JyanTakuScript, mgfirstscript, mghomsgscript, mgnkmsgscript, mgnkclmsgscript,
                     mgoumsgscript, Camera_Pivot, center_script, HandTileTouch, ButtonTouch>(b)) {
      return true;
    }
    if (exactly<AudioScript>(b)) {
      rebuilt<AudioScript>(b);
      return true;
    }
    // The music components keep only their own object's audio source, taken when they start;
    // the camera fitting and the bootstrap keep nothing.
    return exactly<AudioScript_bgm>(b) || exactly<AudioScript_bgm2>(b) ||
           exactly<AudioScript_bgm3>(b) || exactly<AudioScript_bgm_reach>(b) ||
           exactly<CameraScript>(b) || exactly<Bootstrap>(b);
  }
};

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
      game(*controllerObject.getComponent<GameController>()),
      seed_(seed) {
  if (boot.game != nullptr) return;  // the start-up has woken and bound it
  game.Awake();
  game.BindHandovers();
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

bool HeadlessGame::keepBootedState() {
  kept_.reset();
  // Parts that are put back by reseeding or by a fresh object must stand as fresh ones do.
  if (!freshStream(engine.wallRandom, seed_ * 3 + 1) ||
      !freshStream(engine.aiRandom, seed_ * 3 + 2) ||
      !freshStream(engine.displayRandom, seed_ * 3 + 3) || engine.input.touchCount() != 0 ||
      engine.mainThread.pending() != 0) {
    return false;
  }
  auto* http = dynamic_cast<platform::ScriptedHttp*>(&engine.http());
  auto* ads = dynamic_cast<platform::ScriptedAds*>(&engine.ads());
  auto* app = dynamic_cast<platform::AppRecorder*>(&engine.app());
  auto* webView = dynamic_cast<platform::WebViewRecorder*>(&engine.webView());
  if (http == nullptr || !exactly<platform::ScriptedHttp>(*http) || ads == nullptr ||
      !exactly<platform::ScriptedAds>(*ads) || app == nullptr ||
      !exactly<platform::AppRecorder>(*app) || webView == nullptr ||
      !exactly<platform::WebViewRecorder>(*webView) ||
      !exactly<platform::RecordingAudio>(engine.audio()) ||
      !exactly<platform::MemoryStore>(engine.store())) {
    return false;
  }
  auto kept = std::make_unique<Kept>(engine);
  for (std::size_t i = 0; i < engine.scene.size(); ++i) {
    for (const auto& b : engine.scene.at(i).behaviours()) {
      if (!kept->keep(*b)) return false;
    }
  }
  kept->scene = engine.scene.save();
  kept->routines = engine.routines;
  kept->frame = engine.frame;
  kept->log = engine.log;
  kept->sprites = engine.sprites;
  kept->store = engine.memoryStore();
  kept->audio = engine.audioRecorder();
  kept->http.emplace(*http);
  kept->ads = ads->saveAds();
  kept->adScript = ads->saveScript();
  kept->app = *app;
  copyRecord(*webView, kept->webView);
  kept->backgroundCamera = GameController::_backgroundCamera;
  kept->instance = GameController::instance_GameController;
  kept->bgm = AudioScript_bgm::instance;
  kept->bgm2 = AudioScript_bgm2::instance;
  kept->bgm3 = AudioScript_bgm3::instance;
  kept->bgmReach = AudioScript_bgm_reach::instance;
  kept_ = std::move(kept);
  return true;
}

bool HeadlessGame::restart(std::uint64_t seed) {
  if (kept_ == nullptr) return false;
  Kept& kept = *kept_;
  auto& ads = static_cast<platform::ScriptedAds&>(engine.ads());
  if (!ads.restoreAds(kept.ads)) return false;
  ads.restoreScript(kept.adScript);
  engine.scene.restore(kept.scene);
  for (const auto& restore : kept.components) restore();
  engine.routines = kept.routines;
  engine.frame = kept.frame;
  engine.log = kept.log;
  engine.sprites = kept.sprites;
  engine.memoryStore() = kept.store;
  engine.audioRecorder() = kept.audio;
  auto& http = static_cast<platform::ScriptedHttp&>(engine.http());
  std::destroy_at(&http);
  std::construct_at(&http, *kept.http);
  static_cast<platform::AppRecorder&>(engine.app()) = kept.app;
  copyRecord(kept.webView, static_cast<platform::WebViewRecorder&>(engine.webView()));
  std::destroy_at(&engine.input);
  std::construct_at(&engine.input, engine.scene);
  std::destroy_at(&engine.mainThread);
  std::construct_at(&engine.mainThread);
  GameController::_backgroundCamera = kept.backgroundCamera;
  GameController::instance_GameController = kept.instance;
  AudioScript_bgm::instance = kept.bgm;
  AudioScript_bgm2::instance = kept.bgm2;
  AudioScript_bgm3::instance = kept.bgm3;
  AudioScript_bgm_reach::instance = kept.bgmReach;
  engine.seed(seed);
  seed_ = seed;
  return true;
}

void HeadlessGame::park() {
  if (kept_ == nullptr) return;
  auto let = [](auto*& registered, auto* mine) {
    if (registered == mine) registered = nullptr;
  };
  let(GameController::_backgroundCamera, kept_->backgroundCamera);
  let(GameController::instance_GameController, kept_->instance);
  let(AudioScript_bgm::instance, kept_->bgm);
  let(AudioScript_bgm2::instance, kept_->bgm2);
  let(AudioScript_bgm3::instance, kept_->bgm3);
  let(AudioScript_bgm_reach::instance, kept_->bgmReach);
}

}  // namespace mahjong::sim
