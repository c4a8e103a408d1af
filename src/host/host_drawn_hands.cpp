// Drawn hands: the end-of-hand test after each discard and the settlement of a hand that
// ends without a winner (exhaustive draw with tenpai payments, nagashi mangan, four kans,
// four riichi, four winds).

#include "host/host_internal.h"

namespace mahjong {

// Tests the end conditions in a fixed order and stops at the first that holds. With
// ponchiecheck_go at 0 it only probes: ponchie_ryukyoku is set, which keeps mPONCHIE from offering
// melds, and no points move. Any other value settles the hand at once.
int GameController::RYPERIOD(int ponchiecheck_go) {
  mgoumsg->KYOKU_Kind[0] = END_NONE;
  ponchie_ryukyoku = 0;

  // One discard that is neither terminal nor honour costs the seat its nagashi mangan; a probe
  // clears the flag too.
  if (HO > 0 && !isTerminalOrHonour(HO) && fe >= 1 && fe <= 4) HOTEJI[fe] = 0;

  auto ends = [this, ponchiecheck_go](int kind) {
    if (ponchiecheck_go == 0) {
      ponchie_ryukyoku = 1;
      return 1;
    }
    mgoumsg->KYOKU_Kind[0] = kind;
    RYROUTINE(kind);
    // Read back because RYROUTINE may have turned kind 2 into nagashi mangan.
    return mgoumsg->KYOKU_Kind[0];
  };

  // The empty wall is tested first, so a fourth riichi on the last discard is settled with tenpai
  // payments, not as kind 4.
  if (mNOKORI < 1) return ends(2);

  if (GAME_JOIN) {
    bool oneEach = true;
    // mfurokazu is indexed from 0, the other seat tables here from 1.
    for (int s = 1; s <= 4; ++s) oneEach = oneEach && mNPHO[s] == 1 && mfurokazu[s - 1] == 0;
    if (oneEach) {
      for (int wind = 31; wind <= 34; ++wind) {
        bool all = true;
        for (int s = 1; s <= 4; ++s) all = all && KOHO[s][wind] > 0;
        if (all) return ends(5);
      }
    }
  }
  {
    int kans = 0;
    bool fourBySeat = false;
    for (int s = 1; s <= 4; ++s) {
      kans += mYNKIKN[s];
      fourBySeat = fourBySeat || mYNKIKN[s] == 4;
    }
    // Two seats with two kans each make 4 and end the hand; one seat holding all four plays on.
    if (!fourBySeat && kans > 3) return ends(3);
  }
  if (GAME_JOIN) {
    bool all = true;
    for (int s = 0; s <= 3; ++s) all = all && mrichiko[s] > 0;
    if (all) return ends(4);
  }
  return 0;
}

void GameController::RYROUTINE(int ryukyokun) {
  for (int s = 1; s <= 4; ++s) wherecyonbo[s] = 0;
  npng = 0;
  if (ryukyokun == 2) {
    npng = Nmngn();
    if (npng == 0) {
      mRyukyoku(2);
    } else {
      mgoumsg->KYOKU_Kind[0] = END_NAGASHI_MANGAN;
      mgoumsg->Fukuron = npng;
      int u = 0;
      // Only the lowest qualifying seat is entered as winner, even when npng is higher.
      for (int s = 1; s <= 4 && u == 0; ++s) {
        if (ngmngn[s] == 1) u = s;
      }
      Kcoro1 = u - 1;
      mgoumsg->KYOKU_Jyansi[0] = u;
      fan = 0;
      fu = 0;
      yakuman = 0;
      nhoura = 0;
      KOY = u == MYOY ? 1 : 0;
      mWMOJHA();
    }
  } else {
    mRyukyoku(ryukyokun);
  }
  // mwhoNobodyCalls sets canselji before it calls RYPERIOD, so this step runs on that path.
  if (canselji > 0 || npng > 0) KYOKUKOUSIN(0);
}

int GameController::Nmngn() {
  for (int s = 1; s <= 4; ++s) ngmngn[s] = 0;
  int count = 0;
  for (int s = 1; s <= (GAME_JOIN ? 4 : 3); ++s) {
    if (HOTEJI[s] > 0) {
      ngmngn[s] = 1;
      ++count;
      mgoumsg->KYOKU_Kind[0] = END_NAGASHI_MANGAN;
      Tumo = 1;
    }
  }
  return count;
}

void GameController::mRyukyoku(int ryukyokun) {
  for (int s = 1; s <= 4; ++s) {
    mgoumsg->KYOKU_Syuusi_Mototen[0][s] = TOKUU[s];
    mgoumsg->KYOKU_Syuusi_Tensu[0][s] = TOKUU[s];
    mgoumsg->KYOKU_Syuusi_Houraten[0][s] = 0;
    mgoumsg->KYOKU_Syuusi_Kensyou[0][s] = 0;
  }
  // The indicators shown go to entry 1 of the record, where the client reads them.
  if (mkunk >= 0 && mkunk <= 4) {
    // Indicators sit two apart: with four players and one kan, x = 1 and 2 read M[127] and M[129],
    // matching the position mPOINT_E uses for a kan dora.
    const int base = GAME_JOIN ? 125 : 97;
    for (int x = 1; x <= mkunk + 1; ++x) {
      mgoumsg->KYOKU_OmoteDora_Kind[1][x] = M[2 * x + base];
      mgoumsg->KYOKU_OmoteDora_Aka[1][x] = infreym[2 * x + base] > 0 ? 1 : 0;
    }
  }

  if (ryukyokun == 2) {
    mgoumsg->KYOKU_Kind[0] = END_EXHAUSTIVE_DRAW;
    int n = 0;
    for (int s = 1; s <= hito; ++s) {
      bool tenpai = false;
      for (int w = 1; w <= 13; ++w) tenpai = tenpai || RNN[s][w] > 0;
      mgoumsg->KYOKU_Syuusi_Tenpai[0][s] = tenpai ? 1 : 0;
      if (tenpai) ++n;
    }
    // The payments sum to zero: with four players and one tenpai, 3000 against three times 1000.
    // With nobody or everybody tenpai both stay 0.
    int gain = 0;
    int loss = 0;
    if (GAME_JOIN) {
      if (n == 1) gain = 3000, loss = -1000;
      if (n == 2) gain = 1500, loss = -1500;
      if (n == 3) gain = 1000, loss = -3000;
    } else {
      if (n == 1) gain = 3000, loss = -1500;
      if (n == 2) gain = 1500, loss = -3000;
    }
    for (int s = 1; s <= hito; ++s) {
      const bool tenpai = mgoumsg->KYOKU_Syuusi_Tenpai[0][s] == 1;
      const int pay = tenpai ? gain : loss;
      mgoumsg->KYOKU_Syuusi_Mototen[0][s] = TOKUU[s];
      mgoumsg->KYOKU_Open[0][s] = tenpai ? 1 : 0;
      mgoumsg->KYOKU_Syuusi_Houraten[0][s] = pay;
      mgoumsg->KYOKU_Syuusi_Tensu[0][s] = TOKUU[s] + pay;
      TOKUU[s] = mgoumsg->KYOKU_Syuusi_Tensu[0][s];
    }
    return;
  }
  if (ryukyokun == 4) {
    for (int s = 1; s <= 4; ++s) mgoumsg->KYOKU_Syuusi_Tenpai[0][s] = 1;
  }
  // These kinds go into the record under their own number and leave the points as they are.
  if (ryukyokun >= 3 && ryukyokun <= 5) {
    mgoumsg->KYOKU_Kind[0] = ryukyokun;
    for (int s = 1; s <= hito; ++s) {
      mgoumsg->KYOKU_Syuusi_Mototen[0][s] = TOKUU[s];
      mgoumsg->KYOKU_Syuusi_Tensu[0][s] = TOKUU[s];
    }
  }
}

}  // namespace mahjong
