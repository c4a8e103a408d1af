// The renderer on this machine's GL (software on a machine without a GPU), offscreen:
// the frame time of a full table at 1280 x 720 and the time from start to the first drawn frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/sdl/sdl_platform.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace {

using platform::GameObject;
using platform::Vec3;

std::unique_ptr<platform::sdl::SdlPlatform> openWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto engine =
      std::make_unique<platform::sdl::SdlPlatform>(1, std::make_unique<platform::MemoryStore>());
  engine->log.setEcho(platform::Log::Echo::None);
  platform::sdl::WindowOptions options;
  options.hidden = true;
  options.vsync = false;
  options.assetFolder = platform::assetsDir();
  if (!engine->open(options)) return nullptr;
  return engine;
}

std::shared_ptr<platform::Material> material(const std::string& texture) {
  auto m = std::make_shared<platform::Material>();
  m->texture = texture;
  return m;
}

// Every tile of a four-player table (hands, both rivers' worth of discards, melds, the wall),
// the table and centre parts, and a full canvas of hand tiles, buttons, digits and texts.
void buildFullTable(platform::Scene& scene) {
  GameObject& bg = scene.create("Background Color Camera");
  auto& bgc = bg.addCamera();
  bgc.depth = -99;
  bgc.cullingMask = 0;
  bgc.clearFlags = 2;
  GameObject& pivot = scene.create("CameraPivot");
  pivot.localEulerAngles = Vec3{55, 0, 0};
  GameObject& cam = scene.create("Main Camera", &pivot);
  cam.localPosition = Vec3{0, 0, -12};
  cam.addCamera().clearFlags = 3;
  GameObject& table = scene.create("table");
  table.addRenderer().mesh = "table";
  table.renderer()->materials = {material("table_cloth")};
  for (const char* part : {"center_box", "center_plate", "center_light"}) {
    GameObject& p = scene.create(part);
    p.addRenderer().mesh = part;
  }
  for (int i = 0; i < 136; ++i) {
    GameObject& t = scene.create("pai");
    const int seat = i % 4;
    const int n = i / 4;
    t.localEulerAngles = Vec3{0, 90.0f * seat, 0};
    const float along = -2.7f + 0.34f * static_cast<float>(n % 17);
    const float out = 3.2f + 0.5f * static_cast<float>(n / 17);
    t.localPosition = seat % 2 == 0 ? Vec3{along, 0.95f, seat == 0 ? -out : out}
                                    : Vec3{seat == 1 ? out : -out, 0.95f, along};
    t.localScale = Vec3{1, 1, 1};
    auto& r = t.addRenderer();
    r.mesh = "tile_lying";
    r.materials = {material("tile_back_yellow"), material("tile_" + std::to_string(1 + i % 37)),
                   material("tile_body")};
  }
  GameObject& canvas = scene.create("Canvas");
  for (int i = 0; i < 14; ++i) {
    GameObject& h = scene.create("tehai", &canvas);
    auto& image = h.addImage();
    image.rect = platform::Rect{-520.0f + 72.0f * i, -300, 70, 96};
    image.sprite = "tile_" + std::to_string(1 + i * 2);
  }
  for (int i = 0; i < 60; ++i) {
    GameObject& d = scene.create("digit", &canvas);
    auto& image = d.addImage();
    image.rect = platform::Rect{-600.0f + 20.0f * i, 320, 18, 28};
    image.sprite = "digit_score_" + std::to_string(i % 10);
  }
  for (int i = 0; i < 6; ++i) {
    GameObject& b = scene.create("button", &canvas);
    b.addImage().rect = platform::Rect{300.0f + 60.0f * i, -180, 56, 56};
    GameObject& label = scene.create("label", &b);
    label.localPosition = Vec3{300.0f + 60.0f * i, -180, 0};
    auto& text = label.addText();
    text.text = "ポン";
    text.fontSize = 22;
  }
}

void FullTableFrame(benchmark::State& state) {
  auto engine = openWindow();
  if (!engine) {
    state.SkipWithError("no offscreen GLES2 window");
    return;
  }
  buildFullTable(engine->scene);
  engine->step(1.0f / 60.0f);  // textures and meshes load on the first frame
  for (auto _ : state) {
    engine->step(1.0f / 60.0f);
    // Wait for the frame, as a presented frame would.
    glFinish();
  }
  state.counters["draw_calls"] = engine->renderer().stats().drawCalls;
  state.counters["quads"] = engine->renderer().stats().quads;
  state.counters["batches_built"] = engine->renderer().stats().batchesBuilt;
}
// Every tile of the set on the table, with a canvas of tiles, digits and labels.
BENCHMARK(FullTableFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Boots the real game (scene, art and start-up) into `engine`; with `autoPlay` straight into
// a match that seat 1 plays by itself.
mahjong::GameController* bootGame(platform::sdl::SdlPlatform& engine, bool autoPlay) {
  mahjong::startup::BootOptions options;
  options.tocyu = autoPlay ? 1 : 0;
  const auto booted = mahjong::startup::boot(engine, options);
  if (booted.game == nullptr) return nullptr;
  booted.game->JIDOKUN = autoPlay ? 1 : 0;
  booted.game->jidou = 1;
  engine.frame.setCallback([game = booted.game](float) { game->Update(); });
  return booted.game;
}

// A match in play: after 25 seconds of an automatic match the table holds the walls, hands,
// rivers and the canvas's hand row and panels.
void MatchInPlayFrame(benchmark::State& state) {
  auto engine = openWindow();
  if (!engine || bootGame(*engine, true) == nullptr) {
    state.SkipWithError("no offscreen GLES2 window or no scene");
    return;
  }
  for (int i = 0; i < 1500; ++i) engine->step(1.0f / 60.0f, false);
  engine->step(1.0f / 60.0f);
  for (auto _ : state) {
    engine->step(1.0f / 60.0f);
    glFinish();
  }
  state.counters["draw_calls"] = engine->renderer().stats().drawCalls;
  state.counters["meshes"] = engine->renderer().stats().meshes;
  // 3D batches rebuilt in the last frame: none while nothing on the table moves.
  state.counters["batches_built"] = engine->renderer().stats().batchesBuilt;
}
BENCHMARK(MatchInPlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// From nothing to the first drawn title frame: the window, the GL context, the scene, the
// start-up and the frame's pictures.
void StartToFirstTitleFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto engine = openWindow();
    if (!engine || bootGame(*engine, false) == nullptr) {
      state.SkipWithError("no offscreen GLES2 window or no scene");
      return;
    }
    engine->step(1.0f / 60.0f);
    glFinish();
    state.counters["draw_calls"] = engine->renderer().stats().drawCalls;
    state.counters["meshes"] = engine->renderer().stats().meshes;
    state.counters["quads"] = engine->renderer().stats().quads;
  }
}
BENCHMARK(StartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
