// The value of a tenpai hand: each tenpai discard is scored by the han of its waits and the
// copies of them still unseen; the best discard is chosen, and the seat decides whether to
// stay silent on it or to declare riichi.

#include "platform/random.h"
#include "state/game_controller.h"
#include "state/tiles.h"
#include "state/util.h"

namespace mahjong {

namespace {

// The wait shapes the han estimate reports, as comp_PENCYAN keeps them (0: none reported).
constexpr int kTwoSided = 1;
constexpr int kTwoPairs = 2;
constexpr int kClosed = 3;
constexpr int kEdge = 4;
constexpr int kSingle = 5;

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

// What the silent-tenpai rules read of the chosen discard's row and of the table.
struct ChosenTenpai {
  int F1, F2;       // han of the first two waits
  int D1, D2;       // the same without dora
  int w1, w2;       // the first two waits
  int M;            // unseen copies of the waits
  int T;            // the seat's points
  int P;            // added to every points threshold (PLUSTEN)
  int level;        // strength level
  int B;            // live-copy limit: 4 with a wide lead or at levels 1 to 3, else 3
  int A;            // -1 for the dealer, whose limit is one lower
  int K;            // the wait shape
  int riichis;      // other seats in riichi
  bool plentyLeft;  // at least 20 tiles left to draw (fewer at three players)
};

// Suited waits between digits lo and hi.
bool middle(int w, int lo, int hi) {
  return w < 30 && digitOf(w) >= lo && digitOf(w) <= hi;
}

// A hand worth enough with a comfortable lead is kept quiet; against a riichi with enough
// live waits the riichi is declared after all. `twoWaits`: the rule reads both waits.
bool worthKeepingQuiet(const ChosenTenpai& c, bool twoWaits, int cancelLimit) {
  const bool dOk = twoWaits ? (c.D1 > 1 && c.D2 > 1) : c.D1 > 1;
  const bool dOk2 = twoWaits ? (c.D1 >= 2 && c.D2 >= 2) : c.D1 >= 2;
  const bool f4 = twoWaits ? (c.F1 >= 4 || c.F2 >= 4) : c.F1 >= 4;
  const bool f5 = twoWaits ? (c.F1 == 5 || c.F2 == 5) : c.F1 == 5;
  const bool f7 = twoWaits ? (c.F1 >= 7 || c.F2 >= 7) : c.F1 >= 7;
  bool quiet = false;
  if (dOk && f4 && c.T >= c.P + 45000) quiet = true;
  if (dOk && f5 && c.T >= c.P + 23000) quiet = true;
  if (dOk2 && f7 && c.T >= c.P + 23000) quiet = true;
  return quiet && !(c.riichis >= 1 && c.M >= cancelLimit);
}

// Levels 1 to 4 stay silent by chance on a wait taken early enough.
bool silentByChance(platform::RandomStream& rnd, const ChosenTenpai& c, int turn) {
  if (c.level >= 1 && c.level <= 3) {
    if ((c.K == kTwoSided && turn < 7) || (c.K != kTwoSided && turn < 10)) {
      return rnd.range(1, 8) > 1;
    }
  } else if (c.level == 4) {
    if (c.K == kTwoSided && turn < 6) return rnd.range(1, 6) > 1;
    if (c.K != kTwoSided && turn < 9) return rnd.range(1, 5) > 1;
  }
  return false;
}

// The rules of each wait shape after the first turn, given what chance decided.
bool silentTwoSided(const ChosenTenpai& c, bool silent) {
  if (c.F1 == 1 && c.F2 == 1 && c.M <= c.B + c.A) return true;
  return silent || worthKeepingQuiet(c, true, 4);
}

bool silentTwoPairs(const ChosenTenpai& c, bool silent) {
  if (c.level <= 3) {
    if (c.F1 == 1 && c.F2 == 1) silent = true;
    if (c.F1 == 2 || c.F2 == 2) silent = true;
    if ((c.F1 >= 3 || c.F2 >= 3) && c.M <= 2) silent = true;
    if ((c.F1 <= 2 || c.F2 <= 2) && c.M <= 3) silent = true;
  } else if (c.F1 == 1 && c.F2 == 1) {
    if (c.w1 < 31 && c.w2 < 31) {
      if (c.M <= c.B + c.A + 1) silent = true;
    } else if (c.M <= c.B) {
      silent = true;
    }
  }
  if (c.F1 <= 2 && c.F2 <= 2 && c.plentyLeft && middle(c.w1, 3, 7) && middle(c.w2, 3, 7)) {
    return true;
  }
  return silent || worthKeepingQuiet(c, true, 3);
}

// Levels 1 to 3 on a closed or an edge wait: a cheap hand, or few live copies.
bool cheapOrFewLive(const ChosenTenpai& c) {
  return c.F1 == 1 || c.F1 == 2 || (c.F1 >= 3 && c.M <= 2) || (c.F1 <= 2 && c.M <= 3);
}

bool silentClosed(const ChosenTenpai& c, bool silent) {
  if (c.level <= 3) {
    silent = silent || cheapOrFewLive(c);
  } else if (c.F1 == 1 && c.M <= c.B + c.A + 1) {
    silent = true;
  }
  if (c.F1 == 1 && middle(c.w1, 4, 6)) return true;
  return silent || worthKeepingQuiet(c, false, 3);
}

bool silentEdge(const ChosenTenpai& c, bool silent) {
  if (c.level <= 3) {
    silent = silent || cheapOrFewLive(c);
  } else {
    if (c.F1 == 1 && c.T >= c.P + 27000) silent = true;
    if (c.F1 == 1 && c.M <= c.B + c.A) silent = true;
    if (c.F1 >= 2 && c.M < c.B + c.A) silent = true;
  }
  return silent || worthKeepingQuiet(c, false, 3);
}

}  // namespace

void GameController::COMPUTER_SIKOU_TENNPAI_KITAICHI() {
  tenpaiValueWaits();
  tenpaiWeighRows();
  const int chosen = tenpaiChooseDiscard();
  if (comp_in_tennpai == 2) return;
  comp_RC_damten = tenpaiStaysSilent(chosen) ? 1 : 0;
  tenpaiCallAcceptable(chosen);
}

// Values every wait of the first six tenpai discards: its han with and without dora, the
// wait's shape, and the row's worth and live copies.
void GameController::tenpaiValueWaits() {
  for (int r = 0; r <= 6; ++r) {
    for (int c = 0; c <= 10; ++c) comp_FN_DECIDE[r][c] = -1;
  }
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 10; ++c) {
      if (comp_KRON[r] <= 0 || comp_pRON[r][c] <= 0) continue;
      tenpaiEstimateWait(r, c);
      comp_FN_DECIDE[r][c] = YK_nn - YK_DHIKI;
      comp_FN[r][c] = YK_nn;
      if (YK_rya > 0) {
        comp_PENCYAN[r] = kTwoSided;
      } else if (YK_sha > 0) {
        comp_PENCYAN[r] = kTwoPairs;
      } else if (YK_kan > 0) {
        comp_PENCYAN[r] = kClosed;
      } else if (YK_pen > 0) {
        comp_PENCYAN[r] = kEdge;
      } else if (YK_tann > 0) {
        comp_PENCYAN[r] = kSingle;
      }
      comp_ODP1[r] += hanWorth(YK_nn) * comp_nop[r][c] + 1;
      if (comp_nop[r][c] != 1) comp_ODPN[r] += comp_nop[r][c] / 2;
    }
  }
}

// The han estimate of the hand after discard row `r` and a win on its wait `c`; marks the row
// furiten when the wait is in the seat's own river.
void GameController::tenpaiEstimateWait(int r, int c) {
  const int drop = comp_KRON[r];
  const int w = comp_pRON[r][c];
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
}

// A discard that can win on a discard (none of its waits in the seat's own river) gains; an
// open hand whose waits are worth only one han without dora is worth little.
void GameController::tenpaiWeighRows() {
  for (int r = 1; r <= 6; ++r) {
    if (comp_french[r] == 0) comp_ODP1[r] *= 5;
  }
  if (comp_furokazu[comp_Mn] <= 0) return;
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

// The choice: the first row of the highest value, then the tie-breaks. The chosen row (1 when
// no row has a value).
int GameController::tenpaiChooseDiscard() {
  int best = 0;
  int weight = 0;
  int chosen = 1;
  bool any = false;
  for (int r = 1; r <= 6; ++r) {
    if (comp_ODP1[r] > best) {
      best = comp_ODP1[r];
      tenpaiTakeRow(r);
      if (comp_ho < 30 && comp_ho >= 0) weight = ODPK[comp_ho];
      chosen = r;
      any = true;
    }
  }
  if (!any || comp_in_tennpai == 2) return chosen;
  if (comp_ho < 30) chosen = tenpaiTieNearerEnd(chosen, best, weight);
  tenpaiTieBySuji();
  return chosen;
}

// Row `r` becomes the choice: its discard, its value and what the riichi choice reads of it.
void GameController::tenpaiTakeRow(int r) {
  comp_tenp = 1;
  comp_d_ODPN = comp_ODP1[r];
  comp_ho = comp_KRON[r];
  comp_RC_MCNOKORI = comp_ODPN[r];
  comp_RC_FURITEN = comp_french[r];
  comp_RC_KOKUSI_MACHI = comp_pRON[r][1];
}

// Equal values: the discard nearer the end of its suit (the lower weight). The row chosen.
int GameController::tenpaiTieNearerEnd(int chosen, int best, int weight) {
  int w = 0;
  for (int r = 1; r <= 10; ++r) {
    if (r == chosen || comp_ODP1[r] != best) continue;
    const int t = comp_KRON[r];
    if (t >= 1 && t <= 29) w = ODPK[t];
    if (w < weight) {
      tenpaiTakeRow(r);
      return r;
    }
  }
  return chosen;
}

// Two discards of equal value: prefer the one after which the first wait is a suji of the
// seat's own discards (that discard included).
void GameController::tenpaiTieBySuji() {
  int positive = 0;
  for (int r = 1; r <= 10; ++r) {
    if (comp_ODP1[r] > 0) ++positive;
  }
  if (positive != 2 || comp_ODP1[1] != comp_ODP1[2]) return;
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

// Whether the seat keeps its tenpai on row `chosen` silent: after the first turn by chance
// and by the rules of its wait shape, and at any turn when too few waits are live.
bool GameController::tenpaiStaysSilent(int chosen) {
  const int T = PLAYER_tokuten[comp_Mn];
  const int level = comp_rule[RULE_STRENGTH];
  const ChosenTenpai c{.F1 = comp_FN[chosen][1],
                       .F2 = comp_FN[chosen][2],
                       .D1 = comp_FN_DECIDE[chosen][1],
                       .D2 = comp_FN_DECIDE[chosen][2],
                       .w1 = comp_pRON[chosen][1],
                       .w2 = comp_pRON[chosen][2],
                       .M = comp_RC_MCNOKORI,
                       .T = T,
                       .P = PLUSTEN,
                       .level = level,
                       .B = (T >= PLUSTEN + 31000 || level <= 3) ? 4 : 3,
                       .A = comp_MYFU == 31 ? -1 : 0,
                       .K = comp_PENCYAN[chosen],
                       .riichis = Reachkun,
                       .plentyLeft = comp_NOKORI >= 20 * nper};
  bool silent = false;
  if (JYUNMOKU > 1) {
    silent = silentByChance(engine.aiRandom, c, JYUNMOKU);
    if (c.K == kTwoSided) {
      silent = silentTwoSided(c, silent);
    } else if (c.K == kTwoPairs) {
      silent = silentTwoPairs(c, silent);
    } else if (c.K == kClosed) {
      silent = silentClosed(c, silent);
    } else if (c.K == kEdge) {
      silent = silentEdge(c, silent);
    }
  }

  // At any turn: too few live waits.
  if (comp_RC_FURITEN > 0 && c.M < 12) silent = true;
  if (c.K == kSingle && c.M < 6) silent = true;
  if (comp_in_tennpai == 1) {
    const int early = NOKORIN_ZENBU - 12 * NINZU;
    if (comp_NOKORI >= early - 1 && c.M < (level <= 3 ? 4 : 3)) silent = true;
    if (comp_NOKORI < early && c.M < 4) silent = true;
  }
  return silent;
}

// A call is acceptable on a concealed tenpai whose every wait is worth enough anyway.
void GameController::tenpaiCallAcceptable(int chosen) {
  if (THINK_kind != T_ACTION || comp_rule[RULE_STRENGTH] < 4 || comp_in_tennpai != 1) return;
  const auto allWorth = [&](int minHan) {
    int waits = 0;
    int worth = 0;
    for (int c = 1; c <= 5; ++c) {
      if (comp_FN[chosen][c] <= 0) continue;
      ++waits;
      if (comp_FN_DECIDE[chosen][c] > 0 && comp_FN[chosen][c] >= minHan) ++worth;
    }
    return waits >= 1 && worth == waits;
  };
  const int M = comp_RC_MCNOKORI;
  if (comp_NOKORI > 0 && M >= 5 && allWorth(4)) MENZEN_NAITEMOYOI = 1;
  if (MENZEN_NAITEMOYOI == 0 && comp_NOKORI <= 15 * nper && M >= 5 && allWorth(3)) {
    MENZEN_NAITEMOYOI = 1;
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
