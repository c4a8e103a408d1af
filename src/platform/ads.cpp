/*
 * Carries ad requests to a provider and brings its events back later. Ad guards the calls by its
 * state flags and forwards them to the provider's hooks; the hooks answer through raise, which
 * schedules deliver on the timed routines, and deliver updates the flags before running the game's
 * handler. ScriptedAds answers from queued outcomes first and defaults second, logging each load,
 * show and destroy that reaches it. The ads and the script are saved and restored separately.
 */
#include "platform/ads.h"

#include <utility>

namespace platform {

// These names are part of the call log that count compares exactly and of the scripted test unit
// ids, so changing one changes both.
const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::Banner:
      return "banner";
  }
  return "?";
}

void Ad::load() {
  if (destroyed_) return;
  // An ad loaded earlier stops being showable until the new request delivers Loaded.
  loaded_ = false;
  loading_ = true;
  provider_.onLoad(*this);
}

void Ad::show() {
  if (destroyed_ || showing_) return;
  if (!loaded_) {
    provider_.raise(*this, AdEvent::FailedToShow, 0.0,
                    AdError{1, "not loaded", "the ad is not loaded"});
    return;
  }
  // Set before the hook so that a second show is ignored; FailedToShow or Closed clears it again.
  showing_ = true;
  provider_.onShow(*this);
}

void Ad::destroy() {
  if (destroyed_) return;
  // Set before the hook runs, so deliver drops events still waiting as well as any the hook
  // raises.
  destroyed_ = true;
  loaded_ = loading_ = showing_ = false;
  provider_.onDestroy(*this);
}

// ads_ holds owning pointers, so the returned address stays the same when the vector grows.
template <class T>
T* Ads::make(AdKind kind, const std::string& unitId) {
  auto ad = std::make_unique<T>(*this, kind, unitId);
  T* raw = ad.get();
  ads_.push_back(std::move(ad));
  return raw;
}

InterstitialAd* Ads::createInterstitial(const std::string& unitId) {
  return make<InterstitialAd>(AdKind::Interstitial, unitId);
}
RewardedAd* Ads::createRewarded(const std::string& unitId) {
  return make<RewardedAd>(AdKind::Rewarded, unitId);
}
BannerView* Ads::createBanner(const std::string& unitId) {
  return make<BannerView>(AdKind::Banner, unitId);
}

void Ads::raise(Ad& ad, AdEvent event, double delaySeconds, AdError error, AdReward reward) {
  Ad* target = &ad;
  // Delivery happens after this call has returned, so the error and reward are moved into the
  // routine rather than referenced.
  routines_.start(delaySeconds,
                  [this, target, event, error = std::move(error), reward = std::move(reward)] {
                    deliver(*target, event, error, reward);
                  });
}

// Flags change before the handler runs, so a handler may act on the ad at once. A closed handler
// that calls load, for instance, sets loading_, and nothing afterwards overwrites it. Handlers
// left empty are skipped, since calling an empty std::function throws.
void Ads::deliver(Ad& ad, AdEvent event, const AdError& error, const AdReward& reward) {
  if (ad.destroyed_) return;
  switch (event) {
    case AdEvent::Loaded:
      ad.loading_ = false;
      ad.loaded_ = true;
      if (ad.events.loaded) ad.events.loaded();
      break;
    case AdEvent::FailedToLoad:
      ad.loading_ = false;
      ad.loaded_ = false;
      if (ad.events.failedToLoad) ad.events.failedToLoad(error);
      break;
    case AdEvent::Opened:
      ad.loaded_ = false;  // an ad is shown once
      if (ad.events.opened) ad.events.opened();
      break;
    case AdEvent::FailedToShow:
      ad.showing_ = false;
      if (ad.events.failedToShow) ad.events.failedToShow(error);
      break;
    case AdEvent::Closed:
      ad.showing_ = false;
      ad.loaded_ = false;
      if (ad.events.closed) ad.events.closed();
      break;
    case AdEvent::RewardEarned:
      if (ad.events.rewardEarned) ad.events.rewardEarned(reward);
      break;
  }
}

std::vector<Ads::AdState> Ads::saveAds() const {
  std::vector<AdState> saved;
  saved.reserve(ads_.size());
  for (const auto& ad : ads_) {
    saved.push_back(
        {ad.get(), ad->events, ad->loaded_, ad->loading_, ad->showing_, ad->destroyed_});
  }
  return saved;
}

bool Ads::restoreAds(const std::vector<AdState>& saved) {
  // All addresses are compared before anything changes, so a refusal leaves the ads as they were.
  // With two saved and three present, the first two must match and the third is deleted.
  if (ads_.size() < saved.size()) return false;
  for (std::size_t k = 0; k < saved.size(); ++k) {
    if (saved[k].ad != ads_[k].get()) return false;
  }
  ads_.resize(saved.size());
  for (std::size_t k = 0; k < ads_.size(); ++k) {
    Ad& ad = *ads_[k];
    const AdState& kept = saved[k];
    ad.events = kept.events;
    ad.loaded_ = kept.loaded;
    ad.loading_ = kept.loading;
    ad.showing_ = kept.showing;
    ad.destroyed_ = kept.destroyed;
  }
  return true;
}

// ---- The scripted provider ----

ScriptedAds::Script ScriptedAds::saveScript() const {
  // The values fill Script by position, so their order must follow its fields; swapping the two
  // doubles would still compile.
  return {loads_, shows_, defaultLoad_, defaultShow_, loadDelay, eventGap, calls_};
}

void ScriptedAds::restoreScript(const Script& script) {
  loads_ = script.loads;
  shows_ = script.shows;
  defaultLoad_ = script.defaultLoad;
  defaultShow_ = script.defaultShow;
  loadDelay = script.loadDelay;
  eventGap = script.eventGap;
  calls_ = script.calls;
}

std::string ScriptedAds::testUnitId(AdKind kind) const {
  return std::string("scripted-test-") + adKindName(kind);
}

void ScriptedAds::queueLoads(AdKind kind, std::vector<LoadOutcome> outcomes) {
  for (auto& o : outcomes) loads_[kind].push_back(std::move(o));
}

void ScriptedAds::queueShows(AdKind kind, std::vector<ShowOutcome> outcomes) {
  for (auto& o : outcomes) shows_[kind].push_back(std::move(o));
}

int ScriptedAds::count(const std::string& call) const {
  int n = 0;
  for (const auto& c : calls_) n += c == call ? 1 : 0;
  return n;
}

void ScriptedAds::onLoad(Ad& ad) {
  calls_.push_back(std::string("load ") + adKindName(ad.kind()));
  LoadOutcome outcome;
  auto& queue = loads_[ad.kind()];
  if (!queue.empty()) {
    outcome = queue.front();
    queue.pop_front();
  } else if (auto d = defaultLoad_.find(ad.kind()); d != defaultLoad_.end()) {
    outcome = d->second;
  }
  // A silent outcome matches neither branch, so no event comes and the ad stays in its loading
  // state.
  if (outcome.kind == LoadOutcome::Loaded) raise(ad, AdEvent::Loaded, loadDelay);
  if (outcome.kind == LoadOutcome::Failed) {
    AdError error = outcome.error;
    // An empty message replaces the whole error, including any code the script gave.
    if (error.message.empty()) error = AdError{3, "No fill.", "Code: 3, Message: No fill."};
    raise(ad, AdEvent::FailedToLoad, loadDelay, error);
  }
}

void ScriptedAds::onShow(Ad& ad) {
  calls_.push_back(std::string("show ") + adKindName(ad.kind()));
  ShowOutcome outcome;
  auto& queue = shows_[ad.kind()];
  if (!queue.empty()) {
    outcome = queue.front();
    queue.pop_front();
  } else if (auto d = defaultShow_.find(ad.kind()); d != defaultShow_.end()) {
    outcome = d->second;
  } else if (ad.kind() == AdKind::Rewarded) {
    outcome = {AdEvent::Opened, AdEvent::RewardEarned, AdEvent::Closed};
  } else {
    outcome = {AdEvent::Opened, AdEvent::Closed};
  }
  // Delays count from the show call, not from the previous event. With the default gap, a rewarded
  // ad opens at 0, earns at 1 and closes at 2 seconds. An empty outcome raises nothing, and the ad
  // remains showing.
  double at = 0.0;
  for (AdEvent event : outcome) {
    AdError error;
    if (event == AdEvent::FailedToShow) error = AdError{4, "Ad failed to show.", "scripted"};
    raise(ad, event, at, error);
    at += eventGap;
  }
}

void ScriptedAds::onDestroy(Ad& ad) {
  calls_.push_back(std::string("destroy ") + adKindName(ad.kind()));
}

}  // namespace platform
