// Gold and the rewarded advertisement: the gold label on the title, the refill offer when the
// gold is gone, the after-match offer that unlocks the next opponent and gives back the gold
// the match charged, and the rewarded advertisement's life cycle. When no advertisement can be
// shown the reward comes at once; an unlock advertisement closed early, failing to show or
// never closing returns to the title as if the offer had been declined.

#include "screens/modes_internal.h"
#include "state/timed_routine.h"

namespace mahjong {

namespace {

// How long a shown rewarded advertisement may hold the after-match offer.
constexpr double kRewardWatchdog = 90.0;

}  // namespace

void GameController::GOLD_HYOUJI() {
  modes::showAt(gold_moji, gold_x, gold_y);
  if (goldn >= 0 && goldn <= 6) modes::showAt(modes::at(gold_n, goldn), gold_x + 80, gold_y);
}

void GameController::GOLD_KESI() {
  modes::hide(gold_moji);
  modes::hideRange(gold_n, 0, 6);
}

void GameController::Click_button_reward(int kind) {
  if (SCREEN_PROCESS == SCREEN_TITLE) {
    osirase_kesi();
    if (kind == 1 && (admob_reward_FailedToLoad || !ShowRewardAd())) KEIZOKUN_GOLD(0);
  } else if (SCREEN_PROCESS == SCREEN_REWARD) {
    if (kind == 2) {
      MINAI();
      return;
    }
    if (kind != 1) return;
    osirase_kesi();
    SCREEN_PROCESS = SCREEN_REWARD_MIRU;
    if (admob_reward_FailedToLoad || !ShowRewardAd()) KEIZOKUN(0);
  }
}

bool GameController::ShowRewardAd() {
  if (rewardedAd == nullptr || !rewardedAd->isLoaded()) {
    engine.log.write("not loaded");
    return false;
  }
  koukoku_hyouji = true;
  reward_showing = true;
  reward_earned = false;
  rewardedAd->show();
  stopTimedRoutine(engine.routines, timer_reward_watchdog, timer_reward_watchdog_on);
  startTimedRoutine(engine.routines, timer_reward_watchdog, timer_reward_watchdog_on,
                    RoutineClash::Replace, kRewardWatchdog, [this] {
                      timer_reward_watchdog_on = false;
                      engine.log.write("the rewarded advertisement never closed");
                      HandleRewardedAdAdClosed();
                    });
  return true;
}

void GameController::KEIZOKUN_GOLD(int d) {
  goldn = 3;
  modes::commitRule(*this, RULE_GOLD, 3);
  if (d != 0) return;
  GOLD_KESI();
  GOLD_HYOUJI();
  OSIRASE(12);
}

void GameController::KEIZOKUN(int d) {
  if (charget <= 35) {
    charget += 1;
    modes::commitRule(*this, RULE_UNLOCKED, charget);
    // Only the gold this run's last match charged comes back, once.
    goldn += gold_refund;
    gold_refund = 0;
    modes::commitRule(*this, RULE_GOLD, goldn);
  }
  if (d == 0) OSIRASE(9);
}

void GameController::MINAI() {
  modes::sound(*this, &AudioScript::TON_);
  SCREEN_PROCESS = SCREEN_REWARD_MINAI;
  osirase_kesi();
  ontimer_juni_kakunin_click();
}

void GameController::TITLE_MODORU_CHAR_KOUKOKU() {
  // The charge of goldn_ took one gold from m_goldn when there was one to take.
  gold_refund = gold_count > 0 && m_goldn > 0 ? 1 : 0;
  if (charget < 36) {
    SCREEN_PROCESS = SCREEN_REWARD;
    OSIRASE(8);
  } else {
    ontimer_juni_kakunin_click();
  }
}

void GameController::LoadRewardAd() {
  if (is_close_reward && rewardedAd != nullptr) rewardedAd->destroy();
  rewardedAd = engine.ads().createRewarded(modes::adUnit(*this, platform::AdKind::Rewarded));
  auto& ev = rewardedAd->events;
  ev.loaded = [this] { HandleRewardAdLoaded(); };
  ev.failedToLoad = [this](const platform::AdError& e) { HandleRewardAdFailedToLoad(e); };
  ev.opened = [this] { HandleRewardedAdAdOpened(); };
  ev.closed = [this] { HandleRewardedAdAdClosed(); };
  ev.rewardEarned = [this](const platform::AdReward& r) { HandleUserEarnedReward(r); };
  ev.failedToShow = [this](const platform::AdError& e) { HandleRewardedAdFailedToShow(e); };
  rewardedAd->load();
  is_close_reward = false;
}

void GameController::HandleRewardAdLoaded() {
  admob_reward_FailedToLoad = false;
  reward_retry_count = 0;
  engine.log.write("HandleRewardAdLoaded event received with message: ");
}

void GameController::HandleRewardAdFailedToLoad(const platform::AdError& error) {
  admob_reward_FailedToLoad = true;
  engine.log.write("Load error string: " + error.text);
  engine.log.write("code: " + std::to_string(error.code));
  engine.log.write("HandleRewardedAdFailedToLoad event received with message: " + error.message);
  engine.log.write(error.code == 0 || error.code == 2 ? "error" : "error no fill");
  ++reward_retry_count;
  stopTimedRoutine(engine.routines, timer_reward_retry, timer_reward_retry_on);
  startTimedRoutine(engine.routines, timer_reward_retry, timer_reward_retry_on,
                    RoutineClash::Replace, modes::retryDelay(reward_retry_count), [this] {
                      stopTimedRoutine(engine.routines, timer_reward_retry, timer_reward_retry_on);
                      is_close_reward = true;  // the failed object goes
                      LoadRewardAd();
                    });
}

void GameController::HandleRewardedAdAdOpened() {
  engine.log.write("HandleRewardedAdAdOpened event received");
}

namespace {

// The unlock offer's advertisement ended without its reward: back to the title, as declined.
void unlockOfferDeclined(GameController& g) {
  if (g.SCREEN_PROCESS != g.SCREEN_REWARD_MIRU) return;
  g.SCREEN_PROCESS = g.SCREEN_REWARD_MINAI;
  g.osirase_kesi();
  g.ontimer_juni_kakunin_click();
}

}  // namespace

void GameController::HandleRewardedAdFailedToShow(const platform::AdError& error) {
  engine.log.write("HandleRewardedAdFailedToShow event received with message: " + error.message);
  stopTimedRoutine(engine.routines, timer_reward_watchdog, timer_reward_watchdog_on);
  reward_showing = false;
  is_close_reward = true;
  LoadRewardAd();
  unlockOfferDeclined(*this);
}

void GameController::HandleUserEarnedReward(const platform::AdReward& /*reward*/) {
  if (!reward_showing || reward_earned) return;  // only once, and only for a shown ad
  reward_earned = true;
  if (SCREEN_PROCESS == SCREEN_TITLE || SCREEN_PROCESS == SCREEN_MEMBER) {
    KEIZOKUN_GOLD(1);
    GOLD_KESI();
    GOLD_HYOUJI();
    OSIRASE(12);
  } else {
    KEIZOKUN(1);
    OSIRASE(9);
  }
}

void GameController::HandleRewardedAdAdClosed() {
  stopTimedRoutine(engine.routines, timer_reward_watchdog, timer_reward_watchdog_on);
  const bool earned = reward_earned;
  reward_showing = false;
  reward_earned = false;
  is_close_reward = true;
  LoadRewardAd();
  engine.log.write("HandleRewardedAdClosed event received");
  if (!earned) unlockOfferDeclined(*this);
}

void GameController::MINAI_GOLD() {
  SCREEN_PROCESS = SCREEN_TITLE;
  osirase_kesi();
}

void GameController::REWARD_END() {
  ontimer_juni_kakunin_click();
}

}  // namespace mahjong
