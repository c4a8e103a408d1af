// The interstitial advertisement: kept loaded in the background, shown between hands at most
// once a match (the result flow decides when), and replaced after it closes. A failed load is
// tried again after a growing delay; a shown interstitial that fails to show or never reports
// closed still lets the match go on. The banner path exists but nothing starts it.

#include "screens/modes_internal.h"
#include "screens/publisher_settings.h"
#include "state/timed_routine.h"

namespace mahjong {

namespace {

// How long a shown interstitial may keep the game between hands.
constexpr double kInterstitialWatchdog = 45.0;

}  // namespace

namespace modes {

// The choice is made for each kind separately: a build that gives an interstitial id but no
// rewarded one uses its own id for the first and the test unit for the second.
std::string adUnit(GameController& g, platform::AdKind kind) {
  const std::string& own = kind == platform::AdKind::Interstitial ? publisher::interstitialUnitId()
                           : kind == platform::AdKind::Rewarded   ? publisher::rewardedUnitId()
                                                                  : publisher::bannerUnitId();
  if (g.DEVE_NOW != 0 && !own.empty()) return own;
  return g.engine.ads().testUnitId(kind);
}

// One failure gives 5 s, two 10, three 20, four 40; the fifth reaches 80 in the loop and comes
// back as 60. The loop ends as soon as the delay reaches a minute, so a long run of failures costs
// no more steps. A count of zero or less gives 5 s.
double retryDelay(int failures) {
  double delay = 5.0;
  for (int f = 1; f < failures && delay < 60.0; ++f) delay *= 2.0;
  return delay < 60.0 ? delay : 60.0;
}

}  // namespace modes

// Starts loading a new interstitial and makes it the current one. The retry, the closed and
// failed-to-show handlers and the watchdog all come through here, each setting
// is_close_interstitial first so that the object it has finished with is destroyed.
void GameController::RequestInterstitial() {
  if (is_close_interstitial && interstitial != nullptr) interstitial->destroy();
  interstitial =
      engine.ads().createInterstitial(modes::adUnit(*this, platform::AdKind::Interstitial));
  // The handlers are attached before load(), so that an outcome reported during the call still
  // finds them.
  interstitial->events.loaded = [this] { HandleOnAdLoaded(); };
  interstitial->events.failedToLoad = [this](const platform::AdError& e) {
    HandleOnAdFailedToLoad(e);
  };
  interstitial->events.opened = [this] { HandleOnAdOpened(); };
  interstitial->events.closed = [this] { HandleOnAdClosed(); };
  interstitial->events.failedToShow = [this](const platform::AdError& e) {
    HandleOnAdFailedToShow(e);
  };
  interstitial->load();
  // The flag spoke of the previous object; the one now loading is not finished with.
  is_close_interstitial = false;
}

// Clearing admob_FailedToLoad lets the result flow offer an interstitial again, and clearing the
// count makes the next failure start over at the 5 s delay.
void GameController::HandleOnAdLoaded() {
  admob_FailedToLoad = false;
  interstitial_retry_count = 0;
  engine.log.write("HandleAdLoaded event received");
}

void GameController::HandleOnAdFailedToLoad(const platform::AdError& error) {
  admob_FailedToLoad = true;
  // Counted before the delay is worked out, so the first failure passes 1 and waits 5 s, the third
  // passes 3 and waits 20 s.
  ++interstitial_retry_count;
  const double delay = modes::retryDelay(interstitial_retry_count);
  engine.log.write("interstitial failed to load (" + error.message + "); trying again in " +
                   std::to_string(static_cast<int>(delay)) + " s");
  // One retry at most is pending: a second failure while a timer runs replaces it instead of
  // adding another load.
  stopTimedRoutine(engine.routines, timer_interstitial_retry, timer_interstitial_retry_on);
  startTimedRoutine(engine.routines, timer_interstitial_retry, timer_interstitial_retry_on,
                    RoutineClash::Replace, delay, [this] {
                      // The timer is cleared before the new request. In the other order, a failure
                      // reported during load() would start the next retry and this stop would then
                      // cancel it.
                      stopTimedRoutine(engine.routines, timer_interstitial_retry,
                                       timer_interstitial_retry_on);
                      is_close_interstitial = true;  // the failed object goes
                      RequestInterstitial();
                    });
}

void GameController::HandleOnAdOpened() {
  engine.log.write("HandleAdOpened event received");
}

// An advertisement that could not be shown is treated like a closed one: it is replaced for the
// next match and the game goes on at once, without waiting for the watchdog.
void GameController::HandleOnAdFailedToShow(const platform::AdError& error) {
  engine.log.write("HandleOnAdFailedToShow event received with message: " + error.message);
  is_close_interstitial = true;
  RequestInterstitial();
  koukoku_continue();
}

// The closed object is spent, so its replacement starts loading now and has the whole next match
// to arrive.
void GameController::HandleOnAdClosed() {
  is_close_interstitial = true;
  RequestInterstitial();
  koukoku_continue();
}

// The common way out of the interstitial, reached from the closed event, the failed show and the
// watchdog. Whichever comes first moves the game on; later calls find another screen and return.
void GameController::koukoku_continue() {
  // Stopped before the screen test, so no watchdog stays behind even when the game has already
  // left the advertisement's screen.
  stopTimedRoutine(engine.routines, timer_koukoku_watchdog, timer_koukoku_watchdog_on);
  if (SCREEN_PROCESS != SCREEN_KOUKOKU_INTER0) return;
  // Leave the advertisement's screen first, so that a late closed event cannot deal twice.
  SCREEN_PROCESS = SCREEN_SYUSI_END;
  Kyoku_kaisin();
}

void GameController::HandleOnAdLeavingApplication() {
  engine.log.write("HandleAdLeavingApplication event received");
}

// Returns false with nothing changed when no interstitial is ready, and the caller then carries on
// without one. After true the match waits until koukoku_continue runs.
bool GameController::ShowInterstitialAd() {
  if (interstitial == nullptr || !interstitial->isLoaded()) return false;
  koukoku_hyouji = true;
  interstitial->show();
  stopTimedRoutine(engine.routines, timer_koukoku_watchdog, timer_koukoku_watchdog_on);
  startTimedRoutine(engine.routines, timer_koukoku_watchdog, timer_koukoku_watchdog_on,
                    RoutineClash::Replace, kInterstitialWatchdog, [this] {
                      engine.log.write("the interstitial never closed; the match goes on");
                      is_close_interstitial = true;  // the stuck one goes; a fresh one loads
                      RequestInterstitial();
                      // This also stops the watchdog that is running this step, which clears its
                      // flag for the next interstitial.
                      koukoku_continue();
                    });
  return true;
}

void GameController::DestroyInterstitialAd() {
  if (interstitial != nullptr) interstitial->destroy();
}

// Unlike the interstitial, an existing banner is destroyed on every request, with no flag to mark
// it as finished.
void GameController::RequestBanner() {
  if (bannerView != nullptr) bannerView->destroy();
  bannerView = engine.ads().createBanner(modes::adUnit(*this, platform::AdKind::Banner));
  bannerView->events.loaded = [this] { HandleAdLoaded(); };
  bannerView->events.failedToLoad = [this](const platform::AdError& e) { HandleAdFailedToLoad(e); };
  bannerView->events.opened = [this] { HandleAdOpened(); };
  bannerView->events.closed = [this] { HandleAdClosed(); };
  bannerView->load();
}

void GameController::HandleAdLoaded() {}

// A failed banner load is only logged: no retry is timed, and the flags that hold back the other
// advertisements stay untouched.
void GameController::HandleAdFailedToLoad(const platform::AdError& error) {
  engine.log.write("HandleFailedToReceiveAd event received with message: " + error.message);
}

void GameController::HandleAdOpened() {
  engine.log.write("HandleAdOpened event received");
}

// A closed banner is replaced at once; RequestBanner destroys the old one first.
void GameController::HandleAdClosed() {
  engine.log.write("HandleAdClosed event received");
  RequestBanner();
}

void GameController::HandleAdLeftApplication() {
  engine.log.write("HandleAdLeftApplication event received");
}

}  // namespace mahjong
