// The computer players' tenpai test: which discards leave the hand one tile from a win, with
// their waits, and the seven-pairs and thirteen-orphans test for the hands without melds.

#include <cstdint>
#include <vector>

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// Runs from each start digit in ascending order, up to four at one start.
void removeRuns(std::array<int, 10>& s) {
  for (int st = 1; st <= 7; ++st) {
    for (int n = 0; n < 4; ++n) {
      if (s[st] < 1 || s[st + 1] < 1 || s[st + 2] < 1) break;
      --s[st];
      --s[st + 1];
      --s[st + 2];
    }
  }
}

bool emptySuit(const std::array<int, 10>& s) {
  for (int dd = 1; dd <= 9; ++dd) {
    if (s[dd] != 0) return false;
  }
  return true;
}

// One suit splits wholly into sets by one of three fixed removal orders. The orders are not a
// complete search: a suit such as 6 6 7 7 7 8 8 8 9 9 9 9 does not pass.
bool suitSplits(const std::array<int, 10>& saved) {
  std::array<int, 10> s = saved;
  for (int dd = 1; dd <= 9; ++dd) {
    if (s[dd] >= 3) s[dd] -= 3;
  }
  removeRuns(s);
  if (emptySuit(s)) return true;
  s = saved;
  for (int dd = 1; dd <= 9; ++dd) {
    if (s[dd] >= 3) {
      s[dd] -= 3;
      break;
    }
  }
  removeRuns(s);
  if (emptySuit(s)) return true;
  s = saved;
  removeRuns(s);
  return emptySuit(s);
}

// suitSplits by the suit's counts in base 5, kept as they are asked for (-1 not yet known).
bool suitSplitsCached(const std::array<int, 10>& s) {
  thread_local std::vector<std::int8_t> known(1953125, -1);  // 5^9
  int key = 0;
  for (int dd = 9; dd >= 1; --dd) {
    if (s[dd] > 4 || s[dd] < 0) return suitSplits(s);
    key = key * 5 + s[dd];
  }
  std::int8_t& slot = known[static_cast<std::size_t>(key)];
  if (slot < 0) slot = suitSplits(s) ? 1 : 0;
  return slot == 1;
}

// What COMPUTER_SIKOU_TENNP_ROUTINE answers for the counts, without touching them.
bool setsOnly(const std::array<int, 38>& q) {
  for (int t = 31; t <= 37; ++t) {
    if (q[t] != 0 && q[t] != 3) return false;
  }
  for (int b = 0; b <= 20; b += 10) {
    std::array<int, 10> suit{};
    int tiles = 0;
    for (int dd = 1; dd <= 9; ++dd) {
      suit[dd] = q[b + dd];
      tiles += suit[dd];
    }
    if (tiles % 3 != 0 || !suitSplitsCached(suit)) return false;
  }
  return true;
}

}  // namespace

int GameController::COMPUTER_SIKOU_TENNP_ROUTINE() {
  // The honours first: each must be held three times or not at all.
  int left = 0;
  for (int t = 31; t <= 37; ++t) {
    if (comp_Q[t] >= 3) comp_Q[t] -= 3;
    left += comp_Q[t] != 0 ? 1 : 0;
  }
  if (left != 0) return 0;
  for (int b = 0; b <= 20; b += 10) {
    std::array<int, 10> suit{};
    int tiles = 0;
    for (int dd = 1; dd <= 9; ++dd) {
      suit[dd] = comp_Q[b + dd];
      tiles += suit[dd];
    }
    // Sets take three tiles each, so no removal order can empty any other count.
    if (tiles % 3 != 0 || !suitSplitsCached(suit)) return 0;
    for (int dd = 1; dd <= 9; ++dd) comp_Q[b + dd] = 0;
  }
  return 1;
}

void GameController::COMPUTER_SIKOU_TENNPAI_ROUTINE() {
  int row = 0;
  int column = 0;
  int lastDiscard = 0;
  std::array<int, 38> rest{};
  // The counts are tested without the test's own scratch; the last tested are laid into
  // comp_Q at the end, as the test leaves them.
  std::array<int, 38> trial{};
  bool tested = false;
  for (int di = 1; di <= 37; ++di) {
    if (!isTile(di) || comp_EQ[di] <= 0) continue;
    // The hand less the discard, and its tiles per suit and in the honours.
    rest = comp_EQ;
    --rest[di];
    int groups[4] = {0, 0, 0, 0};
    for (int t = 1; t <= 37; ++t) groups[t / 10] += rest[t];
    for (int k = 1; k <= 37; ++k) {
      if (!isTile(k) || rest[k] > 3) continue;
      // The wait tile needs a tile beside it, or a copy of itself.
      const bool below = k >= 2 && k <= 29 && isTile(k - 1) && rest[k - 1] >= 1;
      const bool above = k <= 29 && isTile(k + 1) && rest[k + 1] >= 1;
      if (!below && !above && rest[k] < 1) continue;
      // With the wait added every group but the pair's must split into sets of three: only
      // a group holding two tiles more than a multiple of three can hold the pair.
      int pairGroup = -1;
      bool sized = true;
      for (int g = 0; g < 4; ++g) {
        const int r = (groups[g] + (g == k / 10 ? 1 : 0)) % 3;
        if (r == 2 && pairGroup < 0) {
          pairGroup = g;
        } else if (r != 0) {
          sized = false;
        }
      }
      if (!sized || pairGroup < 0) continue;
      for (int l = 10 * pairGroup + 1; l <= 10 * pairGroup + 9 && l <= 37; ++l) {
        if (rest[l] + (l == k ? 1 : 0) < 2) continue;
        trial = rest;
        ++trial[k];
        trial[l] -= 2;
        tested = true;
        if (!setsOnly(trial)) continue;

        comp_in_tennpai = 1;
        if (row == 0 || di != lastDiscard) {
          ++row;
          column = 1;
        } else {
          ++column;
        }
        lastDiscard = di;
        if (row < 15) {
          comp_KRON[row] = di;
          if (column <= 14) {
            comp_pRON[row][column] = k;
            comp_JONGTO_KOHO[row][column] = l;
            comp_nop[row][column] = comp_NOPAI[k] > 0 ? 2 * comp_NOPAI[k] : 1;
          }
        }
      }
    }
  }
  if (tested) {
    comp_Q = trial;
    COMPUTER_SIKOU_TENNP_ROUTINE();
  }
  if (comp_in_tennpai == 1) return;

  row = 0;
  for (int k = 1; k <= 37; ++k) {
    if (!isTile(k) || comp_EQ[k] <= 0) continue;
    for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
    --comp_Q[k];
    const int kind = COMPUTER_SIKOU_CHITOI_TENNP_ROUTINE();
    if (kind == 2) {
      comp_in_tennpai = 2;
      ++row;
      if (row >= 15) continue;
      comp_KRON[row] = k;
      for (int t = 1; t <= 37; ++t) {
        if (comp_Q[t] == 1) {
          comp_pRON[row][1] = t;
          comp_nop[row][1] = comp_NOPAI[t] > 0 ? 2 * comp_NOPAI[t] : 1;
          break;
        }
      }
    } else if (kind == 3) {
      comp_in_tennpai = 3;
      ++row;
      if (row < 15) {
        comp_KRON[row] = k;
        comp_pRON[row][1] = kokusi_machi;
      }
      return;
    } else if (kind == 4) {
      comp_in_tennpai = 4;
      comp_KRON[1] = k;
      for (int o = 0; o < 13; ++o) comp_pRON[1][o + 1] = kOrphans[o];
      return;
    }
  }
}

int GameController::COMPUTER_SIKOU_CHITOI_TENNP_ROUTINE() {
  const SpecialShapeCounts c = specialShapeCounts(comp_Q);
  if (c.pairs == 6) return 2;
  if (c.missingOrphan != 0) kokusi_machi = c.missingOrphan;
  if (c.orphansTwice == 1 && c.orphansOnce == 11) return 3;
  if (c.orphansOnce == 13) return 4;
  return 0;
}

}  // namespace mahjong
