// Defence against riichi: keep the chosen discard when it is safe or the hand is worth the
// risk, look for a safer discard of nearly the same value, or fold and throw the safest tile.

#include <cmath>
#include <cstdlib>
#include <utility>

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// Suit tiles in fold order: the 1 of characters, circles and bamboo, then the 2s, up to the 9s.
constexpr int foldOrderTile(int index) {
  return (index % 3) * 10 + index / 3 + 1;
}

}  // namespace

int GameController::IKUYON() {
  if (Reachkun > 1) return 0;
  const int F = comp_futa5;
  const int D = comp_PLAYER_TEHAI_dora_n[comp_Mn];
  const int C = comp_PLAYER_CHIN[comp_Mn];
  const double R = comp_NOKORI;
  const double N1 = nper;
  bool simple = comp_furokazu[comp_Mn] == 0;
  for (d = 1; d < 38; ++d) {
    if (comp_Q[d] > 0 && isTerminalOrHonour(d)) simple = false;
  }
  if (F >= 3 && R >= 13 * N1) return 1;
  if (F >= 1 && R >= 17 * N1 && (simple || D >= 2 || C > 0)) return 1;
  if (F >= 1 && R >= 25 * N1 && (simple || D >= 1 || C > 0)) return 1;
  if (comp_rule[RULE_STRENGTH] <= 3 && F >= 1 && R >= 17 * N1) return 1;
  return 0;
}

void GameController::COMPUTER_SIKOU_DEFENCE_ROUTINE() {
  // The fold candidates: the seven-pairs table or the decomposition's.
  for (auto& row : comp_MORI) {
    for (auto& x : row) x = 0;
  }
  {
    int next = 1;
    const bool pairs = comp_CHITOI_ON[comp_Mn] == 1;
    const int limit = pairs ? 29 : 49;
    for (int col = 1; col <= 49 && next <= limit; ++col) {
      const int value = pairs ? Mf[1][col] : comp_MO[1][col];
      if (value <= 0) continue;
      comp_MORI[1][next] = value;
      comp_MORI[2][next] = pairs ? Mf[2][col] : comp_MO[2][col];
      ++next;
    }
  }
  for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
  if (Reachkun == 0) return;

  const int level = comp_rule[RULE_STRENGTH];
  const int R = comp_NOKORI;
  const double n1 = nper;
  const int Z = NOKORIN_ZENBU;
  const int E = Z - 6 * NINZU - 1;
  const int P = PLUSTEN;
  const int T = PLAYER_tokuten[comp_Mn];
  const int S = comp_ho;
  const bool threePlayers = !GAME_JOIN;

  // Anything that is not a tile code reads as no tile: no mark, no unseen copy, no dora.
  const auto mark = [&](int t) { return isTile(t) ? comp_SUTEJI[t] : 0; };
  const auto unseen = [&](int t) { return isTile(t) ? comp_NOPAI[t] : 0; };
  const auto isDora = [&](int t) { return isTile(t) && (t == comp_DORA[0] || t == comp_DORA[1]); };
  const auto atLeast = [&](double tiles) { return R >= tiles * n1; };
  const auto held = [&](int t) { return isTile(t) && comp_Q[t] > 0; };
  const auto terminalAtThree = [&](int t) { return threePlayers && (t == 1 || t == 9); };

  // Push thresholds against the tenpai and the one-away values.
  int N = 10;
  int O = 0;
  if (level == 3) {
    N = T < P + 30000 ? 25 : (T < P + 35000 ? 50 : 75);
  } else if (level >= 4) {
    if (T < P + 30000) {
      N = 60;
      O = 60;
    } else if (T < P + 35000) {
      N = 80;
      O = 70;
    } else if (T < P + 40000) {
      N = 100;
      O = 80;
    } else {
      N = 130;
      O = 100;
    }
  }
  if (comp_MYFU == 31) {
    if (level == 3) N -= 10;
    if (level >= 4) {
      N -= 10;
      O -= 10;
    }
  }
  O += (Z - R + 1) / 2;
  if (R <= 11 * n1) {
    O += 1000;
    N += 30;
  } else if (R <= 19 * n1) {
    N += 30;
  } else if (R <= 27 * n1) {
    N += 10;
  }

  const auto take = [&](int t) { comp_ho = t; };
  const auto keep = [&]() { comp_ho = S; };

  // The fold: the safest tile held, class by class.
  const auto fold = [&]() {
    comp_PLAYER_ORI[comp_Mn] = 1;
    if (THINK_kind == T_ACTION) return;

    static constexpr int kEastRound[7] = {33, 32, 34, 35, 36, 37, 31};
    static constexpr int kSouthRound[7] = {33, 34, 31, 35, 36, 37, 32};
    const int* order = SITUATION_ba == 0 ? kEastRound : kSouthRound;
    for (int x = 0; x < 7; ++x) {
      const int h = order[x];
      if (!held(h)) continue;
      const bool ok =
          isDora(h) ? (mark(h) != 0 || (unseen(h) <= 1 && atLeast(3)))
                    : (mark(h) != 0 || unseen(h) <= 1 || R >= E || (unseen(h) == 2 && atLeast(23)));
      if (ok) return take(h);
    }
    if (threePlayers) {
      for (const int t : {1, 9}) {
        if (held(t) && (mark(t) == 1 || unseen(t) <= 2) && t != comp_DORA[0]) return take(t);
      }
    }
    const auto suitWithMark = [&](int wanted) {
      for (int x = 0; x < 27; ++x) {
        const int t = foldOrderTile(x);
        if (held(t) && mark(t) == wanted && !isDora(t)) return t;
      }
      return 0;
    };
    if (const int t = suitWithMark(1)) return take(t);
    if (atLeast(51)) {
      for (int h = 31; h <= 37; ++h) {
        if (held(h) && unseen(h) == 3 && !isDora(h)) return take(h);
      }
    }
    if (const int t = suitWithMark(2)) return take(t);
    if (threePlayers) {
      for (const int t : {1, 9}) {
        if (held(t) && t != comp_DORA[0]) return take(t);
      }
    }
    if (const int t = suitWithMark(3)) return take(t);
    if (atLeast(36)) {
      for (const int b : {0, 10, 20}) {
        if (comp_NOPAI[b + 3] == 1) comp_KABE[b + 1] = comp_KABE[b + 2] = 1;
        if (comp_NOPAI[b + 2] == 1) comp_KABE[b + 1] = 1;
        if (comp_NOPAI[b + 7] == 1) comp_KABE[b + 8] = comp_KABE[b + 9] = 1;
        if (comp_NOPAI[b + 8] == 1) comp_KABE[b + 9] = 1;
      }
      for (int x = 0; x < 27; ++x) {
        const int t = foldOrderTile(x);
        if (held(t) && comp_KABE[t] == 1 && !isDora(t)) return take(t);
      }
    }
    for (int h = 31; h <= 37; ++h) {
      if (held(h) && unseen(h) <= 2 && !isDora(h)) return take(h);
    }
    if (atLeast(15)) {
      for (int h = 31; h <= 37; ++h) {
        if (held(h) && unseen(h) == 3 && !isDora(h)) return take(h);
      }
    }
    for (int a = 1; a <= 46; ++a) {
      for (int b = a + 1; b <= 47; ++b) {
        if (comp_MORI[1][b] < comp_MORI[1][a]) {
          std::swap(comp_MORI[1][a], comp_MORI[1][b]);
          std::swap(comp_MORI[2][a], comp_MORI[2][b]);
        }
      }
    }
    for (const auto& [lo, hi] : {std::pair{1, 9}, std::pair{2, 8}, std::pair{3, 7}}) {
      for (int col = 30; col <= 47; ++col) {
        const int t = comp_MORI[2][col];
        if (t <= 0 || t == comp_DORA[0]) continue;
        if (t % 10 == lo || t % 10 == hi) return take(t);
      }
    }
    keep();
  };

  // The smallest positive value among columns 1..10 of the candidate table, or 0.
  const auto smallestColumn = [&]() {
    int found = 0;
    int best = 0;
    for (int col = 1; col <= 10; ++col) {
      const int value = comp_MO[1][col];
      if (value > 0 && (found == 0 || value < best)) {
        best = value;
        found = col;
      }
    }
    return found;
  };
  const auto hasAlternative = [&](int col) {
    return col >= 1 && col <= 49 && comp_MO[5][col] == 1 && comp_MO[4][col] != 0;
  };

  if (comp_CHITOI_ON[comp_Mn] > 0) {
    for (int col = 1; col <= 10; ++col) {
      const int value = MMO[1][col];
      if (value < 1 || value > 49) continue;
      const int t = MMO[2][col];
      if (mark(t) == 1) return take(t);
      if (isSuited(t) && mark(t) >= 2 && !isDora(t)) return take(t);
      if (isHonour(t) && !isDora(t) && (unseen(t) <= 2 || (unseen(t) == 3 && R >= E))) {
        return take(t);
      }
    }
    comp_tenp = 5;
    return fold();
  }

  if (comp_tenp == 0) {
    if (S > 0 && mark(S) == 1) return keep();
    if (IKUYON() == 0) {
      const int limit = JYUNMOKU > 12 ? 1 : 2;
      for (int col = 1; col <= 10; ++col) {
        const int h = comp_MO[2][col];
        if (isHonour(h) && h != comp_DORA[0] && unseen(h) <= limit) return take(h);
      }
      for (int col = 1; col <= 10; ++col) {
        const int h = comp_MO[2][col];
        if (isHonour(h) && h == comp_DORA[0] && unseen(h) < 2) return take(h);
      }
    }
    // The other tile of the chosen shape, when it is safe.
    int alternative = 0;
    if (hasAlternative(comp_mowhere)) {
      const int b = S + comp_MO[4][comp_mowhere];
      comp_MO[4][comp_mowhere] = 0;
      if (isTile(b)) {
        if (mark(b) == 1) return take(b);
        alternative = b;
      }
    }
    if (level <= 3 && comp_futa5 > 1 && atLeast(17)) {
      if (mark(S) >= 2 && !isDora(S)) return keep();
      if (alternative > 0 && mark(alternative) >= 2 && !isDora(alternative)) {
        return take(alternative);
      }
    }
    if (level == 5 || comp_futa5 < 1 || R < 4 * n1) {
      // Walk the candidates from the cheapest up, with their alternatives, for a safe tile.
      int M = S;
      int previous = 0;
      for (int pass = 1; pass <= 10; ++pass) {
        if (pass % 2 == 1) {
          const int col = smallestColumn();
          if (col > 0) {
            M = comp_MO[2][col];
            comp_mowhere = col;
            comp_MO[1][col] += 100;
          }
        } else if (hasAlternative(comp_mowhere)) {
          M += comp_MO[4][comp_mowhere];
        }
        if (isTile(M) && M != previous && mark(M) == 1) return take(M);
        previous = M;
      }
      if (terminalAtThree(M) && !isDora(M) && unseen(M) < 2) return take(M);
      return fold();
    }
    // Levels 1 to 4 with a set in hand and tiles to go: a short walk of the candidates.
    if (terminalAtThree(S) && !isDora(S)) return keep();
    const int passes = (level == 4 && comp_futa5 < 3) ? 6 : 4;
    int K = S;
    int previous = 0;
    for (int pass = 1; pass <= passes; ++pass) {
      if (pass % 2 == 1) {
        comp_mowhere = 0;
        const int col = smallestColumn();
        if (col > 0) {
          K = comp_MO[2][col];
          comp_mowhere = col;
        }
        if (comp_mowhere >= 1 && comp_mowhere <= 49) comp_MO[1][comp_mowhere] += 100;
      } else if (hasAlternative(comp_mowhere)) {
        K += comp_MO[4][comp_mowhere];
      } else {
        continue;
      }
      if (isTile(K) && K != previous && mark(K) == 1) return take(K);
      previous = K;
      if (isSuited(K) && mark(K) >= 2 && K != comp_DORA[0] &&
          ((level <= 3 && atLeast(8)) || (level == 4 && atLeast(16)))) {
        return take(K);
      }
      if (isHonour(K) && (comp_PLAYER_CHIN[comp_Mn] == 0 || comp_futa5 < 2 || R < 21 * n1)) {
        if ((unseen(K) <= 2 && !isDora(K)) || (unseen(K) <= 1 && K != comp_DORA[0] && atLeast(8)) ||
            (R >= Z - 4 * NINZU - 1 && !isDora(K))) {
          return take(K);
        }
      }
    }
    if (IKUYON() == 1) return keep();
    if (terminalAtThree(K) && !isDora(K) && unseen(K) <= 2) return take(K);
    return fold();
  }

  if (comp_tenp == 2) {
    // An honour that is safe enough for the tiles left.
    const auto honourOk = [&](int h, double late, double early) {
      return (atLeast(late) && (unseen(h) <= 2 || (unseen(h) == 3 && !isDora(h)))) ||
             (atLeast(early) && !atLeast(late) && unseen(h) <= 2) ||
             (!atLeast(early) && unseen(h) <= 1);
    };
    if (mark(S) == 1 || (mark(S) >= 2 && !isDora(S))) return keep();
    if (terminalAtThree(S) && !isDora(S)) return keep();
    if (isHonour(S) && honourOk(S, 20, 12)) return keep();

    const auto candidate = [&](int c) { return c != S && isTile(c) && comp_ODPN10[c] > 0; };
    const auto close = [&](int c) {
      return std::fabs(static_cast<double>(comp_d_ODPN10 - comp_ODPN10[c])) <=
             5 + 0.1 * comp_d_ODPN10;
    };
    for (int c = 1; c <= 37; ++c) {
      if (!candidate(c) || !close(c)) continue;
      if (isSuited(c) && mark(c) == 1) return take(c);
      if (isHonour(c) && honourOk(c, 20, 12)) return take(c);
    }
    for (int c = 1; c <= 37; ++c) {
      if (candidate(c) && close(c) && isSuited(c) && mark(c) >= 2 && !isDora(c)) return take(c);
    }
    for (int c = 1; c <= 37; ++c) {
      if (!candidate(c)) continue;
      if (isSuited(c) && mark(c) == 1) return take(c);
      if (!isHonour(c)) continue;
      if (atLeast(19)) {
        if (unseen(c) == 3 && !isDora(c)) return take(c);
        if (unseen(c) <= 2) return keep();
      } else if (unseen(c) <= (atLeast(11) ? 2 : 1)) {
        return take(c);
      }
    }
    for (int c = 1; c <= 37; ++c) {
      if (!candidate(c)) continue;
      if (isSuited(c) && mark(c) >= 2 && !isDora(c)) return take(c);
      if (!isHonour(c)) continue;
      if (atLeast(27)) {
        if (unseen(c) == 3 && !isDora(c)) return take(c);
        if (unseen(c) <= 2) return keep();
      } else if (unseen(c) <= (atLeast(19) ? 2 : 1)) {
        return take(c);
      }
    }
    if (atLeast(3) && Reachkun <= 1 && O < comp_d_ODPN10) return keep();
    return fold();
  }

  if (comp_tenp == 1) {
    const auto keepTenpai = [&]() {
      comp_ho = S;
      keiten_ikeru = 1;
    };
    const auto takeRow = [&](int r) {
      comp_ho = comp_KRON[r];
      comp_RC_PENCYAN = comp_PENCYAN[r];
      comp_RC_MCNOKORI = comp_ODPN[r];
      comp_RC_FURITEN = comp_french[r];
      keiten_ikeru = 1;
    };
    const auto closeClean = [&](int r) {
      return comp_ODP1[r] > 0 && std::abs(comp_d_ODPN - comp_ODP1[r]) <= 20 && comp_french[r] == 0;
    };

    if (mark(S) == 1) return keepTenpai();
    if (isHonour(S)) {
      const int u3 = unseen(S);
      if (u3 <= 2 || (u3 == 3 && S == comp_DORA[0] && R >= E) ||
          (u3 == 3 && !isDora(S) && atLeast(T >= P + 30000 ? 16 : 8))) {
        return keepTenpai();
      }
    }
    for (int r = 1; r <= 14; ++r) {
      if (closeClean(r) && isSuited(comp_KRON[r]) && mark(comp_KRON[r]) == 1) return takeRow(r);
    }
    for (int r = 1; r <= 14; ++r) {
      if (closeClean(r) && isSuited(comp_KRON[r]) && mark(comp_KRON[r]) >= 2) return takeRow(r);
    }
    for (int r = 1; r <= 14; ++r) {
      const int h = comp_KRON[r];
      if (!closeClean(r) || !isHonour(h)) continue;
      if (mark(h) == 1 || unseen(h) <= 2 || (unseen(h) == 3 && h == comp_DORA[0] && R >= E) ||
          (unseen(h) == 3 && !isDora(h) && atLeast(7))) {
        return takeRow(r);
      }
    }
    if (comp_d_ODPN >= N + 60) return keepTenpai();
    for (int r = 1; r <= 14; ++r) {
      const int t = comp_KRON[r];
      if (comp_ODP1[r] <= 0 || !isSuited(t)) continue;
      if (mark(t) == 1 || (terminalAtThree(t) && !isDora(t))) return takeRow(r);
    }
    if (level <= 3) {
      for (int r = 1; r <= 14; ++r) {
        const int t = comp_KRON[r];
        if (comp_ODP1[r] > 0 && isSuited(t) && mark(t) >= 2 && !isDora(t) && comp_french[r] == 0) {
          return takeRow(r);
        }
      }
    }
    if (comp_RC_FURITEN == 0 && comp_d_ODPN > N) return keep();
    return fold();
  }

  fold();
}

}  // namespace mahjong
