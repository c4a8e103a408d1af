// Tenpai and wait lists: the host's lists for every seat and the client's for the human.

#include "rules/rules_internal.h"

namespace mahjong {

using namespace rules_detail;

// Q must hold the concealed counts of a hand waiting for a tile. The special shapes are tried only
// when no standard wait is found. Slots past the last wait stay zero, which is how readers such as
// yakuFuritenOnRon know to skip them.
void GameController::mNANIMACHI(int where, int from_routine) {
  Ints<15> list{};
  int count = 0;
  Q[10] = Q[20] = Q[30] = 0;
  forEachStandardWait(Q, [&](int wait, int pair) {
    j = wait;
    i = pair;
    ++count;
    if (count <= 14) list[count] = wait;
    return true;
  });
  if (count == 0) {
    switch (CHITOI_TENNP_ROUTINE()) {
      case 2:
        for (int code = 1; code <= 37; ++code) {
          // Six pairs take 12 of the 13 tiles, so the tile held once is the wait. With no such
          // tile the list stays empty.
          if (Q[code] == 1) list[1] = code;
        }
        break;
      case 3:
        list[1] = kokusi_machi;
        break;
      case 4:
        for (int x = 0; x < 13; ++x) list[x + 1] = kOrphans[x];
        break;
      default:
        break;
    }
  }
  if (from_routine == 0 && where >= 1 && where <= 4) {
    // All thirteen slots are copied, zeros included, so nothing of an earlier, longer list
    // survives.
    for (d = 1; d <= 13; ++d) RNN[where][d] = list[d];
  } else if (from_routine == 1) {
    for (d = 1; d <= 13; ++d) pRNN[d] = list[d];
  }
}

int GameController::CHITOI_TENNP_ROUTINE() {
  const SpecialShapeCounts c = specialShapeCounts(Q);
  if (c.pairs == 6) return 2;
  // Stored even when the result is 0, so the field means a wait only after a return of 3.
  if (c.missingOrphan != 0) kokusi_machi = c.missingOrphan;
  // Eleven orphans once and one twice make 13 tiles, which leaves one of the thirteen kinds
  // missing.
  if (c.orphansTwice == 1 && c.orphansOnce == 11) return 3;
  if (c.orphansOnce == 13) return 4;
  return 0;
}

namespace {

// The client's record of one complete attempt (wait j, pair i), while the list has room.
void recordClientWait(GameController& g) {
  // ron is the next free slot and starts at 1, not the number of waits recorded.
  if (g.ron > 14) return;
  g.INKO4 = 1;
  g.RON[g.ron] = g.j;
  if (g.HEDEJECT >= 1) {
    g.nHed += 1;
    if (g.nHed <= 4) g.oHed[g.nHed] = g.i;
  }
  g.tenpaikun = 1;
  g.ron += 1;
}

}  // namespace

void GameController::pMACHI() {
  for (int x = 1; x <= 13; ++x) RON[x] = pRON[x] = 0;
  INKO4 = 0;
  Q[10] = Q[20] = Q[30] = 0;
  H = Q;
  ron = 1;
  forEachStandardWait(Q, [&](int wait, int pair) {
    j = wait;
    i = pair;
    recordClientWait(*this);
    return true;
  });
  Q = H;
  // Runs on the restored counts, and only if no standard wait set INKO4.
  if (INKO4 == 0) ntCHITOI();
  Q = H;
  if (INKO4 == 1) {
    for (int x = 1; x <= 13; ++x) pRON[x] = RON[x];
  }
}

void GameController::ntTEN1() {
  // Q is used up on success, so a caller that still needs the hand must keep a copy.
  if (!meld_split::allSplit(Q.data())) return;
  for (int code = 1; code <= 37; ++code) Q[code] = 0;  // every set taken out
  recordClientWait(*this);
}

void GameController::ntCHITOI() {
  const SpecialShapeCounts c = specialShapeCounts(Q);
  if (c.pairs == 6 && c.triplets == 0) {
    for (int code = 1; code <= 37; ++code) {
      if (Q[code] == 1) {
        INKO4 = 1;
        RON[1] = code;
        break;
      }
    }
  }
  if (c.orphansTwice == 1 && c.orphansOnce == 11) {
    INKO4 = 1;
    RON[1] = c.missingOrphan;
  } else if (c.orphansOnce == 13) {
    INKO4 = 1;
    for (int x = 0; x < 13; ++x) RON[x + 1] = kOrphans[x];
  }
}

}  // namespace mahjong
