// The scene tool: checks the authored scene against everything the start-up binds, lists its
// object names, or boots it headless to the title and prints the bound scene.
//
//   mahjong-scene --check [--structure]   one line per problem, exit 1 on any
//   mahjong-scene --names                 every object name of the loaded scene
//   mahjong-scene --dump [--tocyu 0|1]    the scene after the start-up (1: at the automatic
//                                         match), as JSON lines
//   mahjong-scene --title-assets FILE     writes the asset files the title draws and plays in
//                                         its first seconds, one a line (the browser's page
//                                         downloads them before the rest)
// Common options: --scene DIR (the authored scene), --assets DIR (the generated assets).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/assets.h"
#include "platform/headless/headless.h"
#include "platform/scene/drawn_assets.h"
#include "platform/scene/scene_loader.h"
#include "shell/numbers.h"
#include "startup/boot.h"
#include "state/game_controller.h"

namespace {

int usage() {
  std::cerr << "usage: mahjong-scene (--check [--structure] | --names | --dump [--tocyu 0|1] |\n"
               "                      --title-assets FILE) [--scene DIR] [--assets DIR]\n";
  return 2;
}

// The files the scene names must exist among the generated assets.
int checkFiles(const platform::SceneLoad& load) {
  namespace fs = std::filesystem;
  int problems = 0;
  auto need = [&](const std::string& folder, const std::string& name, const char* ext) {
    const fs::path file = fs::path(platform::assetsDir()) / folder / (name + ext);
    if (!fs::exists(file)) {
      std::cout << "missing " << folder << " file: " << file.string() << "\n";
      ++problems;
    }
  };
  for (const auto& s : load.sprites) need("sprites", s, ".png");
  for (const auto& m : load.meshes) need("meshes", m, ".obj");
  for (const auto& c : load.clips) {
    const bool music = c.rfind("bgm", 0) == 0;
    need("sounds", c, music ? ".ogg" : ".wav");
  }
  return problems;
}

nlohmann::json describe(const platform::GameObject& o) {
  nlohmann::json j;
  j["name"] = o.name();
  j["parent"] = o.parent() != nullptr ? nlohmann::json(o.parent()->name()) : nlohmann::json();
  j["active"] = o.activeSelf();
  if (const platform::Image* image = o.image()) {
    j["image"] = static_cast<bool>(image->enabled);
    j["at"] = {image->rect.x, image->rect.y};
    j["sprite"] = image->sprite;
  } else {
    j["at"] = {o.localPosition.x, o.localPosition.y, o.localPosition.z};
  }
  j["scale"] = {o.localScale.x, o.localScale.y, o.localScale.z};
  nlohmann::json components = nlohmann::json::array();
  if (o.image() != nullptr) components.push_back("image");
  if (o.text() != nullptr) components.push_back("text");
  if (o.button() != nullptr) components.push_back("button");
  if (o.renderer() != nullptr) components.push_back("renderer");
  if (o.camera() != nullptr) components.push_back("camera");
  if (o.audio() != nullptr) components.push_back("audio");
  j["components"] = components;
  if (o.renderer() != nullptr) {
    j["mesh"] = o.renderer()->mesh;
    j["materials"] = o.renderer()->materials.size();
  }
  if (o.button() != nullptr && o.button()->listenerCount() > 0)
    j["listeners"] = o.button()->listenerLabels();
  return j;
}

// The title's first seconds: every file a frame draws with and every clip played, as files
// under the assets folder that exist there, sorted.
std::set<std::string> titleAssets(platform::headless::HeadlessPlatform& engine) {
  namespace fs = std::filesystem;
  constexpr float kSeconds = 5.0f;
  constexpr float kFrame = 1.0f / 60.0f;
  std::set<std::string> files;
  const auto exists = [](const std::string& file) {
    std::error_code error;
    return fs::is_regular_file(fs::path(platform::assetsDir()) / file, error);
  };
  for (float t = 0.0f; t < kSeconds; t += kFrame) {
    for (const std::string& file : platform::drawnAssets(engine.scene)) {
      if (exists(file)) files.insert(file);
    }
    engine.step(kFrame);
  }
  for (const auto& event : engine.audioRecorder().events()) {
    if (event.kind != platform::RecordingAudio::Kind::Once &&
        event.kind != platform::RecordingAudio::Kind::Loop) {
      continue;
    }
    // As the mixer looks for it: the effect, else the music.
    for (const char* ext : {".wav", ".ogg"}) {
      if (exists("sounds/" + event.clip + ext)) {
        files.insert("sounds/" + event.clip + ext);
        break;
      }
    }
  }
  return files;
}

void dumpTree(const platform::GameObject& o) {
  std::cout << describe(o).dump() << "\n";
  for (const platform::GameObject* child : o.children()) dumpTree(*child);
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode;
  std::string out;
  bool structure = false;
  mahjong::startup::BootOptions options;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg == "--check" || arg == "--names" || arg == "--dump") {
      mode = arg;
    } else if (arg == "--title-assets" && a + 1 < argc) {
      mode = arg;
      out = argv[++a];
    } else if (arg == "--structure") {
      structure = true;
    } else if (arg == "--scene" && a + 1 < argc) {
      options.sceneDir = argv[++a];
    } else if (arg == "--assets" && a + 1 < argc) {
      platform::setAssetsDir(argv[++a]);
    } else if (arg == "--tocyu" && a + 1 < argc) {
      const std::optional<int> tocyu = parseNumber(argv[++a], 0, 1);
      if (!tocyu) {
        std::cerr << "mahjong-scene: bad value for --tocyu: " << argv[a] << " (0 or 1)\n";
        return 2;
      }
      options.tocyu = *tocyu;
    } else {
      return usage();
    }
  }
  if (mode.empty()) return usage();

  platform::headless::HeadlessPlatform engine;
  if (mode == "--names") {
    const auto load = platform::loadScene(engine.scene, options.sceneDir.empty()
                                                            ? mahjong::startup::defaultSceneDir()
                                                            : options.sceneDir);
    for (const auto& problem : load.problems) std::cerr << problem << "\n";
    for (const auto* root : engine.scene.roots()) {
      std::function<void(const platform::GameObject&)> walk = [&](const platform::GameObject& o) {
        std::cout << o.name() << "\n";
        for (const auto* child : o.children()) walk(*child);
      };
      walk(*root);
    }
    return load.ok() ? 0 : 1;
  }

  const mahjong::startup::Boot boot = mahjong::startup::bootHeadless(engine, options);
  if (mode == "--check") {
    for (const auto& problem : boot.problems) std::cout << problem << "\n";
    int problems = static_cast<int>(boot.problems.size());
    if (!structure) problems += checkFiles(boot.load);
    if (problems == 0)
      std::cout << "scene ok: " << engine.scene.size() << " objects after start-up\n";
    return problems == 0 ? 0 : 1;
  }
  for (const auto& problem : boot.problems) std::cerr << problem << "\n";
  if (mode == "--title-assets") {
    if (!boot.ok()) return 1;
    std::ofstream file(out);
    for (const std::string& name : titleAssets(engine)) file << name << "\n";
    file.close();
    if (!file) {
      std::cerr << "mahjong-scene: cannot write " << out << "\n";
      return 1;
    }
    return 0;
  }
  for (const auto* root : engine.scene.roots()) dumpTree(*root);
  return boot.ok() ? 0 : 1;
}
