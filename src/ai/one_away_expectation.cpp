// The value of a hand one tile away from tenpai, looked at two steps ahead: every discard,
// every useful draw after it, every second discard that then leaves tenpai and every winning
// tile of that tenpai. Each win is valued by its han and the unseen copies of its tile.

#include <array>
#include <cmath>

#include "state/game_controller.h"
#include "state/tiles.h"
#include "state/util.h"

namespace mahjong {

namespace {

using Counts = std::array<int, 38>;

// Worth of one win by its estimated han.
int winWorth(int han) {
  static constexpr int kByIndex[13] = {0, 1, 1, 2, 4, 8, 16, 16, 24, 24, 32, 32, 32};
  const int index = han + 2;
  if (index < 0) return 0;
  if (index >= 13) return 64;
  return kByIndex[index];
}

// Position bonuses by digit 1..9.
constexpr int kTowardEnds[10] = {0, 5, 4, 3, 2, 1, 2, 3, 4, 5};
constexpr int kTowardCentre[10] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};

void removeRun(Counts& h, int c) {
  --h[c];
  --h[c + 1];
  --h[c + 2];
}

// A quick reading of a 14-tile hand as one pair and sets, walking each suit from its low end.
// Leaves the pair in `pair` when the hand reads as a win.
bool readsAsWin(Counts h, int& pair) {
  for (const auto& [lo, hi] :
       {std::pair{1, 9}, std::pair{11, 19}, std::pair{21, 29}, std::pair{31, 37}}) {
    int total = 0;
    for (int c = lo; c <= hi; ++c) total += h[c];
    if (total % 3 == 1) return false;
  }
  int s = 0;
  static constexpr int kAfterSuit[3][2] = {{9, 108}, {18, 117}, {27, 126}};
  for (int suit = 0; suit < 3; ++suit) {
    const int base = suit * 10;
    for (int digit = 1; digit <= 9; ++digit) {
      const int c = base + digit;
      if (h[c] == 0) {
        ++s;
        continue;
      }
      if (h[c] == 2 && digit <= 7) {
        if (digit <= 6 && h[c + 1] == 1 && h[c + 2] == 1 && h[c + 3] == 1) removeRun(h, c + 1);
        if (h[c + 1] == 2 && h[c + 2] == 2) {
          removeRun(h, c);
          removeRun(h, c);
        }
      }
      if (h[c] == 3) {
        if (digit <= 5 && h[c + 1] == 1 && h[c + 2] == 1 && h[c + 3] == 0) {
          removeRun(h, c);
        } else {
          h[c] -= 3;
        }
      }
      if (digit <= 7 && h[c] > 0 && h[c + 1] > 0 && h[c + 2] > 0) removeRun(h, c);
      if (h[c] == 0) {
        ++s;
      } else if (h[c] == 2) {
        pair = c;
        s += 100;
      }
    }
    if (s != kAfterSuit[suit][0] && s != kAfterSuit[suit][1]) return false;
  }
  for (int c = 31; c <= 37; ++c) {
    if (h[c] == 0) {
      ++s;
    } else if (h[c] == 3) {
      h[c] = 0;
      ++s;
    } else if (h[c] == 2) {
      pair = c;
      s += 100;
    }
  }
  return s == 133;
}

}  // namespace

void GameController::COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE() {
  for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
  Counts hand{};
  for (int t = 1; t <= 37; ++t) hand[t] = comp_EQ[t];
  for (auto& v : comp_ODPN10) v = 0;
  zeroAll(nop);

  std::array<int, 13> thin{};
  int thinCount = 0;
  int lastFirst = 0;

  for (int k1 = 0; k1 <= 13; ++k1) {
    const int E = comp_LOCKEN[0][k1];
    if (E < 1 || E > 37 || E == lastFirst || hand[E] <= 0) continue;
    lastFirst = E;
    Counts perDraw{};
    Counts afterFirst = hand;
    --afterFirst[E];

    for (int l = 0; l <= 12; ++l) {
      const int G = comp_LOCKEN_p[0][l];
      if (G <= 0 || G > 37 || G == E) continue;
      Counts afterDraw = afterFirst;
      ++afterDraw[G];
      int m = 0;
      int lastSecond = 0;
      int previousWinSecond = 0;

      for (int c2 = 0; c2 <= 12; ++c2) {
        const int C = comp_LOCKEN[0][c2];
        if (C < 1 || C > 37 || C == G || C == lastSecond || afterDraw[C] <= 0) continue;
        lastSecond = C;
        int wins = 0;
        bool furiten = false;
        int live = 0;

        for (int kw = 0; kw <= 12; ++kw) {
          const int K = comp_LOCKEN_p[0][kw];
          if (K <= 0 || K > 37 || K == E || K == C) continue;
          Counts trial = afterDraw;
          --trial[C];
          ++trial[K];
          int pair = 0;
          if (!readsAsWin(trial, pair)) continue;

          for (int t = 1; t <= 37; ++t) comp_Q[t] = trial[t];
          compaka = 0;
          for (const int five : {5, 15, 25}) {
            if (comp_Q[five] <= 0) continue;
            for (int s = 0; s < 14; ++s) {
              if (TEBAN_TEHAI_paikind[s] == five && TEBAN_TEHAI_aka[s] > 0) ++compaka;
            }
          }
          comp_RONNPAI = K;
          comp_Kcoro1 = comp_Mn;
          INITIALIZE_YK();
          comp_JONGTO = pair;
          COMPUTER_SIKOU_YAKU_PREPARE1();

          const int worth = winWorth(YK_nn);
          if (C != previousWinSecond) {
            ++m;
            previousWinSecond = C;
          }
          ++wins;
          if (wins <= 6 && m <= 6) {
            int value = worth * comp_NOPAI[K] + 1;
            if (comp_NOPAI[G] <= 2) {
              const int quarter = value / 4;
              value -= quarter;
              if (comp_NOPAI[G] == 0) value -= quarter;
              if (value < 0) value = 0;
            }
            nop[m][wins] = value;
          }
          if (comp_SUTEPAI[comp_Mn][K] > 0) furiten = true;
          if (furiten && m <= 6) {
            for (int col = 1; col <= 5; ++col) {
              if (nop[m][col] > 0) nop[m][col] = 1;
            }
          }
          live += comp_NOPAI[K];
        }
        if (wins >= 1 && live <= 4 && thinCount < 13) thin[thinCount++] = E;
      }

      // The draw is worth its best second discard, or all wins of its only one.
      int bestRow = 0;
      int allWins = 0;
      bool anyPositive = false;
      for (int row = 1; row <= 6; ++row) {
        int rowSum = 0;
        for (int col = 1; col <= 5; ++col) {
          rowSum += nop[row][col];
          if (nop[row][col] > 0) anyPositive = true;
        }
        allWins += rowSum;
        if (rowSum > bestRow) bestRow = rowSum;
      }
      if (m >= 2) {
        perDraw[G] += bestRow;
      } else if (m == 1 && anyPositive) {
        perDraw[G] += allWins;
      }
      for (int row = 0; row <= 6; ++row) {
        for (int col = 0; col <= 6; ++col) nop[row][col] = 0;
      }
    }
    for (int t = 1; t <= 37; ++t) comp_ODPN10[E] += perDraw[t];
  }

  for (int t = 1; t <= 29; ++t) {
    if (!isTile(t) || comp_ODPN10[t] <= 0) continue;
    const int digit = t % 10;
    if (digit == 3 || digit == 7) comp_ODPN10[t] += 1;
    if (digit == 2 || digit == 8) comp_ODPN10[t] += 2;
    if (digit == 1 || digit == 9) comp_ODPN10[t] += 3;
  }

  const auto scan = [&]() {
    bool found = false;
    comp_d_ODPN10 = 0;
    for (int t = 1; t <= 37; ++t) {
      if (comp_ODPN10[t] > comp_d_ODPN10) {
        comp_tenp = 2;
        comp_d_ODPN10 = comp_ODPN10[t];
        comp_ho = t;
        found = true;
      }
    }
    return found;
  };
  scan();

  // When the favourite leads to thin waits, the discards toward the ends gain; otherwise the
  // ones toward the centre.
  bool thinChoice = false;
  for (int x = 0; x < thinCount; ++x) {
    if (thin[x] == comp_ho) thinChoice = true;
  }
  for (int t = 1; t <= 37; ++t) {
    if (!isTile(t) || comp_ODPN10[t] <= 0) continue;
    if (t < 30) {
      comp_ODPN10[t] += thinChoice ? kTowardEnds[t % 10] : kTowardCentre[t % 10];
    } else {
      comp_ODPN10[t] += comp_NOPAI[t] + (thinChoice ? 6 : 0);
    }
  }

  if (!scan()) return;

  // Several discards of the best value: the one the decomposition would throw first.
  int sharing = 0;
  for (int t = 1; t <= 37; ++t) {
    if (comp_ODPN10[t] == comp_d_ODPN10) ++sharing;
  }
  if (sharing < 2) return;
  int lowest = 500;
  for (int t = 1; t <= 37; ++t) {
    if (comp_ODPN10[t] != comp_d_ODPN10) continue;
    for (int col = 1; col <= 49; ++col) {
      if (comp_MO[2][col] == 0) break;
      if (comp_MO[2][col] == t && comp_MO[1][col] < lowest) {
        lowest = comp_MO[1][col];
        comp_ho = t;
      }
    }
  }
}

}  // namespace mahjong
