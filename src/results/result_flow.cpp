// The road from a hand's end to the next hand or, after the last hand, through the final
// ranking back to the title: the result backdrop, the common OK of the result screens, the
// two stages of the score panel, the interstitial's one moment per match and the hand-over to
// the host's next-hand routine.

#include "presentation/draw_order.h"
#include "results/results_internal.h"
#include "state/table_model.h"
#include "state/timed_routine.h"

namespace mahjong {

using results::at;
using results::hide;
using results::hideEvery;
using results::hideRange;
using results::hideRows;

void GameController::ontimer_kyoku() {
  startTimedRoutine(engine.routines, timer_kyoku, timer_kyoku_on, RoutineClash::Refuse, 1.1,
                    [this] {
                      stopTimedRoutine(engine.routines, timer_kyoku, timer_kyoku_on);
                      platform::GameObject* backdrop = nullptr;
                      int overlay = 0;
                      const int drawn = JyanTaku->Message_Ryukyoku;
                      // 1..7: a drawn hand (a nagashi mangan, 9, shows its yaku screen).
                      if (drawn >= 1 && drawn <= END_DRAWN_OTHER) {
                        backdrop = ryukyoku_back;
                        overlay = 4;
                      } else if (SCREEN_PROCESS == SCREEN_YAKU_PRE) {
                        backdrop = yaku_back;
                        overlay = 3;
                      } else {
                        return;
                      }
                      if (backdrop) backdrop->setActive(true);
                      const platform::Color c = results::colorOf(backdrop);
                      red = c.r;
                      green = c.g;
                      blue = c.b;
                      alfa = 0.0f;
                      results::setColor(backdrop, {red, green, blue, alfa});
                      results::showAt(backdrop, 0, 0);
                      timer_taikyoku_kaisi_expansion_flag = overlay;
                    });
}

void GameController::ontimer_yaku_kakunin_click() {
  startTimedRoutine(engine.routines, timer_yaku_kakunin_click, timer_yaku_kakunin_click_on,
                    RoutineClash::Refuse, 0.1, [this] {
                      stopTimedRoutine(engine.routines, timer_yaku_kakunin_click,
                                       timer_yaku_kakunin_click_on);
                      SYUSI_HYOUJI(0);
                      ontimer_syusi_done();
                    });
}

void GameController::ontimer_syusi_done() {
  startTimedRoutine(engine.routines, timer_syusi_done, timer_syusi_done_on, RoutineClash::Refuse,
                    0.6, [this] {
                      stopTimedRoutine(engine.routines, timer_syusi_done, timer_syusi_done_on);
                      // The second stage may open the panel's one-time notice, which takes
                      // no answer while the game is paused and would cover the pause menu:
                      // the stage waits for the menu to close.
                      if (cyudan_flag) {
                        ontimer_syusi_done();
                        return;
                      }
                      if (AudioScript* sound = results::effects(*this)) sound->TENBOU_();
                      SYUSI_HYOUJI(1);
                    });
}

void GameController::ontimer_juni_kakunin_click() {
  startTimedRoutine(
      engine.routines, timer_juni_kakunin_click, timer_juni_kakunin_click_on, RoutineClash::Refuse,
      0.1, [this] {
        stopTimedRoutine(engine.routines, timer_juni_kakunin_click, timer_juni_kakunin_click_on);
        // A pause menu opened on the screen being left closes with it: paused on the title,
        // the records' OK and the review request that may open here would take no answer.
        closePauseMenu();
        hide(yaku_back);
        zenbu_kesi();
        TITLEN();
        if (JIDOKUN == 1) tocyukun();
        if (GAME_MODE == MODE_SASIUMASEN) return;
        const bool good = GAME_MODE == MODE_DANKYUISEN
                              ? syoukakun == 1
                              : (JyanTaku->Hancyan_Juni[1] == 1 || JyanTaku->Hancyan_Juni[1] == 2);
        if (good) {
          rule[RULE_GOOD_RESULTS] += 1;
          engine.store().set("rule15", rule[RULE_GOOD_RESULTS]);
          engine.store().save();  // committed at once, like every saved count
        }
        if (rule[RULE_REVIEW_ASKED] == 0 && rule[RULE_GOOD_RESULTS] <= 4 && good) OSIRASE(6);
      });
}

void GameController::Kyoku_kaisin() {
  // An interstitial shown before the final ranking: no hand start follows to bring the sound
  // back, so it comes back here.
  if (HancyanOwari == 1 && koukoku_hyouji) {
    koukoku_hyouji = false;
    engine.audio().resetConfiguration();
  }
  if (HancyanOwari != 1) {
    results::show(at(right_button, 1));
    hide(yaku_back);
    kyoku_kesi();
  }
  Kyoku_kaisikun = true;
  ontimer_syusi_kakunin_click();
}

void GameController::Click_button_kakunin() {
  if (cyudan_flag || SCREEN_PROCESS == SCREEN_KOUKOKU_INTER0) return;
  if (SCREEN_PROCESS == SCREEN_SCORE1 || SCREEN_PROCESS == SCREEN_SCORE2 ||
      SCREEN_PROCESS == SCREEN_SCORE3) {
    if (results::shown(osirase_back)) return;
    if (AudioScript* sound = results::effects(*this)) sound->KON_YES_();
    SCREEN_PROCESS = SCREEN_TITLE;
    hide(button_kakunin);
    hide(button_syoukyo);
    hide(record_back);
    hideRange(record_object, 0, 3);
    hideRange(record_option, 0, 6);
    hideRange(score_object, 1, 29);
    for (int b = 1; b <= 8; ++b) results::show(at(title_button, b));
    results::show(nyumon);
    GOLD_HYOUJI();
    return;
  }
  if (SCREEN_PROCESS == SCREEN_JYUNI) {
    hide(button_kakunin);
    JYUNI_KESI();
    if (GAME_MODE == MODE_DANKYUISEN) {
      if (jyoken_clear != 2) {
        OSIRASE(13);
      } else {
        timer_taikyoku_kaisi_expansion_flag = 8;
        SCREEN_PROCESS = SCREEN_SYOUKAKU_PRE;
        results::setColor(syoukaku_back, {1, 1, 1, 0});
        results::showAt(syoukaku_back, 0, 0);
        // The promotion fades in over the ranking's backdrop, which stays under it.
        drawOver(syoukaku_back, {yaku_back, yaku_back_yusyou});
      }
    } else if (GAME_MODE == MODE_SASIUMASEN) {
      if (JyanTaku->Hancyan_Juni[1] < JyanTaku->Hancyan_Juni[3]) {
        JYUSASIUMASEN_SUCCESS();
      } else {
        JYUSASIUMASEN_FAIL();
      }
    } else {
      TITLE_MODORU_CHAR_KOUKOKU();
    }
    return;
  }
  if (SCREEN_PROCESS == SCREEN_YAKU || SCREEN_PROCESS == SCREEN_RYUKYOKU) {
    jyoken_kesi();
    hide(rule_yaku);
    hide(button_ok);
    results::place(yaku_back, -2000, 0);
    hide(yaku_back);
    results::hideYakuPanel(*this);
    results::hideNamePlates(*this);
    hideRange(model, 1, 36);
    hideRange(model, 101, 106);
    hide(kfan);
    hide(kfu);
    hide(dtensu);
    hideRows(kyoku_tehai, 1, 37, 1, 4);
    hideRange(d_paise, 1, 10);
    hideRange(d_paise1, 1, 10);
    hideRows(d_tehai1, 1, 37, 1, 4);
    hideRows(d_tehai2, 1, 37, 1, 4);
    hideRange(dorahyouji_text, 0, 1);
    hideRows(kyoku_furo_tehai, 1, 37, 1, 4);
    hideRows(kyoku_furo_tehai_right, 1, 37, 1, 4);
    hideRange(kyoku_furo_paise, 1, 8);
    hideRange(kyoku_furo_paise1, 1, 8);
    ontimer_yaku_kakunin_click();
    return;
  }
  if (SCREEN_PROCESS == SCREEN_SYUSI) {
    jyoken_kesi();
    hide(button_ok);
    hideRange(kyoku_taku_button, 0, 1);
    taku_button_kesi(0);
    const bool shown =
        JIDOKUN == 0 && (GAME_MODE == MODE_JIYUTAIKYOKU || GAME_MODE == MODE_DANKYUISEN) &&
        Koukoku_count == n_koukokun[1] &&
        (rule[RULE_LENGTH] == 1 || (rule[RULE_LENGTH] == 0 && k_increment % 2 == 1)) &&
        !admob_FailedToLoad && ShowInterstitialAd();
    if (shown) {
      SCREEN_PROCESS = SCREEN_KOUKOKU_INTER0;
      return;
    }
    Kyoku_kaisin();
  }
}

}  // namespace mahjong
