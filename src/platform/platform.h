#pragma once

#include <cstdint>
#include <memory>

#include "platform/ads.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/routines.h"
#include "platform/scene/scene.h"
#include "platform/store.h"
#include "platform/web_view.h"

namespace platform {

// Everything the game asks of the machine it runs on. The game reaches the
// backend only through this object.
class Platform {
 public:
  explicit Platform(std::unique_ptr<Store> store)
      : store_(std::move(store)),
        audio_(std::make_unique<RecordingAudio>()),
        http_(std::make_unique<OfflineHttp>(mainThread)),
        ads_(makeDefaultAds(scene, routines)),
        app_(std::make_unique<AppRecorder>()),
        webView_(std::make_unique<WebViewRecorder>(*app_)) {}

  Scene scene;
  // Pointer input routed to the scene's images.
  Input input{scene};
  Routines routines;
  Frame frame;
  Log log;
  SpriteLibrary sprites;
  // Separate streams, so that the computer players' choices do not move the wall.
  RandomStream wallRandom;
  RandomStream aiRandom;
  RandomStream displayRandom;

  Store& store() { return *store_; }
  // Replaces the store before the game starts (a store that writes to this platform's log).
  void setStore(std::unique_ptr<Store> store) { store_ = std::move(store); }
  // Sound output; a recorder that plays nothing until a backend sets its own.
  Audio& audio() { return *audio_; }
  void setAudio(std::unique_ptr<Audio> audio) { audio_ = std::move(audio); }
  // Work posted from other threads (downloads) for the main loop, drained once per frame.
  MainThreadQueue mainThread;
  // Text downloads over HTTPS (no network until a backend sets its own).
  Http& http() { return *http_; }
  void setHttp(std::unique_ptr<Http> http) { http_ = std::move(http); }
  // Interstitial and rewarded advertisements (the game's own card provider by default).
  Ads& ads() { return *ads_; }
  void setAds(std::unique_ptr<Ads> ads) { ads_ = std::move(ads); }
  // The application around the game (a recorder until a backend sets its own).
  App& app() { return *app_; }
  void setApp(std::unique_ptr<App> app) {
    app_ = std::move(app);
    webView_->setApp(*app_);
  }
  // The one in-game web view (a recorder until a backend sets its own).
  WebView& webView() { return *webView_; }
  void setWebView(std::unique_ptr<WebView> view) {
    webView_ = std::move(view);
    webView_->setApp(*app_);
  }

  // Seeds the three streams from one number (each stream gets its own sequence).
  void seed(std::uint64_t seed) {
    wallRandom.seed(seed * 3 + 1);
    aiRandom.seed(seed * 3 + 2);
    displayRandom.seed(seed * 3 + 3);
  }

 private:
  static std::unique_ptr<Ads> makeDefaultAds(Scene& scene, Routines& routines);

  std::unique_ptr<Store> store_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<App> app_;
  std::unique_ptr<WebView> webView_;
};

}  // namespace platform
