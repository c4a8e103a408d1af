// The value of a tenpai hand: each tenpai discard is scored by the han of its waits and the
// copies of them still unseen; the best discard is chosen, and the seat decides whether to
// stay silent on it or to declare riichi.

#include "state/game_controller.h"
#include "state/tiles.h"
#include "state/util.h"

namespace mahjong {

namespace {

// Worth of a win by its estimated han, dora included.
int hanWorth(int han) {
  static constexpr int kWorth[14] = {0, 1, 2, 3, 4, 8, 8, 12, 12, 16, 16, 16, 24, 24};
  if (han < 0) return 0;
  if (han > 13) return 32;
  return kWorth[han];
}

int digitOf(int t) {
  return mod(t, 10);
}

}  // namespace

void GameController::COMPUTER_SIKOU_TENNPAI_KITAICHI() {
  for (int r = 0; r <= 6; ++r) {
    for (int c = 0; c <= 10; ++c) comp_FN_DECIDE[r][c] = -1;
  }

  // Value every wait of the first six tenpai discards.
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 10; ++c) {
      const int drop = comp_KRON[r];
      const int w = comp_pRON[r][c];
      if (drop <= 0 || w <= 0) continue;
      for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
      if (w <= 37 && comp_SUTEPAI[comp_Mn][w] > 0) comp_french[r] = 1;
      if (isTile(drop)) --comp_Q[drop];
      if (w <= 37) ++comp_Q[w];

      compaka = 0;
      for (const int five : {5, 15, 25}) {
        if (comp_Q[five] <= 0) continue;
        for (int s = 0; s < 14; ++s) {
          if (TEBAN_TEHAI_paikind[s] == five && TEBAN_TEHAI_aka[s] > 0) ++compaka;
        }
      }

      comp_RONNPAI = w;
      comp_JONGTO = comp_JONGTO_KOHO[r][c];
      comp_Kcoro1 = comp_Mn;
      INITIALIZE_YK();
      if (comp_in_tennpai == 1) {
        COMPUTER_SIKOU_YAKU_PREPARE1();
      } else if (comp_in_tennpai == 2) {
        COMPUTER_SIKOU_YAKU_ROUTINE2(2);
      }
      comp_FN_DECIDE[r][c] = YK_nn - YK_DHIKI;
      comp_FN[r][c] = YK_nn;

      if (YK_rya > 0) {
        comp_PENCYAN[r] = 1;
      } else if (YK_sha > 0) {
        comp_PENCYAN[r] = 2;
      } else if (YK_kan > 0) {
        comp_PENCYAN[r] = 3;
      } else if (YK_pen > 0) {
        comp_PENCYAN[r] = 4;
      } else if (YK_tann > 0) {
        comp_PENCYAN[r] = 5;
      }

      comp_ODP1[r] += hanWorth(YK_nn) * comp_nop[r][c] + 1;
      if (comp_nop[r][c] != 1) comp_ODPN[r] += comp_nop[r][c] / 2;
    }
  }

  // A discard whose waits are in the seat's own river cannot win on a discard.
  for (int r = 1; r <= 6; ++r) {
    if (comp_french[r] == 0) comp_ODP1[r] *= 5;
  }

  // An open hand whose waits are worth only one han without dora is worth little.
  if (comp_furokazu[comp_Mn] > 0) {
    for (int r = 1; r <= 6; ++r) {
      bool oneHan = false;
      bool more = false;
      for (int c = 1; c <= 10; ++c) {
        if (comp_FN_DECIDE[r][c] == 1) oneHan = true;
        if (comp_FN_DECIDE[r][c] > 1) more = true;
      }
      if (oneHan && !more && comp_ODP1[r] > 0) comp_ODP1[r] /= 3;
    }
  }

  // Choice: the first row of the highest value.
  int best = 0;
  int weight = 0;
  int chosen = 1;
  const auto choose = [&](int r) {
    comp_tenp = 1;
    comp_d_ODPN = comp_ODP1[r];
    comp_ho = comp_KRON[r];
    if (comp_ho < 30 && comp_ho >= 0) weight = ODPK[comp_ho];
    comp_RC_MCNOKORI = comp_ODPN[r];
    comp_RC_FURITEN = comp_french[r];
    comp_RC_KOKUSI_MACHI = comp_pRON[r][1];
    chosen = r;
  };
  bool any = false;
  for (int r = 1; r <= 6; ++r) {
    if (comp_ODP1[r] > best) {
      best = comp_ODP1[r];
      choose(r);
      any = true;
    }
  }

  // Equal values: the discard nearer the end of its suit.
  if (any && comp_in_tennpai != 2 && comp_ho < 30) {
    int w = 0;
    for (int r = 1; r <= 10; ++r) {
      if (r == chosen || comp_ODP1[r] != best) continue;
      const int t = comp_KRON[r];
      if (t >= 1 && t <= 29) w = ODPK[t];
      if (w < weight) {
        choose(r);
        break;
      }
    }
  }

  // Two discards of equal value: prefer the one after which the first wait is a suji of the
  // seat's own discards (that discard included).
  if (any && comp_in_tennpai != 2) {
    int positive = 0;
    for (int r = 1; r <= 10; ++r) {
      if (comp_ODP1[r] > 0) ++positive;
    }
    if (positive == 2 && comp_ODP1[1] == comp_ODP1[2]) {
      for (int r = 1; r <= 2; ++r) {
        for (int t = 1; t <= 37; ++t) comp_HIKAKE_SUTEJI[t] = comp_SUTEPAI[comp_Mn][t] == 1 ? 1 : 0;
        if (comp_KRON[r] >= 1 && comp_KRON[r] <= 37) comp_HIKAKE_SUTEJI[comp_KRON[r]] = 1;
        const int h = comp_pRON[r][1];
        if (h < 1 || h > 29) continue;
        const int a = sujii[2 * h - 1];
        const int b = sujii[2 * h];
        const bool markA = a > 0 && comp_HIKAKE_SUTEJI[a] > 0;
        const bool markB = b > 0 && comp_HIKAKE_SUTEJI[b] > 0;
        const int dg = digitOf(h);
        if (dg >= 4 && dg <= 6) {
          if (markA && markB) comp_ho = comp_KRON[r];
        } else if (markA || markB) {
          comp_ho = comp_KRON[r];
        }
      }
    }
  }

  if (comp_in_tennpai == 2) return;

  // Silent tenpai.
  const int C = chosen;
  const int F1 = comp_FN[C][1];
  const int F2 = comp_FN[C][2];
  const int D1 = comp_FN_DECIDE[C][1];
  const int D2 = comp_FN_DECIDE[C][2];
  const int w1 = comp_pRON[C][1];
  const int w2 = comp_pRON[C][2];
  const int M = comp_RC_MCNOKORI;
  const int T = PLAYER_tokuten[comp_Mn];
  const int P = PLUSTEN;
  const int level = comp_rule[RULE_STRENGTH];
  const int B = (T >= P + 31000 || level <= 3) ? 4 : 3;
  const int A = comp_MYFU == 31 ? -1 : 0;
  const int K = comp_PENCYAN[C];
  bool dama = false;

  // A hand worth enough with a comfortable lead is kept quiet; against a riichi with enough
  // live waits the riichi is declared after all.
  const auto scoreRules = [&](bool twoWaits, int cancelLimit) {
    const bool dOk = twoWaits ? (D1 > 1 && D2 > 1) : D1 > 1;
    const bool dOk2 = twoWaits ? (D1 >= 2 && D2 >= 2) : D1 >= 2;
    const bool f4 = twoWaits ? (F1 >= 4 || F2 >= 4) : F1 >= 4;
    const bool f5 = twoWaits ? (F1 == 5 || F2 == 5) : F1 == 5;
    const bool f7 = twoWaits ? (F1 >= 7 || F2 >= 7) : F1 >= 7;
    if (dOk && f4 && T >= P + 45000) dama = true;
    if (dOk && f5 && T >= P + 23000) dama = true;
    if (dOk2 && f7 && T >= P + 23000) dama = true;
    if (dama && Reachkun >= 1 && M >= cancelLimit) dama = false;
  };
  const auto middle = [](int w, int lo, int hi) {
    return w < 30 && digitOf(w) >= lo && digitOf(w) <= hi;
  };

  if (JYUNMOKU > 1) {
    if (level >= 1 && level <= 3) {
      if ((K == 1 && JYUNMOKU < 7) || (K != 1 && JYUNMOKU < 10)) {
        if (engine.aiRandom.range(1, 8) > 1) dama = true;
      }
    } else if (level == 4) {
      if (K == 1 && JYUNMOKU < 6) {
        if (engine.aiRandom.range(1, 6) > 1) dama = true;
      } else if (K != 1 && JYUNMOKU < 9) {
        if (engine.aiRandom.range(1, 5) > 1) dama = true;
      }
    }

    if (K == 1) {
      if (F1 == 1 && F2 == 1 && M <= B + A) {
        dama = true;
      } else if (!dama) {
        scoreRules(true, 4);
      }
    } else if (K == 2) {
      if (level <= 3) {
        if (F1 == 1 && F2 == 1) dama = true;
        if (F1 == 2 || F2 == 2) dama = true;
        if ((F1 >= 3 || F2 >= 3) && M <= 2) dama = true;
        if ((F1 <= 2 || F2 <= 2) && M <= 3) dama = true;
      } else if (F1 == 1 && F2 == 1) {
        if (w1 < 31 && w2 < 31) {
          if (M <= B + A + 1) dama = true;
        } else if (M <= B) {
          dama = true;
        }
      }
      if (F1 <= 2 && F2 <= 2 && comp_NOKORI >= 20 * nper && middle(w1, 3, 7) && middle(w2, 3, 7)) {
        dama = true;
      } else if (!dama) {
        scoreRules(true, 3);
      }
    } else if (K == 3) {
      if (level <= 3) {
        if (F1 == 1 || F1 == 2) dama = true;
        if (F1 >= 3 && M <= 2) dama = true;
        if (F1 <= 2 && M <= 3) dama = true;
      } else if (F1 == 1 && M <= B + A + 1) {
        dama = true;
      }
      if (F1 == 1 && middle(w1, 4, 6)) {
        dama = true;
      } else if (!dama) {
        scoreRules(false, 3);
      }
    } else if (K == 4) {
      bool skip = false;
      if (level <= 3) {
        if (F1 == 1 || F1 == 2) dama = true;
        if (F1 >= 3 && M <= 2) dama = true;
        if (F1 <= 2 && M <= 3) {
          dama = true;
          skip = true;
        }
      } else {
        if (F1 == 1 && T >= P + 27000) dama = true;
        if (F1 == 1 && M <= B + A) dama = true;
        if (F1 >= 2 && M < B + A) {
          dama = true;
          skip = true;
        }
      }
      if (!skip && !dama) scoreRules(false, 3);
    }
  }

  // At any turn: too few live waits.
  if (comp_RC_FURITEN > 0 && M < 12) dama = true;
  if (K == 5 && M < 6) dama = true;
  if (comp_in_tennpai == 1) {
    const int early = NOKORIN_ZENBU - 12 * NINZU;
    if (comp_NOKORI >= early - 1 && M < (level <= 3 ? 4 : 3)) dama = true;
    if (comp_NOKORI < early && M < 4) dama = true;
  }
  comp_RC_damten = dama ? 1 : 0;

  // A call is acceptable on a concealed tenpai whose every wait is worth enough anyway.
  if (THINK_kind == T_ACTION && level >= 4 && comp_in_tennpai == 1) {
    const auto allWorth = [&](int minHan) {
      int waits = 0;
      int worth = 0;
      for (int c = 1; c <= 5; ++c) {
        if (comp_FN[C][c] <= 0) continue;
        ++waits;
        if (comp_FN_DECIDE[C][c] > 0 && comp_FN[C][c] >= minHan) ++worth;
      }
      return waits >= 1 && worth == waits;
    };
    if (comp_NOKORI > 0 && M >= 5 && allWorth(4)) MENZEN_NAITEMOYOI = 1;
    if (MENZEN_NAITEMOYOI == 0 && comp_NOKORI <= 15 * nper && M >= 5 && allWorth(3)) {
      MENZEN_NAITEMOYOI = 1;
    }
  }
}

void GameController::COMPUTER_SIKOU_REACH_ROUTINE() {
  if (PLAYER_REACH_on[comp_Mn] > 0) return;
  if (comp_FUROED[comp_Mn] > 0) return;
  if (rule[RULE_BUST] > 0 && comp_TOKUTEN[comp_Mn] < 1000) return;

  // A seven-pairs wait is worth a riichi only when it is likely to come out.
  bool good = comp_in_tennpai == 2 && comp_RC_FURITEN == 0;
  if (good && comp_NOKORI < NOKORIN_ZENBU - NINZU) {
    const int a = comp_RC_KOKUSI_MACHI;
    const int M = comp_RC_MCNOKORI;
    const bool dora = a > 0 && (a == comp_DORA[0] || a == comp_DORA[1]);
    const int dg = digitOf(a);
    good = (a > 30 && M >= 2) || ((dg < 3 || dg > 7) && M > 2) || (dora && M > 1);
    if (a >= 1 && a <= 29) {
      for (int t = 1; t <= 37; ++t) comp_CHITOJI[t] = comp_SUTEPAI[comp_Mn][t];
      comp_CHITOJI[0] = 0;
      if (comp_ho >= 1 && comp_ho <= 29) comp_CHITOJI[comp_ho] = 1;
      const int s1 = sujii[2 * a - 1];
      const int s2 = sujii[2 * a];
      const bool m1 = comp_CHITOJI[s1] > 0;
      const bool m2 = comp_CHITOJI[s2] > 0;
      if (dg >= 4 && dg <= 6) {
        if (M >= 2 && m1 && m2) good = true;
      } else if (M >= 2 && (m1 || m2)) {
        good = true;
      }
    }
  }

  if (comp_NOKORI >= 8 * nper && comp_RC_damten == 0 &&
      (comp_in_tennpai == 1 || (comp_in_tennpai == 2 && good))) {
    RESULT_SUTEPAI_reach = 1;
    comp_reech_ho = comp_ho;
  }
}

}  // namespace mahjong
