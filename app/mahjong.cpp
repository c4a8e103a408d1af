// The desktop game: an SDL2 window drawn with OpenGL ES 2, or, with --screenshot, an offscreen
// run that writes one frame as PNG. Built with emscripten, the browser shell: the same game
// on the page's WebGL canvas.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "shell/app_options.h"
#include "startup/boot.h"
#include "state/game_controller.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "platform/web/test_hook.h"
#include "platform/web/web_platform.h"
#include "screens/script_view.h"
#else
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "platform/curl/curl_http.h"
#include "platform/gl/bitmap.h"
#include "platform/headless/headless.h"
#include "platform/sdl/file_store.h"
#include "platform/sdl/sdl_platform.h"
#include "screens/publisher_settings.h"
#include "sim/script_runner.h"
#include "startup/boot.h"
#endif

#ifndef MAHJONG_FONT
#define MAHJONG_FONT ""
#endif

// With --auto nobody sits at the screen: an OK that waits for the player (a one-time notice,
// the yaku and points screen, the drawn hand, the score panel, the ranking) is pressed once it
// has shown for a few seconds, long enough to be seen and caught by a screenshot. The offer of
// an advertisement for new opponents is declined.
class AutoAnswer {
 public:
  static constexpr float kShownSeconds = 3.0f;

  explicit AutoAnswer(mahjong::GameController& game) : game_(game) {}

  // Called at the start of every frame of `seconds`, before the controller's own operation.
  void frame(platform::Platform& engine, float seconds) {
    platform::GameObject* ok = waitingOk();
    if (ok != shown_) {
      shown_ = ok;
      since_ = 0.0f;
      return;
    }
    if (ok == nullptr) return;
    since_ += seconds;
    if (since_ < kShownSeconds) return;
    engine.log.write("auto: pressed " + ok->name() + " at " +
                     std::to_string(engine.routines.now()) + " s");
    if (engine.input.pressOn(*ok)) engine.input.releaseOn(*ok);
    shown_ = nullptr;
  }

 private:
  platform::GameObject* waitingOk() const {
    for (platform::GameObject* ok :
         {game_.button_kakunin_dialog, game_.button_ok, game_.button_kakunin, game_.button_minai,
          game_.button_kakunin_hikyun_complete}) {
      if (ok != nullptr && ok->activeInHierarchy() && ok->image() != nullptr &&
          ok->image()->enabled) {
        return ok;
      }
    }
    return nullptr;
  }

  mahjong::GameController& game_;
  platform::GameObject* shown_ = nullptr;
  float since_ = 0.0f;
};

// The controller's per-frame operation runs on every frame the backend draws; with `autoPlay`
// after the automatic answers.
static void runEveryFrame(platform::Platform& engine, mahjong::GameController& game,
                          bool autoPlay) {
  if (!autoPlay) {
    engine.frame.setCallback([&game](float) { game.Update(); });
    return;
  }
  engine.frame.setCallback(
      [&game, &engine, answer = std::make_shared<AutoAnswer>(game)](float seconds) {
        answer->frame(engine, seconds);
        game.Update();
      });
}

// Loads the authored scene and runs the start-up to the title; with `autoPlay`, straight into
// a free match that seat 1 plays by the game's automatic play, its OKs pressed for it. Problems
// of the scene data are logged; only a scene without its controller stops the game.
static mahjong::GameController* bootGame(platform::Platform& engine, bool autoPlay) {
  mahjong::startup::BootOptions options;
  options.tocyu = autoPlay ? 1 : 0;
  const mahjong::startup::Boot booted = mahjong::startup::boot(engine, options);
  for (const std::string& problem : booted.problems) engine.log.error("scene: " + problem);
  mahjong::GameController* game = booted.game;
  if (game == nullptr) return nullptr;
  if (autoPlay) {
    game->JIDOKUN = 1;
    game->jidou = 1;
  }
  runEveryFrame(engine, *game, autoPlay);
  return game;
}

#if defined(__EMSCRIPTEN__)

int main() {
  // The start-up's steps show on the page's performance timeline (bench/browser.mjs reads them).
  EM_ASM(performance.mark("mahjong-main"));
  // The page's preloaded files hold the assets; the game lives until the tab closes.
  static platform::web::WebPlatform engine(
      static_cast<std::uint64_t>(emscripten_random() * 4294967295.0) | 1u);
  platform::setAssetsDir("/assets");
  if (!engine.open(platform::assetsDir())) return 1;
  engine.openAudio(platform::assetsDir() + "/sounds");
  EM_ASM(performance.mark("mahjong-opened"));
  mahjong::GameController* game = bootGame(engine, false);
  if (game == nullptr) return 1;
  EM_ASM(performance.mark("mahjong-booted"));
  platform::web::exposeTestHook(engine);
  platform::web::exposeGameProbe({[game] { return mahjong::screens::scriptView(engine, *game); },
                                  [game](const std::string& name) {
                                    return mahjong::screens::scriptObjectView(engine, *game, name);
                                  }});
  engine.run();
  return 0;
}

#else

namespace {

// Opens the script of player actions; false (with the reason on stderr) when it cannot be
// read, a folder included.
bool openScript(const std::string& path, std::ifstream& script) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::fprintf(stderr, "mahjong: cannot read %s: it is a folder\n", path.c_str());
    return false;
  }
  script.open(path);
  if (!script) {
    std::fprintf(stderr, "mahjong: cannot read %s\n", path.c_str());
    return false;
  }
  return true;
}

// The settings file in `folder`, writing what goes wrong with it (a damaged line, a failed
// save) to the engine's log.
void keepStoreIn(platform::Platform& engine, const std::string& folder) {
  engine.setStore(
      std::make_unique<platform::sdl::FileStore>(folder + "/settings.txt", &engine.log));
}

// Where the log goes: with --verbose every line on stderr, else `quiet`; with --log every line
// to the file as well. False (with the reason on stderr) when the file cannot be opened.
bool routeLog(platform::Log& log, const AppOptions& options, platform::Log::Echo quiet) {
  log.setEcho(options.verbose ? platform::Log::Echo::All : quiet);
  if (options.logFile.empty() || log.setFile(options.logFile)) return true;
  std::fprintf(stderr, "mahjong: cannot write %s\n", options.logFile.c_str());
  return false;
}

// The headless game: booted from the authored scene to the title, then driven by the script.
// Exit 0 when every action was done, 1 at the first that could not be, 2 for a bad start.
// With --data the settings file lives in that folder, as the desktop game keeps it; the errors
// about it go to stderr.
int runHeadlessScript(const AppOptions& options) {
  std::ifstream script;
  if (!openScript(options.script, script)) return 2;
  platform::headless::HeadlessPlatform engine(options.seed.value_or(1));
  const bool data = !options.dataFolder.empty();
  if (!routeLog(engine.log, options,
                data ? platform::Log::Echo::Errors : platform::Log::Echo::None)) {
    return 2;
  }
  if (data) keepStoreIn(engine, options.dataFolder);
  mahjong::startup::BootOptions boot;
  if (!options.assets.empty()) boot.sceneDir = options.assets + "/scene";
  const mahjong::startup::Boot booted = mahjong::startup::bootHeadless(engine, boot);
  if (booted.game == nullptr) {
    std::fprintf(stderr, "mahjong: the scene has no GameController\n");
    return 2;
  }
  for (const std::string& problem : booted.problems) {
    std::fprintf(stderr, "mahjong: scene: %s\n", problem.c_str());
  }
  mahjong::sim::ScriptRunner runner(engine, *booted.game);
  return runner.run(script, std::cout, std::cerr, options.keepGoing);
}

// The resident memory of this process (Linux, from /proc/self/status) in MB: all of it, the
// anonymous part (the heaps, the GL driver's buffers, thread stacks) and the part backed by
// files (the code of the game and its libraries, the software GL driver's compiler among them,
// paged in as it is first run). Zero when unknown.
struct Resident {
  double total = 0;
  double anonymous = 0;
  double files = 0;
};
Resident resident() {
  std::ifstream status("/proc/self/status");
  Resident r;
  std::string line;
  while (std::getline(status, line)) {
    const auto kb = [&line](const char* field, double& mb) {
      const std::size_t n = std::char_traits<char>::length(field);
      if (line.compare(0, n, field) == 0) mb = std::strtod(line.c_str() + n, nullptr) / 1024.0;
    };
    kb("VmRSS:", r.total);
    kb("RssAnon:", r.anonymous);
    kb("RssFile:", r.files);
  }
  return r;
}

// Plays `matches` automatic matches offscreen at the fixed frame time, each changed frame drawn
// as the window would draw it, and prints the resident memory at the start and after each. A
// match has ended when the automatic play goes back to choosing the opponents for the next.
int soak(platform::sdl::SdlPlatform& engine, const mahjong::GameController& game, int matches,
         float delta) {
  const auto report = [&engine](const std::string& when) {
    const Resident r = resident();
    std::printf("%s: resident %.1f MB (anonymous %.1f, files %.1f), %llu frames, %llu drawn\n",
                when.c_str(), r.total, r.anonymous, r.files,
                static_cast<unsigned long long>(engine.frame.count()),
                static_cast<unsigned long long>(engine.redraws().drawn()));
    std::fflush(stdout);
  };
  report("start");
  int played = 0;
  int screen = game.SCREEN_PROCESS;
  while (played < matches) {
    if (!engine.step(delta)) return 1;
    if (game.SCREEN_PROCESS != screen) {
      screen = game.SCREEN_PROCESS;
      if (screen == game.SCREEN_MEMBER) report("match " + std::to_string(++played));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!parseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "mahjong: %s\n%s", error.c_str(), appUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", appUsage().c_str());
    return 0;
  }
  if (options.headless && options.script.empty()) {
    std::fprintf(stderr, "mahjong: --headless needs --script\n%s", appUsage().c_str());
    return 2;
  }
  if (options.headless) return runHeadlessScript(options);
  std::ifstream script;
  if (!options.script.empty() && !openScript(options.script, script)) return 2;
  if (options.matches > 0) options.autoPlay = true;
  // A screenshot or a soak runs offscreen, on the fixed frame time.
  const bool offscreen = !options.screenshot.empty() || options.matches > 0;
  if (offscreen) {
    // No display needed and nothing heard.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  const std::uint64_t seed = options.seed.value_or(std::random_device{}() | 1ull);

  // Screenshots leave no settings behind unless given a folder for them.
  std::string dataFolder = options.dataFolder;
  if (dataFolder.empty() && !offscreen) dataFolder = platform::sdl::userDataFolder();
  platform::sdl::SdlPlatform engine(seed, std::make_unique<platform::MemoryStore>());
  if (!routeLog(engine.log, options, platform::Log::Echo::Errors)) return 2;
  if (!dataFolder.empty()) keepStoreIn(engine, dataFolder);
  if (!options.versionUrl.empty()) mahjong::publisher::setVersionFileUrl(options.versionUrl);
  if (!options.adLevelUrl.empty()) mahjong::publisher::setAdLevelFileUrl(options.adLevelUrl);
  if (!options.certificates.empty()) {
    engine.setHttp(std::make_unique<platform::CurlHttp>(engine.mainThread, options.certificates));
  }
  platform::sdl::WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  if (!options.assets.empty()) platform::setAssetsDir(options.assets);
  window.assetFolder = platform::assetsDir();
  window.fallbackFont = MAHJONG_FONT;
  window.hidden = offscreen;
  window.vsync = !offscreen;
  if (!engine.open(window)) return 1;
  engine.openAudio(window.assetFolder + "/sounds");
  mahjong::GameController* game = bootGame(engine, options.autoPlay);
  if (game == nullptr) return 1;

  // The script's actions run first, on the virtual clock and undrawn, as the headless runner
  // runs them; the game then goes on in the window or to the screenshot.
  int scriptResult = 0;
  if (script.is_open()) {
    mahjong::sim::ScriptRunner runner(engine, *game,
                                      [&engine](float seconds) { engine.step(seconds, false); });
    scriptResult = runner.run(script, std::cout, std::cerr, options.keepGoing);
  }
  runEveryFrame(engine, *game, options.autoPlay);
  if (!offscreen) {
    engine.run();
    return scriptResult;
  }
  // A fixed frame time: the same seed gives the same frame.
  const float delta = 1.0f / static_cast<float>(engine.frameRate());
  if (options.matches > 0) return soak(engine, *game, options.matches, delta);
  for (int i = 0; i + 1 < options.frames; ++i) {
    if (!engine.step(delta, false)) break;
  }
  engine.step(delta, false);
  if (!platform::gl::writePng(options.screenshot, engine.capture())) {
    std::fprintf(stderr, "mahjong: cannot write %s\n", options.screenshot.c_str());
    return 1;
  }
  return scriptResult;
}

#endif
