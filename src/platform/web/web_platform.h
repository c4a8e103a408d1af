#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/renderer.h"
#include "platform/http.h"
#include "platform/later_assets.h"
#include "platform/platform.h"
#include "platform/scene/redraw.h"
#include "platform/sdl/mixer.h"

namespace platform::web {

// The settings in the page's localStorage, one item per key under a prefix. A value that does
// not read back as an int is no value; storage refused (private mode, quota) keeps the values
// in memory.
class LocalStore : public Store {
 public:
  explicit LocalStore(std::string prefix = "mahjong.");
  bool has(const std::string& key) const override { return values_.count(key) != 0; }
  int get(const std::string& key, int fallback = 0) const override;
  void set(const std::string& key, int value) override { values_[key] = value; }
  void save() override;

 private:
  std::string prefix_;
  std::map<std::string, int> values_;
  std::map<std::string, int> stored_;  // what the page's storage holds, as far as is known
};

// Downloads with the browser's fetch; the answer comes through the main-thread queue.
class FetchHttp : public Http {
 public:
  explicit FetchHttp(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  void get(const HttpRequest& request, Callback done) override;

 private:
  MainThreadQueue& mainThread_;
};

// The browser: a WebGL context on the page's canvas drawn by the GL renderer, touch and
// mouse events routed to the scene, and the browser's animation frames as the frame loop.
class WebPlatform : public Platform {
 public:
  explicit WebPlatform(std::uint64_t seed);
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  // Creates the WebGL context on "#canvas" and hooks the input; false without WebGL.
  bool open(const std::string& assetFolder);
  // Hands control to the browser: one frame per animation frame from now on.
  void run();
  void step(double nowSeconds);

  gl::Renderer& renderer() { return renderer_; }
  // Which animation frames drew the canvas and which left it as unchanged.
  const RedrawCheck& redraws() const { return redraw_; }
  // The sound: the software mixer, heard through the page's audio context, which opens on the first
  // touch or click (the browser starts no sound before one).
  void openAudio(const std::string& soundFolder);
  // Called on the first touch or click: the browser lets sound start only after one.
  void setFirstTouch(std::function<void()> action) { firstTouch_ = std::move(action); }
  void pointer(int kind, int id, double cssX, double cssY);
  void drawableSize(int& width, int& height) const;
  // Stops the frame loop for good (the game was quit); the page offers to start it again.
  void stop();
  // The browser dropped the WebGL context (a phone does when the page goes to the background
  // or runs short of memory): nothing is drawn until it is given back; the game goes on.
  void contextLost();
  // The context is back: every GL object is made again and the next frame is drawn.
  void contextRestored();
  // The page went to the background (another app or tab in front, the screen off) or came
  // back. A hidden page's timers still fire, and a page that sounds is not slowed down: while
  // it is hidden the frame loop stops, and with it the game's clock, and its sound is held.
  void setHidden(bool hidden);
  // Game frames run on each frame the browser draws (1 to 32): the clock runs that much faster.
  void setClockRate(int framesPerDraw);
  // The page has unpacked the assets that come after the title's (see LaterAssets). Until
  // then a frame that needs one of them is not drawn: the game waits, its clock stopped and
  // the canvas showing the frame before, and the touches meanwhile are kept for it.
  // The rest of the assets are in place: the short sounds among them are decoded now, as
  // those of the title were when the sound opened.
  void laterAssetsArrived() {
    later_.arrive();
    if (mixer_ != nullptr) mixer_->decodeShortSounds();
  }
  bool laterAssetsIn() const { return later_.arrived(); }
  // How many times the game has waited for them.
  int waits() const { return waits_; }

 private:
  gl::Renderer renderer_;
  RedrawCheck redraw_;
  // After this many frames in a row with nothing new to draw, the loop runs on a timer at a
  // lower rate rather than on every display frame, sparing the browser its frame work; a drawn
  // frame or a touch brings the display's rate back. The game's clock, its routines and the
  // sound go on at the lower rate.
  static constexpr int kStillFramesBeforeSlowing = 30;
  static constexpr int kStillFrameMilliseconds = 33;
  int stillFrames_ = 0;
  bool everyDisplayFrame_ = true;
  bool contextLost_ = false;
  bool hidden_ = false;
  bool stopped_ = false;  // the game was quit
  void paceFrames(bool everyDisplayFrame);
  double last_ = -1.0;
  int clockRate_ = 1;
  LaterAssets later_;
  bool waiting_ = false;
  bool askedForLater_ = false;
  int waits_ = 0;
  struct KeptPointer {
    int kind;
    int id;
    double cssX;
    double cssY;
  };
  std::vector<KeptPointer> keptPointers_;
  // Starts or ends a wait for the later assets.
  void wait(const std::string& file);
  void resume();
  // Asks the page for the later assets; `now`: the game waits for them.
  void askForLater(bool now);
  std::function<void()> firstTouch_;
  void startOutput();
  void feedOutput();
  sdl::Mixer* mixer_ = nullptr;
  bool output_ = false;  // the page's sound output is open
  std::vector<float> mix_, left_, right_;
  WaitingAudio* audio_ = nullptr;
};

class WebPlatform;

// The browser's application: addresses open in a new tab, quitting stops the frame loop and
// says so on the page (with a button to play again), the screen is the canvas's drawable.
class WebApp : public App {
 public:
  explicit WebApp(WebPlatform& platform) : platform_(platform) {}
  void quit() override;
  void setTargetFrameRate(int framesPerSecond) override;
  int targetFrameRate() const override { return frameRate_; }
  int screenWidth() const override;
  int screenHeight() const override;
  Reachability reachability() const override;

 protected:
  void openWebAddress(const std::string& url) override;

 private:
  WebPlatform& platform_;
  int frameRate_ = 60;
};

// The browser's web view: the game's own pages in a frame over the canvas, inside the margins.
class FrameWebView : public WebView {
 public:
  using WebView::WebView;
  void create(const Options& options, LoadedCallback onLoaded) override;
  void setMargins(int left, int top, int right, int bottom) override;
  void setVisible(bool visible) override;
  bool visible() const override { return visible_; }
  // The page's frame finished loading `url` (called from the page).
  void loaded(const std::string& url);

 protected:
  void showPage(const std::string& path) override;

 private:
  LoadedCallback onLoaded_;
  bool visible_ = false;
};

}  // namespace platform::web
