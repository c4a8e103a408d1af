#pragma once

#include <string>
#include <vector>

#include "platform/ads.h"

namespace platform {

class GameObject;
class Scene;

// The game's own advertising provider for the desktop and browser builds: no network and
// no outside advertiser. An ad loads at once; showing it lays a full-screen card over the
// game with a tip about the rules or the game and a countdown. The interstitial's close
// button appears when the countdown ends. The rewarded card can be closed at any moment,
// but earns its reward only when it is watched to the end of the countdown.
class CardAds : public Ads {
 public:
  CardAds(Scene& scene, Routines& routines) : Ads(routines), scene_(scene) {}

  std::string testUnitId(AdKind kind) const override;

  double interstitialSeconds = 5.0;
  double rewardedSeconds = 10.0;
  double loadSeconds = 0.2;

  // The card's objects, made on the first show (null before).
  GameObject* card() const { return card_; }
  GameObject* closeButton() const { return close_; }
  const std::string& tip() const;
  const std::string& countdown() const;
  // The tips the cards show, in turn.
  static const std::vector<std::string>& tips();

 protected:
  void onLoad(Ad& ad) override;
  void onShow(Ad& ad) override;
  void onDestroy(Ad& ad) override;

 private:
  void build();
  void tick();
  void close();

  Scene& scene_;
  GameObject* card_ = nullptr;
  GameObject* tip_ = nullptr;
  GameObject* count_ = nullptr;
  GameObject* close_ = nullptr;
  Ad* current_ = nullptr;
  RoutineHandle timer_;
  int secondsLeft_ = 0;
  bool rewarded_ = false;
  std::size_t nextTip_ = 0;
};

}  // namespace platform
