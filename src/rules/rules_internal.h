#pragma once

// Small helpers shared by the scoring's source files. Not part of the controller's interface.

#include "rules/meld_split.h"
#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong::rules_detail {

// Digit 1..9 of a suited tile.
constexpr int digitOf(int code) {
  return code % 10;
}

// Record one concealed set of a suit: a triplet of t, or a run from `start`, into the meld
// records with its fu and, when `winning` (the winning tile completes it), its wait flags.
void recordSuitTriplet(GameController& g, int t, bool winning);
void recordSuitRun(GameController& g, int start, bool winning);

// Calls found(i) for every tile code i (ascending) held twice or more whose pair, taken out
// of the counts `q`, leaves parts that all split: the pair search of the win reading. The parts'
// keys are read once and only the pair's own part is looked up anew. The counts are not
// changed.
template <class Found>
void forEachCompletingPair(const Ints<38>& q, Found&& found) {
  using namespace meld_split;
  const SplitTables& tables = splitTables();
  std::array<int, kParts> key{};
  int failing = 0;  // bit p: part p does not split as it stands
  bool inRange = true;
  for (int part = 0; part < kParts; ++part) {
    key[part] = partKey(q.data(), part);
    inRange = inRange && key[part] >= 0;
    if (!splitsIn(tables, part, key[part])) failing |= 1 << part;
  }
  for (int code = 1; code <= 37; ++code) {
    if (q[code] < 2) continue;
    const int part = partOf(code);
    if (part < 0) continue;
    if (!inRange) {
      // A count outside 0..4 has no key: test the counts with the pair out as they stand.
      Ints<38> rest = q;
      rest[code] -= 2;
      if (allSplit(rest.data())) found(code);
      continue;
    }
    if ((failing & ~(1 << part)) != 0) continue;
    const int weight = kPow5[part == 3 ? code - 31 : code % 10 - 1];
    if (splitsIn(tables, part, key[part] - 2 * weight)) found(code);
  }
}

// Calls found(j, i) for every attempt of the standard wait search on the counts `q` (a hand
// of 13, 10, 7, 4 or 1 tiles) that completes the hand: the wait j (1..37, outer, ascending)
// with the pair i (inner, ascending). A wait is tried only when the hand holds fewer than four
// of it and holds it or a neighbour of its suit (an honour: itself). `found` returns false to
// stop the search. The counts are not changed. This is the all-melds test of every attempt,
// done on the key of each part so that only the parts a tile enters or leaves are tested anew.
template <class Found>
void forEachStandardWait(const Ints<38>& q, Found&& found) {
  using namespace meld_split;
  const SplitTables& tables = splitTables();
  // The weight of a tile's count in its part's key.
  auto weight = [](int code, int part) { return kPow5[part == 3 ? code - 31 : code % 10 - 1]; };
  std::array<int, kParts> key{};
  std::array<int, kParts> rest{};  // each part's tile count modulo 3
  int failing = 0;                 // bit p: part p does not split as it stands
  for (int part = 0; part < kParts; ++part) {
    key[part] = partKey(q.data(), part);
    if (!splitsIn(tables, part, key[part])) failing |= 1 << part;
    int tiles = 0;
    for (int d = 0; d < kPartKinds[part]; ++d) tiles += q[kPartBase[part] + d];
    rest[part] = tiles % 3;
  }
  if (__builtin_popcount(static_cast<unsigned>(failing)) > 2) return;  // one tile in, one pair out
  // A part splits only with a multiple of three tiles. So the wait's part holds one more than
  // a multiple of three (the pair is there too) and every other part a multiple, or two more
  // (the pair is in the one other part that also holds two more).
  int twoMore = 0;
  int other = 0;  // parts holding one or two tiles more
  for (int part = 0; part < kParts; ++part) {
    twoMore += rest[part] == 2;
    other += rest[part] != 0;
  }
  auto waitPartFits = [&](int part) {
    if (rest[part] == 1) return other == 1;
    return rest[part] == 2 && twoMore == 2 && other == 2;
  };
  // Tile codes held twice or more, ascending, with their part and weight: with the wait
  // itself, the only possible pairs.
  struct Held {
    int code, part, weight;
  };
  std::array<Held, 16> held{};
  int heldCount = 0;
  for (int code = 1; code <= 37 && heldCount < 15; ++code) {
    if (q[code] >= 2 && code % 10 != 0) {
      const int part = partOf(code);
      held[heldCount++] = {code, part, weight(code, part)};
    }
  }
  held[heldCount] = {100, 0, 0};  // end mark, above every code
  for (int wj = 1; wj <= 37; ++wj) {
    const int pj = partOf(wj);
    if (pj < 0 || q[wj] >= 4 || key[pj] < 0 || !waitPartFits(pj)) continue;
    if (pj == 3) {
      if (q[wj] == 0) continue;
    } else {
      const int dj = wj % 10;
      const bool near = q[wj] > 0 || (dj > 1 && q[wj - 1] > 0) || (dj < 9 && q[wj + 1] > 0);
      if (!near) continue;
    }
    const int kj = key[pj] + weight(wj, pj);
    const bool okj = splitsIn(tables, pj, kj);
    const bool pairHere = rest[pj] == 1;  // else it is in the other part with two more
    if (!pairHere && !okj) continue;
    const Held waitTile = {wj, pj, weight(wj, pj)};
    bool waitTried = q[wj] != 1;  // held once, the wait makes a pair of its own
    for (int next = 0; next < heldCount || !waitTried;) {
      Held pair;
      if (!waitTried && wj < held[next].code) {
        pair = waitTile;
        waitTried = true;
      } else {
        pair = held[next++];
      }
      if ((pair.part == pj) != pairHere || (!pairHere && rest[pair.part] != 2)) continue;
      if ((failing & ~((1 << pair.part) | (1 << pj))) != 0) continue;
      const bool ok = pair.part == pj
                          ? splitsIn(tables, pj, kj - 2 * pair.weight)
                          : okj && splitsIn(tables, pair.part, key[pair.part] - 2 * pair.weight);
      if (ok && !found(wj, pair.code)) return;
    }
  }
}

}  // namespace mahjong::rules_detail
