// Yaku of seven pairs and thirteen orphans, which do not split into sets.

#include "rules/rules_internal.h"
#include "rules/scoring_codes.h"

namespace mahjong {

using namespace rules_detail;

namespace {

// Appends one yaku line of the settling pass, adds its han and raises its statistics counter
// (-1: none). A yakuman line carries no han.
void line(GameController& g, int id, int han, int counter, bool yakumanLine = false) {
  g.fan += han;
  if (g.HCK != 1) return;
  if (g.v / 2 - 1 < 19) {
    g.v += 2;
    g.WW[g.v / 2 - 1] = id;
    g.WF[g.v / 2 - 1] = yakumanLine ? 0 : han;
  }
  if (counter >= 0 && g.preHCK == 0) g.kako[counter] += 1;
}

}  // namespace

void GameController::mYAKU2(int /*HCK*/, int chi) {
  const int seat = Kcoro1 + 1;
  if (seat < 1 || seat > 4) return;

  // 1. Pairs by suit and the simple kinds held.
  mHOUJYUKETTEI();
  fan = CYONBO = DOR = ji = so = ma = pi = honchi = 0;
  for (int code = 1; code <= 37; ++code) {
    if (!isTile(code)) continue;
    if (Q[code] == 2) {
      if (code <= 9) {
        ++ma;
      } else if (code <= 19) {
        ++pi;
      } else if (code <= 29) {
        ++so;
      } else {
        ++ji;
      }
    }
    if (isSuited(code) && !isTerminal(code) && Q[code] > 0) ++honchi;
  }

  // 2.
  yakuman = 0;
  fan = 0;
  fu = 0;  // the yakuman of this routine show no fu
  if (HCK == 1) mURADORAMAN();
  Friten_ho = 0;
  v = 2;

  // 3. Furiten.
  for (int x = 1; x <= 13; ++x) {
    const int w = RNN[seat][x];
    if (w > 0 && w <= 37 && KOHO[seat][w] != 0) Friten_ho = 1;
  }
  if (Tumo == 0 && (Friten_ho == 1 || Friten_minogo[Kcoro1] >= 1 || Friten_mino[Kcoro1] >= 1)) {
    cyonbo_kind = kFuritenRon;
  }

  // 4. Yakuman of the shape.
  if (koku == 16) {
    yakuman += 2;
    line(*this, YAKU_KOKUSI_13MEN, 20, 52, true);
  } else if (koku == 15) {
    yakuman += 1;
    line(*this, YAKU_KOKUSIMUSOU, 13, 52, true);
  } else if (chi == 6 && ma == 0 && pi == 0 && so == 0) {
    yakuman += 1;
    line(*this, YAKU_TUISO, 13, 49, true);
  }

  // 5. Heavenly and earthly win.
  bool noCalls = true;
  for (int s = 0; s <= 3; ++s) {
    if (mfurokazu[s] != 0) noCalls = false;
  }
  const bool firstTurn = mNPHO[seat] == 0 && noCalls;
  if (firstTurn && Tumo == 1) {
    yakuman += 1;
    if (KOY >= 1) {
      line(*this, YAKU_TENHOU, 13, 53, true);
    } else {
      line(*this, YAKU_TIHOU, 13, 54, true);
    }
  }

  // 6 .. 13. The ordinary yaku, only without a yakuman.
  if (yakuman == 0) {
    if (firstTurn && Tumo == 0) line(*this, YAKU_RENHOU, 4, -1);
    if (mrichiko[Kcoro1] >= 1 && doubree[seat] >= 1) {
      line(*this, YAKU_DOUBLE_REACH, 2, 24);
    } else if (mrichiko[Kcoro1] >= 1) {
      line(*this, YAKU_REACH, 1, 23);
    }
    if (chi == 6) {
      if (mrichiko[Kcoro1] == 1) line(*this, YAKU_IPPATU, 1, 25);
      if (Tumo == 1) line(*this, YAKU_TUMO, 1, 15);
    }
    if (mNOKORI == 0) {
      if (Tumo == 1) {
        line(*this, YAKU_HAITEITUMO, 1, 19);
      } else {
        line(*this, YAKU_HOUTEIRON, 1, 20);
      }
    }
    if (chi == 6) {
      if (ma == 7 || pi == 7 || so == 7) {
        line(*this, YAKU_TINITU, 6, 45);
      } else if ((ma == 0) + (pi == 0) + (so == 0) >= 2) {
        line(*this, YAKU_HONITU, 3, 36);
      }
      if (honchi == 0) line(*this, YAKU_HONROUTOU, 2, 43);
    }
    bool simples = true;
    for (int code : kOrphans) {
      if (Q[code] != 0) simples = false;
    }
    if (simples) line(*this, YAKU_TANYAO, 1, 17);
    if (chi == 6) {
      line(*this, YAKU_TITOITU, 2, 34);
      fu = 25;
    }

    // Dora, ura dora of a riichi winner, red fives.
    DOR = 0;
    for (int x = 0; x <= 4; ++x) {
      if (DORA[x] > 0 && DORA[x] <= 37) DOR += Q[DORA[x]];
    }
    if (RASKAKU == 0 && mrichiko[Kcoro1] >= 1) {
      for (int x = 5; x <= 9; ++x) {
        if (DORA[x] > 0 && DORA[x] <= 37) DOR += Q[DORA[x]];
      }
    }
    Gosyugi = 0;
    for (int slot = 1; slot <= 14; ++slot) {
      if (MQ_Aka[seat][slot] >= 1) {
        DOR += 1;
        Gosyugi += 1;
      }
    }
    if (Tumo == 0 && Pkot >= 1) {
      DOR += 1;
      Gosyugi += 1;
    }
    if (fan >= 1 && DOR >= 1) line(*this, YAKU_DORA, DOR, -1);
  }

  // 14. End.
  if (preHCK >= 1) {
    myyaku = fan < 2 ? fan : 2;
    return;
  }
  if (HCK == 1) {
    CYONBO = cyonbo_kind >= 1 ? 1 : 0;
    mWMOJHA();
  }
  if (RASKAKU >= 1 && cyonbo_kind == 0) mWMOJHA();
}

}  // namespace mahjong
