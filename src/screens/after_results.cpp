// What the screens take on when a result screen's OK has put that screen away: the title after
// the records, the rank mode's conditions window closing with a hand's result, the
// interstitial's one moment per match after the score panel, each mode's own ending after the
// final ranking, and the road from there back to the title.

#include "presentation/draw_order.h"
#include "screens/modes_internal.h"
#include "state/table_model.h"
#include "state/timed_routine.h"

namespace mahjong {

using modes::at;
using modes::hide;

namespace {

// The title's buttons and guide come back over the records, with the gold.
void titleAfterRecords(GameController& g) {
  g.SCREEN_PROCESS = g.SCREEN_TITLE;
  for (int b = 1; b <= 8; ++b) modes::show(at(g.title_button, b));
  modes::show(g.nyumon);
  g.GOLD_HYOUJI();
}

// The interstitial comes once per match, after the score panel of a set hand of the free match
// and the rank mode, unless the match plays itself; true when it is showing.
bool interstitialAfterScorePanel(GameController& g) {
  const bool due =
      g.JIDOKUN == 0 &&
      (g.GAME_MODE == GameController::MODE_JIYUTAIKYOKU ||
       g.GAME_MODE == GameController::MODE_DANKYUISEN) &&
      g.Koukoku_count == g.n_koukokun[1] &&
      (g.rule[RULE_LENGTH] == 1 || (g.rule[RULE_LENGTH] == 0 && g.k_increment % 2 == 1));
  if (!due || g.admob_FailedToLoad || !g.ShowInterstitialAd()) return false;
  g.SCREEN_PROCESS = g.SCREEN_KOUKOKU_INTER0;
  return true;
}

// After the final ranking each mode ends its own way: the rank mode with its promotion or the
// notice that the level stays, the challenge series with its win or its end, the free match
// with the after-match offer.
void endOfMatch(GameController& g) {
  if (g.GAME_MODE == GameController::MODE_DANKYUISEN) {
    if (g.jyoken_clear != 2) {
      g.OSIRASE(13);
      return;
    }
    g.timer_taikyoku_kaisi_expansion_flag = 8;
    g.SCREEN_PROCESS = g.SCREEN_SYOUKAKU_PRE;
    modes::setColor(g.syoukaku_back, {1, 1, 1, 0});
    modes::showAt(g.syoukaku_back, 0, 0);
    // The promotion fades in over the ranking's backdrop, which stays under it.
    drawOver(g.syoukaku_back, {g.yaku_back, g.yaku_back_yusyou});
  } else if (g.GAME_MODE == GameController::MODE_SASIUMASEN) {
    if (g.JyanTaku->Hancyan_Juni[1] < g.JyanTaku->Hancyan_Juni[3]) {
      g.JYUSASIUMASEN_SUCCESS();
    } else {
      g.JYUSASIUMASEN_FAIL();
    }
  } else {
    g.TITLE_MODORU_CHAR_KOUKOKU();
  }
}

}  // namespace

bool GameController::resultScreenClosed(int screen) {
  if (screen == SCREEN_SCORE1 || screen == SCREEN_SCORE2 || screen == SCREEN_SCORE3) {
    titleAfterRecords(*this);
  } else if (screen == SCREEN_JYUNI) {
    endOfMatch(*this);
  } else if (screen == SCREEN_YAKU || screen == SCREEN_RYUKYOKU) {
    jyoken_kesi();
  } else if (screen == SCREEN_SYUSI) {
    jyoken_kesi();
    return interstitialAfterScorePanel(*this);
  }
  return false;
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

}  // namespace mahjong
