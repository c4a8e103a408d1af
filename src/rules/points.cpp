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

}  // namespace

int GameController::mfufu() {
  if (fu < 20) return 0;
  if (fu == 20) return 20;
  return (fu + 9) / 10 * 10;
}

int GameController::winValue() {
  int row = fu == 25 ? 25 : pointRow(std::min(mfufu(), kLastFuRow));
  int han = fan;
  if (yakuman >= 1) {
    row = kYakumanRow;
    han = yakuman;
  }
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

void GameController::mWMOJHA() {
  if (mgoumsg == nullptr || nhoura < 0 || nhoura > 3 || Kcoro1 < 0 || Kcoro1 > 3) return;
  mgoumsgscript& rec = *mgoumsg;
  const int e = nhoura;
  const int w = Kcoro1 + 1;
  const int charged = GAME_JOIN ? 4 : 3;       // seats that pay a self-draw
  const int honbaWin = GAME_JOIN ? 300 : 200;  // honba the winner receives per count

  // 1. Record head and yaku list.
  mngncheck = 0;
  wmojhain = 1;
  rec.KYOKU_Fu[e] = fu;
  rec.KYOKU_Fan[e] = fan;
  rec.KYOKU_Tumo[e] = Tumo;
  int lookFan = fan;
  if (npng >= 1) {
    lookFan = 4;
    rec.KYOKU_Fan[e] = 0;
    rec.KYOKU_Fu[e] = 0;
    rec.KYOKU_Yaku_Name[e][1] = YAKU_NAGASI_MANGAN;
  } else {
    for (int x = 1; x <= 19; ++x) {
      rec.KYOKU_Yaku_Name[e][x] = WW[x];
      rec.KYOKU_Yaku_Number[e][x] = WF[x];
    }
    rec.KYOKU_YakuMax[e] = v / 2 - 1;
  }

  // 2. Hand value.
  int row = fu == 25 ? 25 : pointRow(std::min(mfufu(), kLastFuRow));
  int han = lookFan;
  if (yakuman >= 1) {
    row = kYakumanRow;
    han = yakuman;
  }
  if (npng >= 1) row = 4;  // nagashi mangan pays as a mangan (50 fu, 4 han)
  const bool invalid = CYONBO >= 1;
  const int savedTumo = Tumo;
  if (invalid) Tumo = 1;

  const PointKind ronKind = KOY >= 1 ? PointKind::RonDealer : PointKind::RonNonDealer;
  const int ronValue = pointEntry(ronKind, row, han);
  int A = 0;  // the discarder's payment on a ron
  int E = 0;  // each non-dealer's (or, for a dealer winner, each seat's) share of a self-draw
  int D = 0;  // the dealer's share of a non-dealer's self-draw
  if (Tumo == 0) {
    A = ronValue;
    mngncheck = A;
  } else if (KOY == 0) {
    E = invalid ? -2000 : pointEntry(PointKind::TsumoNonDealerKo, row, han);
    D = invalid ? -4000 : pointEntry(PointKind::TsumoNonDealerOya, row, han);
    mngncheck = D + 2 * E;
  } else {
    E = invalid ? -4000 : pointEntry(PointKind::TsumoDealer, row, han);
    mngncheck = 3 * E;
  }
  rec.KYOKU_Syuusi_Houraten[e][0] = invalid ? 0 : ronValue;
  if (npng >= 1) {
    fan = 0;
    fu = 0;
  }
  if (invalid && REECHGEN == 0) {
    for (int s = 1; s <= 4; ++s) {
      if (mrichiko[s - 1] >= 1) {
        TOKUU[s] += 1000;
        RIICHBOU -= 1;
      }
    }
  }

  // 3. Limit class.
  int limitClass = TENSUU_NORMAL;
  const bool atLimit = mngncheck >= (KOY >= 1 ? 12000 : 8000);
  if (fan >= 13) {
    limitClass = TENSUU_KAZOE_YAKUMAN;
  } else if (fan >= 11) {
    limitClass = TENSUU_3BAIMAN;
  } else if (fan >= 8) {
    limitClass = TENSUU_BAIMAN;
  } else if (fan >= 6) {
    limitClass = TENSUU_HANEMAN;
  } else if (atLimit && fan >= 4) {
    limitClass = TENSUU_MANGAN;
  }
  if (yakuman == 1 || yakuman >= 3) limitClass = TENSUU_YAKUMAN;
  if (yakuman == 2) limitClass = TENSUU_DOUBLE_YAKUMAN;
  rec.KYOKU_Mangan[e] = limitClass;
  if (limitClass > 0) rTENSUU_MANGAN = 1;
  if (yakuman == 0) PAO_Mn = 0;
  const int liable = (PAO_Mn >= 1 && PAO_Mn <= 4 && yakuman >= 1 && !invalid) ? PAO_Mn : 0;

  // 4. Payment lines.
  for (int s = 1; s <= 4; ++s) {
    rec.KYOKU_Syuusi_Mototen[e][s] = TOKUU[s];
    rec.KYOKU_Syuusi_Houraten[e][s] = 0;
    rec.KYOKU_Syuusi_Kensyou[e][s] = 0;
    rec.KYOKU_Syuusi_Tensu[e][s] = TOKUU[s];
  }
  const int ronShown = liable > 0 ? 2 * yakuman * (KOY >= 1 ? 24000 : 16000) : A;
  int tsumoShown = 0;
  if (Tumo == 0) {
    const int payer = HOUJYU >= 1 && HOUJYU <= 4 ? HOUJYU : 0;
    if (liable > 0) {
      // The discarder and the liable seat share the yakuman.
      const int half = yakuman * (KOY >= 1 ? 24000 : 16000);
      if (payer > 0) rec.KYOKU_Syuusi_Houraten[e][payer] -= half;
      rec.KYOKU_Syuusi_Houraten[e][liable] -= half;
      rec.KYOKU_Syuusi_Houraten[e][w] = 2 * half;
    } else {
      if (payer > 0) rec.KYOKU_Syuusi_Houraten[e][payer] = -A;
      rec.KYOKU_Syuusi_Houraten[e][w] = A;
    }
    if (e == 0 && !invalid) {
      if (payer > 0) rec.KYOKU_Syuusi_Kensyou[0][payer] = -honbaWin * HONBA;
      rec.KYOKU_Syuusi_Kensyou[0][w] = honbaWin * HONBA + 1000 * RIICHBOU;
    }
  } else if (liable > 0) {
    // The liable seat alone pays the yakuman and the honba.
    const int all = yakuman * (KOY >= 1 ? 48000 : 32000);
    tsumoShown = all;
    rec.KYOKU_Syuusi_Houraten[e][liable] = -all;
    rec.KYOKU_Syuusi_Houraten[e][w] = all;
    rec.KYOKU_Syuusi_Kensyou[e][liable] = -honbaWin * HONBA;
    rec.KYOKU_Syuusi_Kensyou[e][w] = honbaWin * HONBA + 1000 * RIICHBOU;
  } else {
    Ints<5> share{};
    for (int s = 1; s <= charged; ++s) {
      if (s == w) continue;
      share[s] = (KOY == 0 && s == MYOY) ? D : E;
    }
    if (!invalid) {
      for (int s = 1; s <= charged; ++s) rec.KYOKU_Syuusi_Kensyou[e][s] = -100 * HONBA;
      rec.KYOKU_Syuusi_Kensyou[e][w] = honbaWin * HONBA + 1000 * RIICHBOU;
    }
    int sum = 0;
    for (int s = 1; s <= charged; ++s) {
      if (s == w) continue;
      rec.KYOKU_Syuusi_Houraten[e][s] = -share[s];
      sum += share[s];
    }
    rec.KYOKU_Syuusi_Houraten[e][w] = sum;
  }
  for (int s = 1; s <= 4; ++s) {
    rec.KYOKU_Syuusi_Tensu[e][s] = rec.KYOKU_Syuusi_Mototen[e][s] +
                                   rec.KYOKU_Syuusi_Houraten[e][s] + rec.KYOKU_Syuusi_Kensyou[e][s];
    TOKUU[s] = rec.KYOKU_Syuusi_Tensu[e][s];
  }

  // 5. Summary of the win.
  Tumo = savedTumo;
  if (Tumo == 0) {
    rec.KYOKU_TenRon[e] = ronShown;
  } else if (liable > 0) {
    rec.KYOKU_TenRon[e] = tsumoShown;
    rec.KYOKU_HouratenOya[e] = 55;
  } else if (KOY == 0) {
    rec.KYOKU_TenRon[e] = 0;
    rec.KYOKU_HouratenOya[e] = D;
    rec.KYOKU_HouratenKo[e] = E;
  } else {
    rec.KYOKU_HouratenOya[e] = E;
    rec.KYOKU_HouratenKo[e] = E;
  }
  if (invalid) {
    rec.KYOKU_TenRon[e] = KOY >= 1 ? -12000 : -8000;
    rec.KYOKU_HouratenOya[e] = 56;
  }

  // 6. Dora and ura-dora indicators.
  if (mkunk >= 0 && mkunk <= 4) {
    for (int x = 1; x <= mkunk + 1; ++x) {
      const int pos = GAME_JOIN ? 125 + 2 * x : 97 + 2 * x;
      rec.KYOKU_OmoteDora_Kind[e][x] = M[pos];
      rec.KYOKU_OmoteDora_Aka[e][x] = infreym[pos] >= 1 ? 1 : 0;
      if (mrichiko[Kcoro1] >= 1) {
        rec.KYOKU_UraDora_Kind[e][x] = M[pos + 1];
        rec.KYOKU_UraDora_Aka[e][x] = infreym[pos + 1] >= 1 ? 1 : 0;
      }
    }
  }
}

}  // namespace mahjong
