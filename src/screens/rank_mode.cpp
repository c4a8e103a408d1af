// Rank mode: a ladder of levels from 10 kyu to 9 dan, each with its condition and the worst
// placing that still promotes. The welcome choice and start-level picker on the first visit,
// the conditions window before each match, the end-of-match test, the promotion screen's
// close and the top-rank ending.

#include <unordered_set>

#include "presentation/draw_order.h"
#include "screens/modes_internal.h"
#include "state/messages.h"
#include "state/timed_routine.h"

namespace mahjong {

using modes::at;
using modes::hide;
using modes::show;
using modes::showAt;

// While jyoken_first is 1 the welcome choice comes first; Click_button_sinki clears it, and later
// visits go straight to the delayed conditions window.
void GameController::DANKYUISEN_KAISI() {
  if (jyoken_first == 1) {
    SCREEN_PROCESS = SCREEN_YOUKOSO;
    youkoso_hyouji();
    TITLE_KESI();
    return;
  }
  TITLE_KESI();
  ontimer_jyoukenhyouji();
}

void GameController::Click_button_sinki(int kind) {
  modes::sound(*this, &AudioScript::KON_YES_);
  if (jyoken_first == 1) {
    jyoken_first = 0;
    modes::commitRule(*this, RULE_CONDITION_FIRST, 0);
  }
  // Kind 1 opens the start-level picker, and kind 0 starts at level 0 without asking.
  if (kind == 1) {
    sinki_kesi(1);
    hikyun_hyouji();
  } else if (kind == 0) {
    sinki_kesi(0);
    levelkun = 0;
    modes::commitRule(*this, RULE_RANK, 0);
    jyoken_hyouji_timer();
  }
}

// Kind 1 leaves yaku_back and the decorations standing, because the level picker is drawn next on
// the same background. They are then hidden when the chosen level is confirmed.
void GameController::sinki_kesi(int kind) {
  for (platform::GameObject* o :
       {document_youkoso0, document_youkoso1, document_youkoso2, tori1, tori1_r}) {
    hide(o);
  }
  modes::hideRange(button_sinki, 0, 1);
  if (kind == 0) {
    hide(yaku_back);
    modes::hideRange(decorate, 0, 3);
  }
}

void GameController::hikyun_hyouji() {
  showAt(document_youkoso3, 0, 257);
  static constexpr float kColumn[4] = {-330, -110, 110, 330};
  // Buttons fill four columns of five from top to bottom. Button 7 is in column 1, row 2, at
  // (-110, -92).
  for (int b = 0; b < 20; ++b) showAt(at(hikyun, b), kColumn[b / 5], 108.0f - 100.0f * (b % 5));
}

// The level is stored at this touch, before the confirmation appears; the confirm button then just
// reads levelkun.
void GameController::Click_button_hikyun(int k) {
  if (k < 0 || k > 19) return;
  modes::sound(*this, &AudioScript::TON_);
  levelkun = k;
  modes::commitRule(*this, RULE_RANK, k);
  hide(document_youkoso3);
  modes::hideRange(hikyun, 0, 19);
  showAt(document_youkoso4, 0, 30);
  showAt(tori0, 345, 34);
  showAt(tori0_r, -345, 34);
  showAt(button_kakunin_hikyun_complete, 0, -100);
}

void GameController::Click_button_kakunin_hikyun_complete() {
  for (platform::GameObject* o :
       {document_youkoso4, tori0, tori0_r, yaku_back, button_kakunin_hikyun_complete}) {
    hide(o);
  }
  modes::hideRange(decorate, 0, 3);
  // Level 19 has no conditions, so it goes to the ending. zenbu_kesi must run before
  // SYOUKAKU_ENDING, because its timer reset would zero the animation flag that the ending sets.
  if (levelkun == 19) {
    zenbu_kesi();
    SYOUKAKU_ENDING();
  } else {
    jyoken_hyouji_timer();
  }
}

void GameController::jyoken_hyouji_timer() {
  GAME_MODE = MODE_DANKYUISEN;
  Getstrage(GAME_JOIN);
  hide(title_button_back);
  TITLE_BUTTON_BACK_HYOUJI = false;
  TITLE_KESI();
  ontimer_jyoukenhyouji();
}

// The screen state changes at once, but the window follows 0.1 later. jyoken_hyouji relies on that
// state to know that a new attempt begins. The handle is among those timer_kesi stops, so a reset
// in between cancels the window.
void GameController::ontimer_jyoukenhyouji() {
  SCREEN_PROCESS = SCREEN_JYOUKEN;
  startTimedRoutine(engine.routines, timer_jyoukenhyouji, timer_jyoukenhyouji_on,
                    RoutineClash::Refuse, 0.1, [this] {
                      stopTimedRoutine(engine.routines, timer_jyoukenhyouji,
                                       timer_jyoukenhyouji_on);
                      modes::sound(*this, &AudioScript::WAFU_);
                      jyoken_hyouji();
                    });
}

// Builds the window for levelkun from separate pictures. The level caption has four layouts: level
// 0 needs three pieces, levels 1 to 9 pair their own number with kyoun[0], level 10 is a single
// picture, and levels 11 to 18 pair their number with kyoun_dan.
void GameController::jyoken_hyouji() {
  if (levelkun < 0 || levelkun > 18) return;  // level 19 has the ending, not a window
  showAt(jyoken_frame, 0, 0);
  showAt(syoukakujyoken, 0, 158);
  showAt(genzai, -220, -188);
  const modes::RankLevel& level = modes::rankLadder()[static_cast<std::size_t>(levelkun)];
  if (level.yakuList) showAt(rule_yaku, 332, 210);
  if (levelkun == 0) {
    showAt(at(kyoun, 9), -81, -186);
    showAt(kyoun10_0, -48, -186);
    showAt(at(kyoun, 0), 1, -188);
  } else if (levelkun <= 9) {
    showAt(at(kyoun, levelkun), -81, -186);
    showAt(at(kyoun, 0), -32, -188);
  } else if (levelkun == 10) {
    showAt(at(kyoun, 10), -48, -186);
  } else {
    showAt(at(kyoun, levelkun), -81, -186);
    showAt(kyoun_dan, -23, -188);
  }
  showAt(at(jyoken, levelkun), 0, levelkun == 0 ? 65 : 54);
  // The placing limit and the opponents' strength are copied from the ladder here, so the window
  // must have been built for the current level before either field is read.
  clear_juni = level.placing;
  jyoken_cpulevel = level.strength;
  showAt(button_jyoken_kakunin, 207, -188);
  // The window covers the table (during a match too) and holds its texts and buttons.
  if (jyoken_frame != nullptr) jyoken_frame->setAsLastSibling();
  // Raising the frame alone would put it over its own texts, so this set names the pieces that
  // belong on top of it. A picture added to the window has to be added here and in jyoken_kesi.
  std::unordered_set<const platform::GameObject*> window = {
      syoukakujyoken, genzai, rule_yaku, kyoun10_0, kyoun_dan, button_jyoken_kakunin};
  window.insert(kyoun.begin(), kyoun.end());
  window.insert(jyoken.begin(), jyoken.end());
  window.insert(cpulevel_jyoken.begin(), cpulevel_jyoken.end());
  liftPageOver(jyoken_frame, window);
  // Opened before a match the window starts a new attempt; during a match it only shows.
  if (SCREEN_PROCESS == SCREEN_JYOUKEN) {
    // JYOKEN_CLEAR_ROUTINE reads these fields and does not reset them, so values from an earlier
    // attempt would otherwise count towards this one.
    HOUJYUSITA = jyoken_6 = jyoken_clear = jyoken_1 = jyoken_2 = jyoken_5 = 0;
  }
}

// Hides the pieces of all levels, not just those of levelkun, so it still works after the level
// has changed.
void GameController::jyoken_kesi() {
  for (platform::GameObject* o : {rule_yaku, jyoken_frame, syoukakujyoken, genzai,
                                  button_jyoken_kakunin, kyoun_dan, kyoun10_0}) {
    hide(o);
  }
  modes::hideRange(kyoun, 0, 19);
  modes::hideRange(jyoken, 0, 18);
  modes::hideRange(cpulevel_jyoken, 1, 5);
}

void GameController::Click_button_jyoken_kakunin(int /*kind*/) {
  if (SCREEN_PROCESS == SCREEN_JYOUKEN) {
    modes::sound(*this, &AudioScript::KON_YES_);
    jyoken_kesi();
    // Must precede MEMBER_HYOUJI, which chooses its buttons by SCREEN_PROCESS. In the other branch
    // the window was opened over something else, and closing it leaves the state alone.
    SCREEN_PROCESS = SCREEN_MEMBER;
    MEMBER_HYOUJI();
  } else {
    jyoken_kesi();
  }
}

// Sets jyoken_clear when the level's own condition holds and otherwise leaves it as it was. Levels
// without a case here are untouched.
void GameController::JYOKEN_CLEAR_ROUTINE() {
  const int* final = mgoumsg != nullptr ? mgoumsg->Hancyan_Tensu.data() : nullptr;
  // Without a final message each seat reads as 0 points, which fails the point conditions of
  // levels 15, 17 and 18.
  auto points = [final](int seat) { return final != nullptr ? final[seat] : 0; };
  switch (levelkun) {
    case 1:
      jyoken_clear = 1;
      break;
    case 7:
      if (jyoken_1 == 1 && jyoken_2 == 1) jyoken_clear = 1;
      break;
    case 9:
      if (HOUJYUSITA == 0) jyoken_clear = 1;
      break;
    case 13:
      if (jyoken_6 >= 2) jyoken_clear = 1;
      break;
    case 15:
      if (points(2) < 0 || points(3) < 0 || points(4) < 0) jyoken_clear = 1;
      break;
    case 16:
      if (jyoken_5 >= 2) jyoken_clear = 1;
      break;
    case 17:
      // A lead of exactly 10000 is enough, for example 32000 against 22000.
      if (points(1) - points(3) >= 10000) jyoken_clear = 1;
      break;
    case 18:
      // Both limits count, so 34000 and 37000 pass. This level stores 2, where the others store 1.
      if (points(1) >= 34000 && points(1) <= 37000) jyoken_clear = 2;
      break;
    default:
      break;
  }
}

void GameController::Click_button_syoukaku_tojiru(int /*kind*/) {
  modes::sound(*this, &AudioScript::TON_);
  for (platform::GameObject* o : {syoukaku_moji_omedetou0, syoukaku_moji_omedetou1, kyu, dan,
                                  button_syoukaku_tojiru, syoukaku_back}) {
    hide(o);
  }
  modes::hideRange(kyun, 1, 19);
  zenbu_kesi();
  if (levelkun == 19) {
    SYOUKAKU_ENDING();
  } else {
    TITLE_MODORU_CHAR_KOUKOKU();
  }
}

// Call it after zenbu_kesi, not before: timer_kesi would set timer_taikyoku_kaisi_expansion_flag
// back to 0 and the per-frame step would have nothing to animate. The colour is set to opaque
// white before the background is shown, whatever tint it had.
void GameController::SYOUKAKU_ENDING() {
  SCREEN_PROCESS = SCREEN_SYOUKAKU_ENDING;
  modes::setColor(yaku_back1, {1, 1, 1, 1});
  showAt(yaku_back1, 0, 0);
  timer_taikyoku_kaisi_expansion_flag = 9;
  timercount_yaku_back = 1;
  showAt(jyu.jansin2, 0, 36);
  for (platform::GameObject* o : {table_object, center_object, center_plate_object}) {
    if (o != nullptr) o->setActive(false);
  }
}

}  // namespace mahjong
