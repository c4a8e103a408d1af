/*
 * Forwards the game's application requests to the SdlPlatform both classes refer to, and hands web
 * addresses and local pages to the system browser, or only logs them when offscreen.
 */
#include "platform/sdl/sdl_app.h"

#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/sdl/sdl_platform.h"

namespace platform::sdl {

// Only raises a flag: the frame in progress finishes, then step returns false and run ends.
void SdlApp::quit() {
  platform_.requestQuit();
}

// Zero or a negative rate becomes 60, so targetFrameRate can differ from what was set here.
void SdlApp::setTargetFrameRate(int framesPerSecond) {
  platform_.setFrameRate(framesPerSecond);
}

int SdlApp::targetFrameRate() const {
  return platform_.frameRate();
}

int SdlApp::screenWidth() const {
  int w = 0, h = 0;
  platform_.drawableSize(w, h);
  return w;
}

int SdlApp::screenHeight() const {
  int w = 0, h = 0;
  platform_.drawableSize(w, h);
  return h;
}

void SdlApp::openWebAddress(const std::string& url) {
  // Only checked web addresses reach here (App::openUrl).
  if (platform_.offscreen()) {
    platform_.log.write("app: offscreen, not opening " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) platform_.log.error("app: cannot open " + url);
}

SdlWebView::SdlWebView(SdlPlatform& platform, std::string assetFolder)
    : WebView(platform.app()),
      platform_(platform),
      assets_(std::move(assetFolder)),
      open_([&platform](const std::string& url) {
        if (!platform.offscreen()) return SDL_OpenURL(url.c_str()) == 0;
        platform.log.write("web view: offscreen, not opening " + url);
        return true;
      }) {}

void SdlWebView::showPage(const std::string& path) {
  // `path` is one of the game's own pages, checked by WebView::load.
  std::error_code ec;
  // A fragment is no part of the file name, so it is cut off for the check and put back in the
  // address: "a.html#b" checks "a.html", then appends "#b". Without '#', find gives npos and the
  // whole path is kept.
  const std::string page = path.substr(0, path.find('#'));
  const std::filesystem::path file = std::filesystem::absolute(assets_ + "/" + page, ec);
  if (ec || !std::filesystem::exists(file, ec)) {
    pageFailed(file.string(), "the file is missing");
    return;
  }
  const std::string url = "file://" + file.string() + path.substr(page.size());
  if (!open_(url)) {
    pageFailed(file.string(), "no browser opened it");
    return;
  }
  // Empty until create supplies a callback.
  if (loaded_) loaded_(url);
}

}  // namespace platform::sdl
