// The hand result on the client: the human's statistics for the hand, the copy of the result
// for the result screens, the winner's announcement, and the reveal when the pause ends.

#include "client/client_internal.h"
#include "state/util.h"

namespace mahjong {

using client_detail::effects;
using client_detail::isViewSeat;

namespace {

// Hand-end codes of the result record.
constexpr int kWin = 1;
constexpr int kExhaustiveDraw = 2;
constexpr int kNagashiMangan = 9;
constexpr int kPenalty = 10;  // a declared win the host found invalid, settled as a penalty

// Statistics entries counted at every hand end.
constexpr int kWins = 5, kDealIns = 6, kPointsWon = 7, kPointsPaid = 8, kHandsInRiichi = 9,
              kHandsCalled = 10, kSelfDrawWins = 11, kHands = 12, kWinsInRiichi = 15,
              kWinsAfterCall = 16, kDrawsTenpai = 18, kExhaustiveDraws = 19;

// The settlement rows of record entry 0 into row 1 of the table model, by view seat.
void copySettlement(GameController& g, int lastSeat) {
  JyanTakuScript& model = *g.JyanTaku;
  const mgoumsgscript& r = *g.goumsg;
  for (int seat = 1; seat <= lastSeat; ++seat) {
    const int v = g.ntCUNIT(seat);
    model.Kyoku_Syuusi_Tenpai[1][v] = r.KYOKU_Syuusi_Tenpai[0][seat];
    model.Kyoku_Syuusi_Mototen[1][v] = r.KYOKU_Syuusi_Mototen[0][seat];
    model.Kyoku_Syuusi_Houraten[1][v] = r.KYOKU_Syuusi_Houraten[0][seat];
    model.Kyoku_Syuusi_Kensyou[1][v] = r.KYOKU_Syuusi_Kensyou[0][seat];
    model.Kyoku_Syuusi_Tensu[1][v] = r.KYOKU_Syuusi_Tensu[0][seat];
  }
}

void copyOpenHands(GameController& g) {
  for (int seat = 1; seat <= 4; ++seat) {
    g.JyanTaku->Kyoku_Open[1][g.ntCUNIT(seat)] = g.goumsg->KYOKU_Open[0][seat];
  }
}

void copyScore(GameController& g) {
  JyanTakuScript& model = *g.JyanTaku;
  const mgoumsgscript& r = *g.goumsg;
  model.Kyoku_Fu[1] = r.KYOKU_Fu[0];
  model.Kyoku_Fan[1] = r.KYOKU_Fan[0];
  model.Kyoku_TenRon[1] = r.KYOKU_TenRon[0];
  model.Kyoku_HouratenOya[1] = r.KYOKU_HouratenOya[0];
  model.Kyoku_HouratenKo[1] = r.KYOKU_HouratenKo[0];
  model.Kyoku_Mangan[1] = r.KYOKU_Mangan[0];
}

void copyDoraIndicators(GameController& g, int entry, bool withUra) {
  JyanTakuScript& model = *g.JyanTaku;
  const mgoumsgscript& r = *g.goumsg;
  for (int x = 1; x <= 5; ++x) {
    model.Kyoku_OmoteDora_Kind[1][x] = r.KYOKU_OmoteDora_Kind[entry][x];
    model.Kyoku_OmoteDora_Aka[1][x] = r.KYOKU_OmoteDora_Aka[entry][x];
    if (withUra) {
      model.Kyoku_UraDora_Kind[1][x] = r.KYOKU_UraDora_Kind[entry][x];
      model.Kyoku_UraDora_Aka[1][x] = r.KYOKU_UraDora_Aka[entry][x];
    }
  }
}

// The winning hand, its melds and its yaku lines, from record entry 0.
void copyWinningHand(GameController& g) {
  JyanTakuScript& model = *g.JyanTaku;
  const mgoumsgscript& r = *g.goumsg;
  for (int s = 1; s <= 14; ++s) {
    model.Kyoku_Houra_Pai_Kind[1][s] = r.KYOKU_Houra_Pai_Kind[0][s];
    model.Kyoku_Houra_Pai_Aka[1][s] = r.KYOKU_Houra_Pai_Aka[0][s];
    model.Kyoku_Houra_Pai_CGKind[1][s] = r.KYOKU_Houra_Pai_CGKind[0][s];
  }
  for (int m = 1; m <= 4; ++m) {
    model.Kyoku_Houra_Furo_Kind[1][m] = r.KYOKU_Houra_Furo_Kind[0][m];
    model.Kyoku_Houra_Furo_FromKind[1][m] = r.KYOKU_Houra_Furo_FromKind[0][m];
    model.Kyoku_Houra_Furo_Pai1[1][m] = r.KYOKU_Houra_Furo_Pai1[0][m];
    model.Kyoku_Houra_Furo_Pai2[1][m] = r.KYOKU_Houra_Furo_Pai2[0][m];
    model.Kyoku_Houra_Furo_Pai3[1][m] = r.KYOKU_Houra_Furo_Pai3[0][m];
    model.Kyoku_Houra_Furo_Pai4[1][m] = r.KYOKU_Houra_Furo_Pai4[0][m];
    model.Kyoku_Houra_Furo_Aka1[1][m] = r.KYOKU_Houra_Furo_Aka1[0][m];
    model.Kyoku_Houra_Furo_Aka2[1][m] = r.KYOKU_Houra_Furo_Aka2[0][m];
    model.Kyoku_Houra_Furo_Aka3[1][m] = r.KYOKU_Houra_Furo_Aka3[0][m];
    model.Kyoku_Houra_Furo_Aka4[1][m] = r.KYOKU_Houra_Furo_Aka4[0][m];
    model.Kyoku_Houra_Furo_Aka5[1][m] = r.KYOKU_Houra_Furo_Aka5[0][m];
    model.Kyoku_Houra_Furo_Aka6[1][m] = r.KYOKU_Houra_Furo_Aka6[0][m];
  }
  model.Kyoku_Tumo[1] = r.KYOKU_Tumo[0];
  model.Kyoku_YakuMax[1] = r.KYOKU_YakuMax[0];
  for (int x = 1; x <= 19; ++x) {
    model.Kyoku_Yaku_Name[1][x] = r.KYOKU_Yaku_Name[0][x];
    model.Kyoku_Yaku_Number[1][x] = r.KYOKU_Yaku_Number[0][x];
  }
}

// Lays the hand of view seat v open on the table.
void layOpen(GameController& g, int v) {
  g.JyanTaku->Tehai_Open[v] = 1;
  g.tehai_kesi(v);
  g.tehai_hyoujikun(v);
}

}  // namespace

void GameController::KYOKUROUTINE() {
  JyanTakuScript& model = *JyanTaku;
  const mgoumsgscript& r = *goumsg;
  const int code = r.KYOKU_Kind[0];

  // The hand is over and every offer with it: the result screens come up over a table without
  // action buttons or a prompt, and no touch around the hand lays them out again.
  for (int a = 1; a <= 8; ++a) model.NakiKind[a] = 0;
  for (auto& slot : Tentou) slot.kind = 0;
  button_disable();
  CENTER_TEXT_KESI();

  hm_REECHGEN = ntCUNIT(r.REECHGEN);
  addSaturating(option[kHands], 1);
  if (model.Tehai_ReachFlag[1] >= 1) addSaturating(option[kHandsInRiichi], 1);
  if (FUROED >= 1) addSaturating(option[kHandsCalled], 1);
  HancyanOwari = r.HancyanOwari;

  if (code >= 2 && code <= 7) {
    copyDoraIndicators(*this, 1, false);
    model.Message_Ryukyoku = code;
    model.Kyoku_Kind[1] = 2;
    if (code == kExhaustiveDraw) {
      addSaturating(option[kExhaustiveDraws], 1);
      if (r.KYOKU_Open[0][1] >= 1) addSaturating(option[kDrawsTenpai], 1);
    }
    for (int seat = 1; seat <= 4; ++seat) {
      CharAct_OpenChar[ntCUNIT(seat)] = r.KYOKU_Open[0][seat];
    }
    copySettlement(*this, 4);
    copyOpenHands(*this);
    Changeflag = 7;
    ontimer_pChange3();
    return;
  }
  if (code != kWin && code != kNagashiMangan && code != kPenalty) return;

  // One winner is shown: record entry 0 becomes win number 1.
  FUKURON = 1;
  const int w = ntCUNIT(r.KYOKU_Jyansi[0]);
  model.Kyoku_Jyansi[1] = w;
  if (code == kNagashiMangan) {
    copyOpenHands(*this);
    copyScore(*this);
    model.Kyoku_Tumo[1] = 1;
    model.Message_Ryukyoku = kNagashiMangan;
    model.Kyoku_Yaku_Name[1][1] = YAKU_NAGASI_MANGAN;
    model.Kyoku_Yaku_Number[1][1] = 4;
    model.Kyoku_YakuMax[1] = 1;
    copyDoraIndicators(*this, 0, false);
    model.Kyoku_Kind[1] = 1;
  } else {
    copyDoraIndicators(*this, 0, true);
    copyWinningHand(*this);
    copyOpenHands(*this);
    copyScore(*this);
    const int limit = model.Kyoku_Mangan[1];
    if (limit >= TENSUU_YAKUMAN && limit != TENSUU_KAZOE_YAKUMAN) {
      model.Kyoku_Fan[1] = 0;  // a yakuman shows no han and fu
      model.Kyoku_Fu[1] = 0;
    }
    model.Kyoku_Kind[1] = code == kPenalty ? 4 : 1;
  }
  model.Kyoku_Syuusi_Houraten[1][0] = r.KYOKU_Syuusi_Houraten[0][0];
  copySettlement(*this, hito);

  if (code == kNagashiMangan) {
    Changeflag = 5;
    ontimer_pChange2();
    return;
  }

  const bool selfDraw = r.KYOKU_Tumo[0] >= 1;
  if (selfDraw) {
    Tm = 1;
  } else {
    Tm = 0;
    CLHOUJYU = ntCUNIT(r.KYOKU_Houjyou[0]) - 1;
  }
  // A penalty moves points, but it is neither a win nor a deal-in of the human.
  if (code == kWin) {
    if (w == 1) {
      addSaturating(option[kWins], 1);
      addSaturating(option[kPointsWon], model.Kyoku_Syuusi_Houraten[1][1]);
      if (Tm == 1) addSaturating(option[kSelfDrawWins], 1);
      if (model.Tehai_ReachFlag[1] >= 1) addSaturating(option[kWinsInRiichi], 1);
      if (FUROED >= 1) addSaturating(option[kWinsAfterCall], 1);
    } else if (w >= 2 && w <= 4 && Tm == 0 && CLHOUJYU == 0) {
      addSaturating(option[kDealIns], 1);
      addSaturating(option[kPointsPaid], -1LL * model.Kyoku_Syuusi_Houraten[1][1]);
    }
  }

  if (isViewSeat(w)) CharAct_OpenChar[w] = 1;
  if (selfDraw) {
    CharAct_Situation[18] = 1;
  } else if (CLHOUJYU >= 0 && CLHOUJYU <= 3) {
    CharAct_Situation[19] = 1;
  }
  Changeflag = 5;
  CharAct_TurnChar = w;
  voice_wait = selfDraw ? 0.28f : 0.4f;
  ontimer_voice();
  ontimer_pChange1();
}

void GameController::goldn_() {
  const int handEnds = gold_count++;
  if (handEnds != 0) return;  // only the first hand end of a match costs gold
  m_goldn = goldn;
  goldn = goldn - 1 < 0 ? 0 : goldn - 1;
  rule[RULE_GOLD] = goldn;
  engine.store().set("rule18", goldn);
  engine.store().save();
}

namespace client_detail {

void revealHandEnd(GameController& g) {
  JyanTakuScript& model = *g.JyanTaku;
  bool laidOpen = false;
  g.goldn_();
  if (g.Changeflag == 5) {
    const int h = g.hm_REECHGEN;
    if (isViewSeat(h)) {
      // The riichi declared with the winning discard is void: stick, flag and sideways tile.
      g.richiko[h - 1] = 0;
      if (g.NPHO[h] >= 0 && g.NPHO[h] <= 30) model.Tehai_SutePai_Reach[h][g.NPHO[h]] = 0;
      model.Tehai_ReachFlag[h] = 0;
      if (g.reachbou_object[h] != nullptr) g.reachbou_object[h]->setActive(false);
    }
    for (int v = 1; v <= g.hito && v <= 4; ++v) {
      if (g.CharAct_OpenChar[v] >= 1 && g.FUKURON == 1 &&
          (g.Gamekind != GameController::GAME_HITORIOPEN || v == 1)) {
        layOpen(g, v);
        laidOpen = true;
      }
    }
    if (model.Tehai_Open[1] == 1) g.big_tehai_kesi();
    g.SCREEN_PROCESS = g.SCREEN_YAKU_PRE;
  } else {
    if (g.CharAct_OpenChar[1] >= 1) g.big_tehai_kesi();
    const int last = g.Gamekind == GameController::GAME_HITORINORMAL ? 4 : 1;
    for (int v = 1; v <= last; ++v) {
      if (g.CharAct_OpenChar[v] >= 1) {
        layOpen(g, v);
        laidOpen = true;
      }
    }
  }
  if (laidOpen) {
    if (AudioScript* sound = effects(g)) sound->TOUHAI_();
  }
  g.ontimer_kyoku();
}

}  // namespace client_detail

}  // namespace mahjong
