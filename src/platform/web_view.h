#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"

namespace platform {

// The in-game web view that shows the game's own pages (the rules and the yaku list), which
// ship with the game in the assets' "pages" folder. Any other address goes to the system
// browser through the app instead, whether the game asks for it or a link on a page does.
class WebView {
 public:
  struct Options {
    bool transparent = false;
    bool zoom = true;
    std::string userAgent;
    int cornerRadius = 0;
    int forceDarkMode = 0;
  };
  using LoadedCallback = std::function<void(const std::string&)>;
  // One of the game's own pages cannot be shown: its file, as a player finds it, and why.
  using FailedCallback = std::function<void(const std::string& file, const std::string& why)>;

  explicit WebView(App& app) : app_(&app) {}
  virtual ~WebView() = default;
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  // Makes the view ready, hidden, with the callback it calls when a page has loaded.
  virtual void create(const Options& options, LoadedCallback onLoaded) = 0;
  // Margins in screen pixels between the view and the screen's edges.
  virtual void setMargins(int left, int top, int right, int bottom) = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool visible() const = 0;

  // Shows one of the game's own pages ("pages/rules.html", optionally "#anchor") in the view;
  // an http or https address opens in the system browser and leaves the view as it is;
  // anything else is refused. True when the view now loads the page.
  bool load(const std::string& url);
  // The backends call this when a link on a shown page is followed: the same rule as load.
  bool navigate(const std::string& url) { return load(url); }

  // Whether a text names one of the game's own pages: a relative path under "pages/" of
  // letters, digits, '_', '-', '.' and '/', ending in ".html" (an "#anchor" of the same
  // characters may follow), with no ".." step.
  static bool isOwnPage(const std::string& url);

  // The app that opens addresses in the system browser.
  void setApp(App& app) { app_ = &app; }

  // What the view calls when it cannot show a page that load accepted.
  void setFailedCallback(FailedCallback onFailed) { failed_ = std::move(onFailed); }

 protected:
  // Loads the page at this path relative to the assets folder.
  virtual void showPage(const std::string& path) = 0;
  void pageFailed(const std::string& file, const std::string& why) const {
    if (failed_) failed_(file, why);
  }

 private:
  App* app_;
  FailedCallback failed_;
};

// The headless web view: records every call.
class WebViewRecorder : public WebView {
 public:
  using WebView::WebView;

  void create(const Options& opts, LoadedCallback onLoaded) override {
    ++creates;
    options = opts;
    loaded = std::move(onLoaded);
  }
  void setMargins(int l, int t, int r, int b) override {
    left = l;
    top = t;
    right = r;
    bottom = b;
  }
  void setVisible(bool v) override { shown = v; }
  bool visible() const override { return shown; }

  int creates = 0;
  Options options;
  LoadedCallback loaded;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool shown = false;
  std::vector<std::string> pages;
  // When set, every page fails to show, as on a desktop without a browser.
  bool failPages = false;

 protected:
  void showPage(const std::string& path) override {
    pages.push_back(path);
    if (failPages) {
      pageFailed("/game/assets/" + path.substr(0, path.find('#')), "no browser opened it");
    } else if (loaded) {
      loaded(path);
    }
  }
};

}  // namespace platform
