// Points of a counted win: the point tables, the limit class, every seat's payment, the hand
// result entry, the ura dora, the seat that dealt in and the mangan test of an offered win.

#include <algorithm>

#include "rules/rules_internal.h"
#include "state/messages.h"

namespace mahjong {

using namespace rules_detail;

namespace {

constexpr int kYakumanRow = 50;
constexpr int kLastFuRow = 110;  // the highest fu row of the point tables

// Where the point tables are read for the hand counted at `han`: the row of its rounded fu
// (25 for seven pairs) at that han, or for a yakuman the yakuman row at the yakuman count.
struct TableCell {
  int row = 0;
  int han = 0;
};
TableCell tableCell(GameController& g, int han) {
  if (g.yakuman >= 1) return {kYakumanRow, g.yakuman};
  return {g.fu == 25 ? 25 : GameController::pointRow(std::min(g.mfufu(), kLastFuRow)), han};
}

}  // namespace

int GameController::mfufu() {
  if (fu < 20) return 0;
  if (fu == 20) return 20;
  return (fu + 9) / 10 * 10;
}

int GameController::winValue() {
  const auto [row, han] = tableCell(*this, fan);
  if (Tumo == 0) {
    return pointEntry(KOY >= 1 ? PointKind::RonDealer : PointKind::RonNonDealer, row, han);
  }
  if (KOY >= 1) return 3 * pointEntry(PointKind::TsumoDealer, row, han);
  return pointEntry(PointKind::TsumoNonDealerOya, row, han) +
         2 * pointEntry(PointKind::TsumoNonDealerKo, row, han);
}

void GameController::MANGANIJYOU_CHECK() {
  mngncheck = winValue();
  mngnijyou = 0;
  const int limit = KOY >= 1 ? 12000 : 8000;
  if (fan >= 4 && mngncheck >= limit) mngnijyou = 1;
  if (yakuman >= 1) mngnijyou = 1;
}

void GameController::mHOUJYUKETTEI() {
  HOUJYU = cykn > 0 ? cyknHOUJYU : fe;
}

void GameController::mURADORAMAN() {
  if (Kcoro1 < 0 || Kcoro1 > 3 || mrichiko[Kcoro1] == 0) return;
  const int last = mkunk >= 1 && mkunk <= 4 ? mkunk : 0;
  for (int k = 0; k <= last; ++k) {
    const int t = GAME_JOIN ? M[128 + 2 * k] : M[100 + 2 * k];
    if (t < 1 || t > 37) continue;
    NOPAI[t] -= 1;
    DORA[5 + k] = doraAfterIndicator(t, GAME_JOIN);
  }
}

namespace {

// What settling one win works out, step by step.
struct Settlement {
  int entry = 0;         // the winner entry of the hand result
  int winner = 0;        // the winner's seat 1..4
  int charged = 0;       // seats that pay a self-draw: 4, or 3 at the three-player table
  int honbaWin = 0;      // honba the winner receives per count
  bool invalid = false;  // an invalid win, paid as a penalty
  int lookFan = 0;       // the han the point tables are read at
  int ronValue = 0;      // the table's ron value of the hand
  int ron = 0;           // the discarder's payment on a ron
  int each = 0;          // each non-dealer's (for a dealer winner, each seat's) self-draw share
  int dealer = 0;        // the dealer's share of a non-dealer's self-draw
  int liable = 0;        // the seat liable for a yakuman, 0 none
  int ronShown = 0;      // the ron total the result shows
  int tsumoShown = 0;    // the self-draw total the result shows when a liable seat pays it
};

// The record's head (fu, han, how the win came) and its yaku list; nagashi mangan has the one
// line and is looked up at 4 han.
void recordHead(GameController& g, Settlement& p) {
  mgoumsgscript& rec = *g.mgoumsg;
  const int e = p.entry;
  g.mngncheck = 0;
  g.wmojhain = 1;
  rec.KYOKU_Fu[e] = g.fu;
  rec.KYOKU_Fan[e] = g.fan;
  rec.KYOKU_Tumo[e] = g.Tumo;
  p.lookFan = g.fan;
  if (g.npng >= 1) {
    p.lookFan = 4;
    rec.KYOKU_Fan[e] = 0;
    rec.KYOKU_Fu[e] = 0;
    rec.KYOKU_Yaku_Name[e][1] = GameController::YAKU_NAGASI_MANGAN;
  } else {
    for (int x = 1; x <= 19; ++x) {
      rec.KYOKU_Yaku_Name[e][x] = g.WW[x];
      rec.KYOKU_Yaku_Number[e][x] = g.WF[x];
    }
    rec.KYOKU_YakuMax[e] = g.v / 2 - 1;
  }
}

// The hand's value from the point tables: what the discarder pays on a ron, or the shares of
// a self-draw (an invalid win: the penalty's), and the total the limit test reads. An invalid
// win gives the riichi sticks back to their owners.
void handValue(GameController& g, Settlement& p) {
  auto [row, han] = tableCell(g, p.lookFan);
  if (g.npng >= 1) row = 4;  // nagashi mangan pays as a mangan (50 fu, 4 han)
  const PointKind ronKind = g.KOY >= 1 ? PointKind::RonDealer : PointKind::RonNonDealer;
  p.ronValue = g.pointEntry(ronKind, row, han);
  if (g.Tumo == 0) {
    p.ron = p.ronValue;
    g.mngncheck = p.ron;
  } else if (g.KOY == 0) {
    p.each = p.invalid ? -2000 : g.pointEntry(PointKind::TsumoNonDealerKo, row, han);
    p.dealer = p.invalid ? -4000 : g.pointEntry(PointKind::TsumoNonDealerOya, row, han);
    g.mngncheck = p.dealer + 2 * p.each;
  } else {
    p.each = p.invalid ? -4000 : g.pointEntry(PointKind::TsumoDealer, row, han);
    g.mngncheck = 3 * p.each;
  }
  g.mgoumsg->KYOKU_Syuusi_Houraten[p.entry][0] = p.invalid ? 0 : p.ronValue;
  if (g.npng >= 1) {
    g.fan = 0;
    g.fu = 0;
  }
  if (p.invalid && g.REECHGEN == 0) {
    for (int s = 1; s <= 4; ++s) {
      if (g.mrichiko[s - 1] >= 1) {
        g.TOKUU[s] += 1000;
        g.RIICHBOU -= 1;
      }
    }
  }
}

// The limit class by han (mangan also by the value), or by the yakuman count; a yakuman's
// liable seat, if any.
void limitClass(GameController& g, Settlement& p) {
  int limit = GameController::TENSUU_NORMAL;
  const bool atLimit = g.mngncheck >= (g.KOY >= 1 ? 12000 : 8000);
  if (g.fan >= 13) {
    limit = GameController::TENSUU_KAZOE_YAKUMAN;
  } else if (g.fan >= 11) {
    limit = GameController::TENSUU_3BAIMAN;
  } else if (g.fan >= 8) {
    limit = GameController::TENSUU_BAIMAN;
  } else if (g.fan >= 6) {
    limit = GameController::TENSUU_HANEMAN;
  } else if (atLimit && g.fan >= 4) {
    limit = GameController::TENSUU_MANGAN;
  }
  if (g.yakuman == 1 || g.yakuman >= 3) limit = GameController::TENSUU_YAKUMAN;
  if (g.yakuman == 2) limit = GameController::TENSUU_DOUBLE_YAKUMAN;
  g.mgoumsg->KYOKU_Mangan[p.entry] = limit;
  if (limit > 0) g.rTENSUU_MANGAN = 1;
  if (g.yakuman == 0) g.PAO_Mn = 0;
  p.liable = (g.PAO_Mn >= 1 && g.PAO_Mn <= 4 && g.yakuman >= 1 && !p.invalid) ? g.PAO_Mn : 0;
}

// A ron's payment lines: the discarder pays (a liable seat shares a yakuman with it), and in
// the first entry the honba and the riichi sticks go to the winner.
void ronLines(GameController& g, Settlement& p) {
  mgoumsgscript& rec = *g.mgoumsg;
  const int e = p.entry;
  const int w = p.winner;
  const int payer = g.HOUJYU >= 1 && g.HOUJYU <= 4 ? g.HOUJYU : 0;
  if (p.liable > 0) {
    // The discarder and the liable seat share the yakuman.
    const int half = g.yakuman * (g.KOY >= 1 ? 24000 : 16000);
    if (payer > 0) rec.KYOKU_Syuusi_Houraten[e][payer] -= half;
    rec.KYOKU_Syuusi_Houraten[e][p.liable] -= half;
    rec.KYOKU_Syuusi_Houraten[e][w] = 2 * half;
  } else {
    if (payer > 0) rec.KYOKU_Syuusi_Houraten[e][payer] = -p.ron;
    rec.KYOKU_Syuusi_Houraten[e][w] = p.ron;
  }
  if (e == 0 && !p.invalid) {
    if (payer > 0) rec.KYOKU_Syuusi_Kensyou[0][payer] = -p.honbaWin * g.HONBA;
    rec.KYOKU_Syuusi_Kensyou[0][w] = p.honbaWin * g.HONBA + 1000 * g.RIICHBOU;
  }
}

// A self-draw's payment lines: each other seat pays its share and its honba (a liable seat
// alone pays a yakuman and the honba); the riichi sticks go to the winner.
void selfDrawLines(GameController& g, Settlement& p) {
  mgoumsgscript& rec = *g.mgoumsg;
  const int e = p.entry;
  const int w = p.winner;
  if (p.liable > 0) {
    const int all = g.yakuman * (g.KOY >= 1 ? 48000 : 32000);
    p.tsumoShown = all;
    rec.KYOKU_Syuusi_Houraten[e][p.liable] = -all;
    rec.KYOKU_Syuusi_Houraten[e][w] = all;
    rec.KYOKU_Syuusi_Kensyou[e][p.liable] = -p.honbaWin * g.HONBA;
    rec.KYOKU_Syuusi_Kensyou[e][w] = p.honbaWin * g.HONBA + 1000 * g.RIICHBOU;
    return;
  }
  Ints<5> share{};
  for (int s = 1; s <= p.charged; ++s) {
    if (s == w) continue;
    share[s] = (g.KOY == 0 && s == g.MYOY) ? p.dealer : p.each;
  }
  if (!p.invalid) {
    for (int s = 1; s <= p.charged; ++s) rec.KYOKU_Syuusi_Kensyou[e][s] = -100 * g.HONBA;
    rec.KYOKU_Syuusi_Kensyou[e][w] = p.honbaWin * g.HONBA + 1000 * g.RIICHBOU;
  }
  int sum = 0;
  for (int s = 1; s <= p.charged; ++s) {
    if (s == w) continue;
    rec.KYOKU_Syuusi_Houraten[e][s] = -share[s];
    sum += share[s];
  }
  rec.KYOKU_Syuusi_Houraten[e][w] = sum;
}

// Every seat's payment lines, from the points before the win to the points after it, which
// become the points.
void paymentLines(GameController& g, Settlement& p) {
  mgoumsgscript& rec = *g.mgoumsg;
  const int e = p.entry;
  for (int s = 1; s <= 4; ++s) {
    rec.KYOKU_Syuusi_Mototen[e][s] = g.TOKUU[s];
    rec.KYOKU_Syuusi_Houraten[e][s] = 0;
    rec.KYOKU_Syuusi_Kensyou[e][s] = 0;
    rec.KYOKU_Syuusi_Tensu[e][s] = g.TOKUU[s];
  }
  p.ronShown = p.liable > 0 ? 2 * g.yakuman * (g.KOY >= 1 ? 24000 : 16000) : p.ron;
  if (g.Tumo == 0) {
    ronLines(g, p);
  } else {
    selfDrawLines(g, p);
  }
  for (int s = 1; s <= 4; ++s) {
    rec.KYOKU_Syuusi_Tensu[e][s] = rec.KYOKU_Syuusi_Mototen[e][s] +
                                   rec.KYOKU_Syuusi_Houraten[e][s] + rec.KYOKU_Syuusi_Kensyou[e][s];
    g.TOKUU[s] = rec.KYOKU_Syuusi_Tensu[e][s];
  }
}

// The totals the result shows: the ron total, or the self-draw shares (55: a liable seat paid
// it all; 56: the penalty of an invalid win).
void summary(GameController& g, const Settlement& p) {
  mgoumsgscript& rec = *g.mgoumsg;
  const int e = p.entry;
  if (g.Tumo == 0) {
    rec.KYOKU_TenRon[e] = p.ronShown;
  } else if (p.liable > 0) {
    rec.KYOKU_TenRon[e] = p.tsumoShown;
    rec.KYOKU_HouratenOya[e] = 55;
  } else if (g.KOY == 0) {
    rec.KYOKU_TenRon[e] = 0;
    rec.KYOKU_HouratenOya[e] = p.dealer;
    rec.KYOKU_HouratenKo[e] = p.each;
  } else {
    rec.KYOKU_HouratenOya[e] = p.each;
    rec.KYOKU_HouratenKo[e] = p.each;
  }
  if (p.invalid) {
    rec.KYOKU_TenRon[e] = g.KOY >= 1 ? -12000 : -8000;
    rec.KYOKU_HouratenOya[e] = 56;
  }
}

// The dora indicators shown, and a riichi winner's ura indicators beneath them.
void indicators(GameController& g, const Settlement& p) {
  if (g.mkunk < 0 || g.mkunk > 4) return;
  mgoumsgscript& rec = *g.mgoumsg;
  const int e = p.entry;
  for (int x = 1; x <= g.mkunk + 1; ++x) {
    const int pos = g.GAME_JOIN ? 125 + 2 * x : 97 + 2 * x;
    rec.KYOKU_OmoteDora_Kind[e][x] = g.M[pos];
    rec.KYOKU_OmoteDora_Aka[e][x] = g.infreym[pos] >= 1 ? 1 : 0;
    if (g.mrichiko[g.Kcoro1] >= 1) {
      rec.KYOKU_UraDora_Kind[e][x] = g.M[pos + 1];
      rec.KYOKU_UraDora_Aka[e][x] = g.infreym[pos + 1] >= 1 ? 1 : 0;
    }
  }
}

}  // namespace

void GameController::mWMOJHA() {
  if (mgoumsg == nullptr || nhoura < 0 || nhoura > 3 || Kcoro1 < 0 || Kcoro1 > 3) return;
  Settlement p;
  p.entry = nhoura;
  p.winner = Kcoro1 + 1;
  p.charged = GAME_JOIN ? 4 : 3;
  p.honbaWin = GAME_JOIN ? 300 : 200;
  p.invalid = CYONBO >= 1;
  recordHead(*this, p);
  // An invalid win pays its penalty as a self-draw.
  const int savedTumo = Tumo;
  if (p.invalid) Tumo = 1;
  handValue(*this, p);
  limitClass(*this, p);
  paymentLines(*this, p);
  Tumo = savedTumo;
  summary(*this, p);
  indicators(*this, p);
}

}  // namespace mahjong
