#pragma once

#include "platform/platform.h"

namespace platform {
// Advertisement and web-view objects of the platform layer, held by pointer.
class InterstitialAd;
class RewardedAd;
class BannerView;
class WebView;
}  // namespace platform

namespace mahjong {

// The advertisements, the web view and their retry and watchdog state. The screens' ads and
// web checks write them; the result flow reads whether an advertisement may be shown.
struct AdState {
  platform::InterstitialAd* interstitial = nullptr;
  platform::RewardedAd* rewardedAd = nullptr;
  platform::BannerView* bannerView = nullptr;
  platform::WebView* webViewObject = nullptr;
  bool admob_FailedToLoad = false, admob_reward_FailedToLoad = false;
  bool is_close_interstitial = false, is_close_reward = false, koukoku_hyouji = false;
  float koukoku_time = 0.0f;
  // A failed load is tried again after a delay that doubles each time (up to a minute); a
  // shown advertisement that never reports closed is given up on after its watchdog delay.
  int interstitial_retry_count = 0, reward_retry_count = 0;
  platform::RoutineHandle timer_interstitial_retry, timer_reward_retry, timer_koukoku_watchdog,
      timer_reward_watchdog;
  bool timer_interstitial_retry_on = false, timer_reward_retry_on = false,
       timer_koukoku_watchdog_on = false, timer_reward_watchdog_on = false;
  // The gold the last match charged (0 or 1), given back once by the unlock reward.
  int gold_refund = 0;
  // A rewarded advertisement is on screen, and whether it has earned its reward.
  bool reward_showing = false, reward_earned = false;
};

}  // namespace mahjong
