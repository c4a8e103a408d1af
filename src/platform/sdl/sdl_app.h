#pragma once

#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/web_view.h"

namespace platform::sdl {

class SdlPlatform;

// The desktop application: addresses open in the system browser, quitting ends the frame
// loop, the frame rate paces it, and the screen is the window's drawable.
class SdlApp : public App {
 public:
  explicit SdlApp(SdlPlatform& platform) : platform_(platform) {}
  void quit() override;
  void setTargetFrameRate(int framesPerSecond) override;
  int targetFrameRate() const override;
  int screenWidth() const override;
  int screenHeight() const override;
  // A desktop has no cheap, honest answer; the downloads report their own failures.
  Reachability reachability() const override { return Reachability::ViaLocalArea; }

 protected:
  void openWebAddress(const std::string& url) override;

 private:
  SdlPlatform& platform_;
};

// The desktop's web view: the game's own pages open in the system browser, from the asset
// folder (offscreen, a page is taken as loaded without opening anything); visibility and
// margins are kept for the game to read. A page whose file is missing, or that no browser
// opens (none installed, or one that refuses to run as root), is reported as failed.
class SdlWebView : public WebView {
 public:
  // Hands a file:// address to the system browser; true when it opened (offscreen: logged and
  // taken as opened).
  using Opener = std::function<bool(const std::string& url)>;

  SdlWebView(SdlPlatform& platform, std::string assetFolder);
  void setOpener(Opener opener) { open_ = std::move(opener); }
  void create(const Options&, LoadedCallback onLoaded) override { loaded_ = std::move(onLoaded); }
  void setMargins(int, int, int, int) override {}
  void setVisible(bool visible) override { visible_ = visible; }
  bool visible() const override { return visible_; }

 protected:
  void showPage(const std::string& path) override;

 private:
  SdlPlatform& platform_;
  std::string assets_;
  LoadedCallback loaded_;
  Opener open_;
  bool visible_ = false;
};

}  // namespace platform::sdl
