// The computer players' tenpai test: which discards leave the hand one tile from a win, with
// their waits, and the seven-pairs and thirteen-orphans test for the hands without melds.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "ai/decision_tables.h"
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

// suitSplits by a suit's counts in base 5 (digit d counts 5^(d-1)), kept as they are asked
// for (-1 not yet known), one table per thread.
class SplitsByKey {
 public:
  static SplitsByKey& ofThisThread() {
    thread_local SplitsByKey table;
    return table;
  }
  bool operator()(int key) {
    std::int8_t& slot = known_[static_cast<std::size_t>(key)];
    if (slot < 0) {
      std::array<int, 10> s{};
      for (int dd = 1; dd <= 9; ++dd, key /= 5) s[dd] = key % 5;
      slot = suitSplits(s) ? 1 : 0;
    }
    return slot == 1;
  }

 private:
  std::vector<std::int8_t> known_ = std::vector<std::int8_t>(1953125, -1);  // 5^9
};

bool splitsByKey(int key) {
  return SplitsByKey::ofThisThread()(key);
}

// A suit's counts in base 5, -1 when a count is outside 0..4.
int suitKey(const std::array<int, 38>& q, int b) {
  int key = 0;
  for (int dd = 9; dd >= 1; --dd) {
    if (q[b + dd] > 4 || q[b + dd] < 0) return -1;
    key = key * 5 + q[b + dd];
  }
  return key;
}

bool suitSplitsCached(const std::array<int, 10>& s) {
  int key = 0;
  for (int dd = 9; dd >= 1; --dd) {
    if (s[dd] > 4 || s[dd] < 0) return suitSplits(s);
    key = key * 5 + s[dd];
  }
  return splitsByKey(key);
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

bool honourLeftOver(int n) {
  return n != 0 && n != 3;
}

// By the groups' counts beyond a multiple of three (base 3, group 0 lowest): for each group
// the wait may fall in, the group that must then hold the pair (-1 when no pair fits: every
// other group must be a multiple of three); and whether any wait group fits.
struct PairGroups {
  std::array<int, 4> byWaitGroup{};
  bool any = false;
};
constexpr std::array<PairGroups, 81> kPairGroups = [] {
  std::array<PairGroups, 81> table{};
  for (int code = 0; code < 81; ++code) {
    std::array<int, 4> left{};
    for (int g = 0, rest = code; g < 4; ++g, rest /= 3)
      left[static_cast<std::size_t>(g)] = rest % 3;
    PairGroups& fit = table[static_cast<std::size_t>(code)];
    for (int waitGroup = 0; waitGroup < 4; ++waitGroup) {
      int pairGroup = -1;
      bool sized = true;
      for (int g = 0; g < 4; ++g) {
        int r = left[static_cast<std::size_t>(g)];
        if (g == waitGroup) r = r == 2 ? 0 : r + 1;
        if (r == 2 && pairGroup < 0) {
          pairGroup = g;
        } else if (r != 0) {
          sized = false;
        }
      }
      fit.byWaitGroup[static_cast<std::size_t>(waitGroup)] = sized ? pairGroup : -1;
      fit.any = fit.any || (sized && pairGroup >= 0);
    }
  }
  return table;
}();

// The hand, with one discard taken out at a time, asked whether it reads as sets alone once a
// wait tile is added and a pair taken out: setsOnly of those counts, from each suit's reading
// kept aside and changed only in the suits the tiles touch.
class HandLessOne {
 public:
  explicit HandLessOne(const std::array<int, 38>& hand) : rest_(hand) {
    for (int t = 1; t <= 37; ++t) groups_[static_cast<std::size_t>(t / 10)] += hand[t];
    for (int s = 0; s < 3; ++s) {
      keys_[s] = suitKey(hand, 10 * s);
      if (keys_[s] < 0) keyed_ = false;
    }
    if (keyed_) {
      for (int s = 0; s < 3; ++s) handSplits_[s] = splits(s);
    }
    for (int t = 31; t <= 37; ++t) leftOver_ += honourLeftOver(hand[t]) ? 1 : 0;
  }

  const std::array<int, 38>& rest() const { return rest_; }
  int group(int g) const { return groups_[static_cast<std::size_t>(g)]; }

  // Takes one tile of `code` out; putBack puts it back, for the whole hand again.
  void take(int code) { change(code, -1); }
  void putBack(int code) { change(code, 1); }

  // setsOnly of the rest with `wait` added and two of `pair` taken out.
  bool setsOnlyWith(int wait, int pair) const {
    if (!keyed_) {
      std::array<int, 38> q = rest_;
      ++q[wait];
      q[pair] -= 2;
      return setsOnly(q);
    }
    int leftOver = leftOver_;
    auto honour = [&](int t, int change) {
      if (t < 31) return;
      leftOver += (honourLeftOver(rest_[t] + change) ? 1 : 0) - (honourLeftOver(rest_[t]) ? 1 : 0);
    };
    if (wait == pair) {
      honour(wait, -1);
    } else {
      honour(wait, 1);
      honour(pair, -2);
    }
    if (leftOver != 0) return false;
    for (int s = 0; s < 3; ++s) {
      const bool hasWait = wait < 30 && wait / 10 == s;
      const bool hasPair = pair < 30 && pair / 10 == s;
      if (!hasWait && !hasPair) {
        if (!splits_[s]) return false;
        continue;
      }
      int key = keys_[s];
      int tiles = groups_[static_cast<std::size_t>(s)];
      if (hasWait) {
        key += ai::kPow5[static_cast<std::size_t>(wait % 10 - 1)];
        ++tiles;
      }
      if (hasPair) {
        key -= 2 * ai::kPow5[static_cast<std::size_t>(pair % 10 - 1)];
        tiles -= 2;
      }
      if (tiles % 3 != 0 || !splitsByKey_(key)) return false;
    }
    return true;
  }

 private:
  bool splits(int s) const {
    return groups_[static_cast<std::size_t>(s)] % 3 == 0 && splitsByKey_(keys_[s]);
  }

  void change(int code, int by) {
    if (code >= 31) {
      leftOver_ -= honourLeftOver(rest_[code]) ? 1 : 0;
      rest_[code] += by;
      leftOver_ += honourLeftOver(rest_[code]) ? 1 : 0;
      groups_[3] += by;
      return;
    }
    const int s = code / 10;
    rest_[code] += by;
    groups_[static_cast<std::size_t>(s)] += by;
    if (!keyed_) return;
    keys_[s] += by * ai::kPow5[static_cast<std::size_t>(code % 10 - 1)];
    splits_ = handSplits_;
    if (by < 0) splits_[s] = splits(s);
  }

  SplitsByKey& splitsByKey_ = SplitsByKey::ofThisThread();
  std::array<int, 38> rest_;
  std::array<int, 4> groups_{};  // tiles per suit, then the honours
  std::array<int, 3> keys_{};
  std::array<bool, 3> handSplits_{};
  std::array<bool, 3> splits_{};  // each suit of the rest splits into sets
  bool keyed_ = true;
  int leftOver_ = 0;
};

// Each code's place among the orphan kinds, -1 for the others.
constexpr std::array<int, 38> kOrphanIndex = [] {
  std::array<int, 38> index{};
  index.fill(-1);
  for (int i = 0; i < 13; ++i) index[static_cast<std::size_t>(kOrphans[i])] = i;
  return index;
}();

// The last two orphan kinds the whole hand holds neither once nor twice, as places among the
// orphan kinds (-1 none).
struct LackedOrphans {
  int last = -1;
  int beforeLast = -1;
};

LackedOrphans lackedOrphans(const Ints<38>& hand) {
  LackedOrphans lacked;
  for (int i = 0; i < 13; ++i) {
    const int q = hand[kOrphans[static_cast<std::size_t>(i)]];
    if (q != 1 && q != 2) {
      lacked.beforeLast = lacked.last;
      lacked.last = i;
    }
  }
  return lacked;
}

// The seven-pairs or orphans shape of `hand` less one tile `taken`, from the whole hand's
// counts: 2 one pair short of seven pairs, 3 and 4 the orphans' waits, 0 none; as the shape
// test answers it, and like it setting `orphanWait` to the last orphan the hand lacks.
int sevenPairsOrOrphansLess(const Ints<38>& hand, const SpecialShapeCounts& whole,
                            const LackedOrphans& lacked, int taken, int& orphanWait) {
  const int n = hand[taken];
  const int pairs = whole.pairs - (n == 2 ? 1 : 0) + (n == 3 ? 1 : 0);
  if (pairs == 6) return 2;
  int once = whole.orphansOnce;
  int twice = whole.orphansTwice;
  int last = lacked.last;
  if (const int j = kOrphanIndex[static_cast<std::size_t>(taken)]; j >= 0) {
    // Only the taken kind's count changes, from n to n - 1.
    const int q = n - 1;
    once += (q == 1 ? 1 : 0) - (n == 1 ? 1 : 0);
    twice += (q == 2 ? 1 : 0) - (n == 2 ? 1 : 0);
    const int other = lacked.last == j ? lacked.beforeLast : lacked.last;
    last = q != 1 && q != 2 ? std::max(other, j) : other;
  }
  if (last >= 0) orphanWait = kOrphans[static_cast<std::size_t>(last)];
  if (twice == 1 && once == 11) return 3;
  if (once == 13) return 4;
  return 0;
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
  // The counts are tested without the test's own scratch; the last tested are laid into
  // comp_Q at the end, as the test leaves them.
  int testedDiscard = 0;
  int testedWait = 0;
  int testedPair = 0;
  HandLessOne hand(comp_EQ);
  const std::array<int, 38>& rest = hand.rest();
  std::array<unsigned, 4> handPairDigits{};
  for (int g = 0; g < 4; ++g) {
    for (int d = 1; d <= (g == 3 ? 7 : 9); ++d) {
      if (comp_EQ[10 * g + d] >= 2) handPairDigits[static_cast<std::size_t>(g)] |= 1u << d;
    }
  }
  for (int di = 1; di <= 37; ++di) {
    if (!isTile(di) || comp_EQ[di] <= 0) continue;
    // With the wait added every group but the pair's must split into sets of three: only a
    // group holding two tiles more than a multiple of three can hold the pair. By the wait's
    // group: the pair's group, or -1 when no pair fits.
    hand.take(di);
    // Each group's count beyond a multiple of three, as one base-3 number.
    int left = 0;
    for (int g = 3; g >= 0; --g) left = left * 3 + hand.group(g) % 3;
    const PairGroups& fit = kPairGroups[static_cast<std::size_t>(left)];
    const std::array<int, 4>& pairGroups = fit.byWaitGroup;
    if (!fit.any) {
      hand.putBack(di);
      continue;
    }
    // By group, the digits the rest holds twice or more: the pairs it can give up. The rest is
    // the hand but for one copy of the discard.
    std::array<unsigned, 4> pairDigits = handPairDigits;
    if (rest[di] < 2) pairDigits[static_cast<std::size_t>(di / 10)] &= ~(1u << (di % 10));
    // The wait tiles in ascending order, group by group: a group whose wait leaves no pair
    // that fits is passed whole.
    for (int waitGroup = 0; waitGroup < 4; ++waitGroup) {
      const int pairGroup = pairGroups[static_cast<std::size_t>(waitGroup)];
      if (pairGroup < 0) continue;
      for (int d = 1; d <= (waitGroup == 3 ? 7 : 9); ++d) {
        const int k = 10 * waitGroup + d;
        if (rest[k] > 3) continue;
        // The wait tile needs a tile beside it, or a copy of itself.
        const bool below = k >= 2 && k <= 29 && isTile(k - 1) && rest[k - 1] >= 1;
        const bool above = k <= 29 && isTile(k + 1) && rest[k + 1] >= 1;
        if (!below && !above && rest[k] < 1) continue;
        // The pairs in order, the wait's own tile among them when it makes a second copy.
        unsigned pairs = pairDigits[static_cast<std::size_t>(pairGroup)];
        if (k / 10 == pairGroup && rest[k] == 1) pairs |= 1u << (k % 10);
        for (; pairs != 0; pairs &= pairs - 1) {
          const int l = 10 * pairGroup + std::countr_zero(pairs);
          testedDiscard = di;
          testedWait = k;
          testedPair = l;
          if (!hand.setsOnlyWith(k, l)) continue;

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
    hand.putBack(di);
  }
  if (testedDiscard != 0) {
    comp_Q = comp_EQ;
    --comp_Q[testedDiscard];
    ++comp_Q[testedWait];
    comp_Q[testedPair] -= 2;
    COMPUTER_SIKOU_TENNP_ROUTINE();
  }
  if (comp_in_tennpai == 1) return;

  // Seven pairs and the thirteen orphans, for the hand less each tile in turn. Each hand's
  // shape is read from the whole hand's counts; the scratch comp_Q ends as the last hand
  // tested, as the shape test leaves it.
  const SpecialShapeCounts whole = specialShapeCounts(comp_EQ);
  const LackedOrphans lacked = lackedOrphans(comp_EQ);
  int taken = 0;
  const auto leaveScratch = [&] {
    if (taken == 0) return;
    for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
    --comp_Q[taken];
  };
  row = 0;
  for (int k = 1; k <= 37; ++k) {
    if (!isTile(k) || comp_EQ[k] <= 0) continue;
    taken = k;
    const int kind = sevenPairsOrOrphansLess(comp_EQ, whole, lacked, k, kokusi_machi);
    if (kind == 2) {
      comp_in_tennpai = 2;
      ++row;
      if (row >= 15) continue;
      comp_KRON[row] = k;
      for (int t = 1; t <= 37; ++t) {
        if (comp_EQ[t] - (t == k ? 1 : 0) == 1) {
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
      leaveScratch();
      return;
    } else if (kind == 4) {
      comp_in_tennpai = 4;
      comp_KRON[1] = k;
      for (int o = 0; o < 13; ++o) comp_pRON[1][o + 1] = kOrphans[o];
      leaveScratch();
      return;
    }
  }
  leaveScratch();
}

int GameController::COMPUTER_SIKOU_CHITOI_TENNP_ROUTINE() {
  const SpecialShapeCounts c = specialShapeCounts(comp_Q);
  if (c.pairs == 6) return 2;
  if (c.missingOrphan != 0) kokusi_machi = c.missingOrphan;
  if (c.orphansTwice == 1 && c.orphansOnce == 11) return 3;
  if (c.orphansOnce == 13) return 4;
  return 0;
}

namespace ai {

void prepareTenpaiTables() {
  SplitsByKey::ofThisThread();
}

}  // namespace ai

}  // namespace mahjong
