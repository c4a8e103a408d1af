#pragma once

// Small helpers shared by the scoring's source files. Not part of the controller's interface.

#include "rules/meld_split.h"
#include "state/game_controller.h"

namespace mahjong::rules_detail {

// 1, 9, 11, 19, 21, 29.
constexpr bool isTerminal(int code) {
  return code >= 1 && code <= 29 && (code % 10 == 1 || code % 10 == 9);
}
constexpr bool isHonour(int code) { return code >= 31 && code <= 37; }
constexpr bool isSuited(int code) { return code >= 1 && code <= 29 && code % 10 != 0; }
constexpr bool isTile(int code) { return code >= 1 && code <= 37 && code % 10 != 0; }
// Digit 1..9 of a suited tile.
constexpr int digitOf(int code) { return code % 10; }

// The thirteen terminal and honour kinds, in the order the special-shape tests use.
inline constexpr std::array<int, 13> kOrphans = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// Record one concealed set of a suit: a triplet of t, or a run from `start`, into the meld
// records with its fu and, when `winning` (the winning tile completes it), its wait flags.
void recordSuitTriplet(GameController& g, int t, bool winning);
void recordSuitRun(GameController& g, int start, bool winning);

// Calls found(j, i) for every attempt of the standard wait search on the counts `q` (a hand
// of 13, 10, 7, 4 or 1 tiles) that completes the hand: the wait j (1..37, outer, ascending)
// with the pair i (inner, ascending). A wait is tried only when the hand holds fewer than four
// of it and holds it or a neighbour of its suit (an honour: itself). `found` returns false to
// stop the search. The counts are not changed. This is the all-melds test of every attempt,
// done on the key of each part so that only the parts a tile enters or leaves are tested anew.
template <class Found>
void forEachStandardWait(const Ints<38>& q, Found&& found) {
  using namespace meld_split;
  std::array<int, kParts> key{};
  int failing = 0;  // bit p: part p does not split as it stands
  for (int part = 0; part < kParts; ++part) {
    key[part] = partKey(q.data(), part);
    if (!splits(part, key[part])) failing |= 1 << part;
  }
  // Tile codes held, ascending: the only possible pairs (with the wait itself).
  std::array<int, 15> held{};
  int heldCount = 0;
  for (int code = 1; code <= 37 && heldCount < 15; ++code) {
    if (q[code] > 0 && code % 10 != 0) held[heldCount++] = code;
  }
  for (int wj = 1; wj <= 37; ++wj) {
    const int pj = partOf(wj);
    if (pj < 0 || q[wj] >= 4 || key[pj] < 0) continue;
    if (pj == 3) {
      if (q[wj] == 0) continue;
    } else {
      const int dj = wj % 10;
      const bool near = q[wj] > 0 || (dj > 1 && q[wj - 1] > 0) || (dj < 9 && q[wj + 1] > 0);
      if (!near) continue;
    }
    const int kj = key[pj] + kPow5[(pj == 3 ? wj - 31 : wj % 10 - 1)];
    const bool okj = splits(pj, kj);
    // Pairs in ascending order; the wait joins the held tiles where it belongs.
    int next = 0;
    bool waitTried = q[wj] > 0;  // a held wait is in the list already
    while (next < heldCount || !waitTried) {
      int pi;
      if (!waitTried && (next >= heldCount || wj < held[next])) {
        pi = wj;
        waitTried = true;
      } else {
        pi = held[next++];
      }
      const int count = q[pi] + (pi == wj ? 1 : 0);
      if (count < 2) continue;
      const int pp = partOf(pi);
      const int drop = 2 * kPow5[(pp == 3 ? pi - 31 : pi % 10 - 1)];
      const int others = failing & ~((1 << pp) | (1 << pj));
      if (others != 0) continue;
      bool ok;
      if (pp == pj) {
        ok = splits(pj, kj - drop);
      } else {
        ok = okj && splits(pp, key[pp] - drop);
      }
      if (ok && !found(wj, pi)) return;
    }
  }
}

}  // namespace mahjong::rules_detail
