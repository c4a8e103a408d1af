#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines.h"

namespace platform {

class Ads;
class GameObject;
class Scene;

enum class AdKind { Interstitial, Rewarded, Banner };

enum class AdEvent { Loaded, FailedToLoad, Opened, FailedToShow, Closed, RewardEarned };

struct AdError {
  int code = 0;
  std::string message;
  std::string text;  // the provider's full description of the error
};

struct AdReward {
  double amount = 1.0;
  std::string type = "reward";
};

// One advertisement object of a provider, made for an ad unit id. The game attaches its
// handlers to `events`; the provider raises them on the main thread, never from inside
// load, show or destroy themselves. A destroyed ad raises nothing more and cannot be
// loaded or shown again; the provider keeps the object alive, so a pointer to it stays
// valid for the provider's whole life.
class Ad {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opened;
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> closed;
    std::function<void(const AdReward&)> rewardEarned;
  };

  Ad(Ads& provider, AdKind kind, std::string unitId)
      : provider_(provider), kind_(kind), unitId_(std::move(unitId)) {}
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  Events events;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  bool isLoaded() const { return loaded_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  bool showing() const { return showing_; }

  // Starts loading with an empty request: later loaded or failed to load, or nothing.
  void load();
  // Puts a loaded ad on screen: later opened ... closed, or failed to show. Showing an ad
  // that is not loaded fails to show.
  void show();
  void destroy();

 private:
  friend class Ads;
  Ads& provider_;
  AdKind kind_;
  std::string unitId_;
  bool loaded_ = false;
  bool loading_ = false;
  bool showing_ = false;
  bool destroyed_ = false;
};

class InterstitialAd : public Ad {
 public:
  using Ad::Ad;
};
class RewardedAd : public Ad {
 public:
  using Ad::Ad;
};
// A banner view of the standard size at the bottom of the screen.
class BannerView : public Ad {
 public:
  using Ad::Ad;
};

// An advertising provider: makes ad objects and raises their events on the main thread.
class Ads {
 public:
  explicit Ads(Routines& routines) : routines_(routines) {}
  virtual ~Ads() = default;
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;

  InterstitialAd* createInterstitial(const std::string& unitId);
  RewardedAd* createRewarded(const std::string& unitId);
  BannerView* createBanner(const std::string& unitId);
  // The provider's published test unit of each kind, for development and test builds.
  virtual std::string testUnitId(AdKind kind) const = 0;

  // Raises `event` on `ad` after `delaySeconds` on the main thread (through the timed
  // routines). Dropped when the ad has been destroyed by then. Keeps the ad's loaded and
  // showing state in step: loaded sets it loaded, a failed load clears it, opened and a
  // failed show use it up, closed ends the showing.
  void raise(Ad& ad, AdEvent event, double delaySeconds = 0.0, AdError error = {},
             AdReward reward = {});

  const std::vector<std::unique_ptr<Ad>>& created() const { return ads_; }

  // One made ad as it stands: its handlers and its loaded, loading, showing and destroyed state.
  struct AdState {
    Ad* ad = nullptr;
    Ad::Events events;
    bool loaded = false, loading = false, showing = false, destroyed = false;
  };
  // Every ad made so far, as it stands.
  std::vector<AdState> saveAds() const;
  // Puts the saved ads back as they stood and drops the ads made since (the provider and the
  // saved ads are the same; a game put back to that moment never saw the later ones). False,
  // with nothing changed, when the saved ads are not this provider's first ones.
  bool restoreAds(const std::vector<AdState>& saved);

 protected:
  // What the provider does when the game loads or shows an ad (the ad is not destroyed).
  virtual void onLoad(Ad& ad) = 0;
  virtual void onShow(Ad& ad) = 0;
  virtual void onDestroy(Ad& /*ad*/) {}
  Routines& routines() { return routines_; }

 private:
  friend class Ad;
  template <class T>
  T* make(AdKind kind, const std::string& unitId);
  void deliver(Ad& ad, AdEvent event, const AdError& error, const AdReward& reward);

  Routines& routines_;
  std::vector<std::unique_ptr<Ad>> ads_;
};

// Headless provider for tests: every load and every show follows a script, so any event
// sequence can be produced, failures and silence included.
class ScriptedAds : public Ads {
 public:
  // One load: loaded, failed (with its error), or silent (no event at all).
  struct LoadOutcome {
    enum Kind { Loaded, Failed, Silent } kind = Loaded;
    AdError error;
  };
  // One show: the events raised in order, `eventGap` seconds apart.
  using ShowOutcome = std::vector<AdEvent>;

  explicit ScriptedAds(Routines& routines) : Ads(routines) {}

  std::string testUnitId(AdKind kind) const override;

  // Queues outcomes for the next loads and shows of that kind; once a queue is empty the
  // kind's default is used (loads succeed; an interstitial opens and closes, a rewarded ad
  // opens, earns its reward and closes).
  void queueLoads(AdKind kind, std::vector<LoadOutcome> outcomes);
  void queueShows(AdKind kind, std::vector<ShowOutcome> outcomes);
  void setDefaultLoad(AdKind kind, LoadOutcome outcome) { defaultLoad_[kind] = outcome; }
  void setDefaultShow(AdKind kind, ShowOutcome outcome) { defaultShow_[kind] = outcome; }
  double loadDelay = 0.5;
  double eventGap = 1.0;

  // What the game asked of the provider, one line per call: "load interstitial", ...
  const std::vector<std::string>& calls() const { return calls_; }
  int count(const std::string& call) const;

  // The queued outcomes, the defaults, the timings and the calls so far, to be put back later.
  struct Script {
    std::map<AdKind, std::deque<LoadOutcome>> loads;
    std::map<AdKind, std::deque<ShowOutcome>> shows;
    std::map<AdKind, LoadOutcome> defaultLoad;
    std::map<AdKind, ShowOutcome> defaultShow;
    double loadDelay = 0.5, eventGap = 1.0;
    std::vector<std::string> calls;
  };
  Script saveScript() const;
  void restoreScript(const Script& script);

 protected:
  void onLoad(Ad& ad) override;
  void onShow(Ad& ad) override;
  void onDestroy(Ad& ad) override;

 private:
  std::map<AdKind, std::deque<LoadOutcome>> loads_;
  std::map<AdKind, std::deque<ShowOutcome>> shows_;
  std::map<AdKind, LoadOutcome> defaultLoad_;
  std::map<AdKind, ShowOutcome> defaultShow_;
  std::vector<std::string> calls_;
};

const char* adKindName(AdKind kind);

}  // namespace platform
