// The road from a hand's end to the next hand or, after the last hand, to the final ranking:
// the result backdrop, the common OK of the result screens (each hands over to the screens
// once its own screen is put away), the two stages of the score panel and the hand-over to the
// host's next-hand routine.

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

void GameController::autoConfirmResult() {
  if (JIDOKUN == 1 && jidou % 2 != 0) Click_button_kakunin();
}

void GameController::Click_button_kakunin() {
  if (cyudan_flag || SCREEN_PROCESS == SCREEN_KOUKOKU_INTER0) return;
  if (SCREEN_PROCESS == SCREEN_SCORE1 || SCREEN_PROCESS == SCREEN_SCORE2 ||
      SCREEN_PROCESS == SCREEN_SCORE3) {
    if (results::shown(osirase_back)) return;
    if (AudioScript* sound = results::effects(*this)) sound->KON_YES_();
    hide(button_kakunin);
    hide(button_syoukyo);
    hide(record_back);
    hideRange(record_object, 0, 3);
    hideRange(record_option, 0, 6);
    hideRange(score_object, 1, 29);
    results::leaveToScreens(*this, SCREEN_PROCESS);
    return;
  }
  if (SCREEN_PROCESS == SCREEN_JYUNI) {
    hide(button_kakunin);
    JYUNI_KESI();
    results::leaveToScreens(*this, SCREEN_PROCESS);
    return;
  }
  if (SCREEN_PROCESS == SCREEN_YAKU || SCREEN_PROCESS == SCREEN_RYUKYOKU) {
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
    results::leaveToScreens(*this, SCREEN_PROCESS);
    ontimer_yaku_kakunin_click();
    return;
  }
  if (SCREEN_PROCESS == SCREEN_SYUSI) {
    hide(button_ok);
    hideRange(kyoku_taku_button, 0, 1);
    taku_button_kesi(0);
    // An interstitial showing holds the next hand until it closes.
    if (results::leaveToScreens(*this, SCREEN_PROCESS)) return;
    Kyoku_kaisin();
  }
}

}  // namespace mahjong
