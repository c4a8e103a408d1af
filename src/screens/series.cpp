// The challenge series: a run of matches against the six series opponents (101..106) in
// seat 3, each beaten one bringing the next; after the sixth win an announcement and the
// sequence again from 101; the twelfth win ends the run. The first loss ends it too, with the
// run's record beside the best record of the table size.

#include "presentation/draw_order.h"
#include "screens/modes_internal.h"
#include "state/table_model.h"
#include "state/timed_routine.h"

namespace mahjong {

using modes::at;
using modes::hide;
using modes::setColor;
using modes::show;
using modes::showAt;

namespace {

// Draws a number of up to two digits from a digit set [position][digit]: the tens (only
// above 9) at tensX, the units at unitsX.
void drawTwoDigits(const ObjectRows<3>& digits, int value, float tensX, float unitsX, float y) {
  if (value > 9) showAt(results::at2(digits, 1, (value / 10) % 10), tensX, y);
  showAt(results::at2(digits, 2, value % 10), unitsX, y);
}

// The opponent's portrait offset in its frame, by series opponent 101..106.
constexpr int kOffsetX[6] = {0, 22, 0, 0, -15, -5};
constexpr int kOffsetY[6] = {8, 8, 4, 8, -10, 7};

}  // namespace

void GameController::SASIUMASEN_KAISI() {
  if (jyu_senme == 1) SASIUMASEN_JYOUKEN_HYOUJI_TIMER();
}

void GameController::SASIUMASEN_JYOUKEN_HYOUJI_TIMER() {
  engine.routines.start(0.1, [this] { SASIUMASEN_JYOUKEN_HYOUJI(); });
}

void GameController::SASIUMASEN_JYOUKEN_HYOUJI() {
  SCREEN_PROCESS = SCREEN_SASIUMASEN_JYOUKEN;
  showAt(at(right_button, 1), 596, 281);
  modes::commitRule(*this, RULE_SERIES_STARTS, rule[RULE_SERIES_STARTS] + 1);
  if (rule[RULE_SERIES_STARTS] > 3) {
    SASIUMASEN_MEMBER_HYOUJI();
    return;
  }
  modes::sound(*this, &AudioScript::WAFU_);
  showAt(jyu.jyouken, 0, 0);
  showAt(button_kakunin_dialog, 0, -201);
}

void GameController::SASIUMASEN_MEMBER_HYOUJI() {
  SCREEN_PROCESS = SCREEN_MEMBER;
  RANDOM_MEMBER(4);
  charno_and_sex_decide();
  ontimer_kakuninclick(1);
}

namespace {

// What the win and the loss screens share: captions, frames, the two portraits, the
// opponent's ordinal and the blinking label. `humanLeft`: the human is in the left frame.
void seriesResultCommon(GameController& g, bool humanLeft) {
  showAt(g.jyu.taikyokukekka, 0, 270);
  const float frameX = -160, frameY = -61, frame2X = 160;
  showAt(g.jyu.frame, frameX, frameY);
  setColor(g.jyu.framy_back, {1, 1, 1, 0.3f});
  showAt(g.jyu.framy_back, frameX, frameY);
  showAt(g.jyu.frame2, frame2X, frameY);
  showAt(g.jyu.win, -207, frameY + 75);
  showAt(g.jyu.lose, 113, frameY + 75);

  const float humanX = humanLeft ? frameX : frame2X;
  const float rivalX = humanLeft ? frame2X : frameX;
  if (platform::GameObject* me = at(g.model, g.mycharno)) {
    me->localScale = {1.3f, 1.3f, 1.0f};
    showAt(me, humanX, frameY - 107);
  }
  if (platform::GameObject* rival = at(g.model, g.jyu_kind)) {
    const float sc = 0.97f * g.model_taikyokukaisi_jyu_scale;
    rival->localScale = {sc, sc, 1.0f};
    const int i = g.jyu_kind - 101;
    const bool known = i >= 0 && i < 6;
    showAt(rival, rivalX + (known ? kOffsetX[i] : 0), frameY + (known ? kOffsetY[i] : 0));
  }
  drawTwoDigits(g.senme_n, g.jyu_senme, -469, -412, 221);
  showAt(g.jyu.senme, -302, 221);
  g.win_count = 0;
  g.ontimer_win();
}

// What the result screen shows draws over its backdrop, each portrait over its frame and the
// frames' tint, and the win and loss labels over the portraits.
void layerSeriesResult(GameController& g, platform::GameObject* backdrop,
                       const std::vector<const platform::GameObject*>& shownBefore) {
  liftOver(backdrop, shownBefore);
  platform::GameObject* me = at(g.model, g.mycharno);
  platform::GameObject* rival = at(g.model, g.jyu_kind);
  for (platform::GameObject* portrait : {me, rival}) {
    drawOver(portrait, {g.jyu.frame, g.jyu.framy_back, g.jyu.frame2});
  }
  for (platform::GameObject* label : {g.jyu.win, g.jyu.lose}) drawOver(label, {me, rival});
}

std::vector<const platform::GameObject*> shownOnCanvas(const GameController& g) {
  return drawnChildren(g.jyu.frame != nullptr ? g.jyu.frame->parent() : nullptr);
}

}  // namespace

void GameController::JYUSASIUMASEN_SUCCESS() {
  const auto shownBefore = shownOnCanvas(*this);
  SCREEN_PROCESS = SCREEN_JYUSASIUMASEN_SUCCESS;
  modes::sound(*this, &AudioScript::JYUNI_SOUND1_);
  setColor(yaku_back_yusyou, {1, 1, 1, alfhagen});
  showAt(yaku_back_yusyou, 0, 0);
  hide(yaku_back);
  showAt(jyu.syouri, -6, 152);
  seriesResultCommon(*this, true);
  showAt(button_tuginotaisen, 0, -260);
  layerSeriesResult(*this, yaku_back_yusyou, shownBefore);
}

bool GameController::sasiumasen_record(int wins) {
  const int d = GAME_JOIN ? RULE_SERIES_BEST_FOUR : RULE_SERIES_BEST_THREE;
  if (wins <= 0 || rule[static_cast<std::size_t>(d)] >= wins) return false;
  modes::commitRule(*this, d, wins);
  return true;
}

void GameController::JYUSASIUMASEN_FAIL() {
  const auto shownBefore = shownOnCanvas(*this);
  SCREEN_PROCESS = SCREEN_JYUSASIUMASEN_FAIL;
  modes::sound(*this, &AudioScript::HAIBOKU_);
  setColor(yaku_back, {1, 1, 1, alfhagen});
  showAt(yaku_back, 0, 0);
  showAt(jyu.haiboku, 0, 152);
  seriesResultCommon(*this, false);
  showAt(button_kakunin_dialog, 0, -260);
  static constexpr float kCorner[4][2] = {{-570, 290}, {570, 290}, {-570, -290}, {570, -290}};
  for (int c = 0; c < 4; ++c) showAt(at(decorate, c), kCorner[c][0], kCorner[c][1]);

  const int record = jyu_senme - 1;
  showAt(jyu.konkainokiroku, 400, 265);
  showAt(jyu.syou, 504, 198);
  drawTwoDigits(kiroku_n, record, 504 - 96, 504 - 55, 199);
  showAt(jyu.saikoukiroku, 428, 115);
  showAt(GAME_JOIN ? jyu.yonma : jyu.sanma, 272, 115);
  showAt(jyu.saikou, 504, 48);
  top_record = rule[GAME_JOIN ? RULE_SERIES_BEST_FOUR : RULE_SERIES_BEST_THREE];
  if (sasiumasen_record(record)) showAt(jyu.sinkiroku, 426, -31);
  drawTwoDigits(saikoukiroku_n, top_record, 504 - 96, 504 - 55, 49);
  layerSeriesResult(*this, yaku_back, shownBefore);
}

void GameController::ontimer_win() {
  stopTimedRoutine(engine.routines, timer_win, timer_win_on);
  startRepeatingTimedRoutine(engine.routines, timer_win, timer_win_on, RoutineClash::Replace, 0.5,
                             0.5, [this] {
                               ++win_count;
                               if (win_count % 2 == 0) {
                                 show(jyu.win);
                               } else {
                                 hide(jyu.win);
                               }
                             });
}

void GameController::Click_button_tuginotaisen(int kind) {
  results::hideRows(senme_n, 0, 2, 0, 9);
  results::hideRows(kiroku_n, 1, 2, 0, 9);
  results::hideRows(saikoukiroku_n, 1, 2, 0, 9);
  hide(yaku_back_yusyou);
  hide(yaku_back);
  for (platform::GameObject* o :
       {jyu.syouri,         jyu.win,           jyu.frame,   jyu.framy_back, jyu.frame2,
        jyu.jyouken,        jyu.taikyokukekka, jyu.lose,    jyu.haiboku,    jyu.senme,
        jyu.konkainokiroku, jyu.syou,          jyu.saikou,  jyu.sinkiroku,  jyu.saikoukiroku,
        jyu.yonma,          jyu.sanma,         jyu.jansin0, jyu.jansin1,    jyu.jansin2}) {
    hide(o);
  }
  modes::hideRange(model, 1, 36);
  modes::hideRange(model, 101, 106);
  hide(button_tuginotaisen);
  modes::hideRange(decorate, 0, 3);
  hide(button_kakunin);
  if (kind != 1) return;

  stopTimedRoutine(engine.routines, timer_win, timer_win_on);
  const int beaten = jyu_senme;
  jyu_kind += 1;
  jyu_senme += 1;
  if (beaten == 6 || beaten == 12) {
    // A completed run is the best a run can be: it is recorded too.
    if (beaten == 12) sasiumasen_record(12);
    setColor(yaku_back1, {1, 1, 1, 1});
    showAt(yaku_back1, 0, 0);
    timer_taikyoku_kaisi_expansion_flag = 7;
    timercount_yaku_back = 1;
    JYUSASIUMASEN_JANSIN(beaten == 6 ? 0 : 1);
    return;
  }
  show(at(right_button, 1));
  kyoku_kesi();
  SASIUMASEN_MEMBER_HYOUJI();
}

void GameController::JYUSASIUMASEN_JANSIN(int kind) {
  setColor(yaku_back, {1, 1, 1, 1});
  showAt(yaku_back, 0, 0);
  if (kind == 0) {
    SCREEN_PROCESS = SCREEN_JYUSASIUMASEN_JANSIN0;
    showAt(jyu.jansin0, 0, 36);
  } else if (kind == 1) {
    SCREEN_PROCESS = SCREEN_JYUSASIUMASEN_JANSIN1;
    showAt(jyu.jansin1, 0, 36);
  }
}

}  // namespace mahjong
