// The checks behind the human's riichi and kan buttons, and the host's concealed-kan checks
// for a computer seat in riichi.

#include "rules/rules_internal.h"
#include "state/table_model.h"

namespace mahjong {

using namespace rules_detail;

int GameController::pREACHCHECK() {
  INKO4 = 0;
  // Indexes 10, 20 and 30 are no tiles, but the loops below run straight from 1 to 37, so a count
  // left there would be tried as a discard.
  Q[10] = Q[20] = Q[30] = 0;
  for (int x = 0; x <= 14; ++x) RON[x] = 0;
  H = Q;
  HEDEJECT = 0;
  ron = 1;
  for (int c = 1; c <= 37; ++c) {
    if (H[c] <= 0) continue;
    Q = H;
    Q[c] -= 1;
    tenpaikun = 0;
    // The first wait found for this discard is recorded; then the next discard is tried.
    forEachStandardWait(Q, [&](int wait, int pair) {
      j = wait;
      i = pair;
      if (ron <= 14) {
        INKO4 = 1;
        RON[ron] = j;
        tenpaikun = 1;
        ron += 1;
      }
      // Returning false ends the search at the first wait, so RON gains one entry per discard that
      // leaves the hand waiting, not a list of all its waits.
      return false;
    });
  }
  // With INKO4 still 0 the answer now rests on ntCHITOI, run for each code on the hand with one
  // such tile out, if held.
  if (INKO4 == 0) {
    for (int c = 1; c <= 37; ++c) {
      Q = H;
      if (Q[c] > 0) Q[c] -= 1;
      ntCHITOI();
    }
  }
  Q = H;
  const bool enoughTiles = JyanTaku != nullptr && JyanTaku->Situation_Nokori > 3;
  return INKO4 == 1 && richiko[0] == 0 && FUROED == 0 && enoughTiles ? 1 : 0;
}

int GameController::ntKNCHECK() {
  int total = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    if (pYNKIKN[seat] == 4) return 0;
    total += pYNKIKN[seat];
  }
  if (total > 3) return 0;
  for (int code = 1; code <= 37; ++code) uujj[code] = uukk[code] = 0;
  if (JyanTaku == nullptr || JyanTaku->Situation_Nokori <= 0) return 0;
  KNP = 0;
  knp = 0;
  for (int t = 1; t <= 37; ++t) {
    if (Q[t] != 4 || DMKN[t] != 0) continue;
    if (richiko[0] > 0 && ntDEKI() == 1) continue;
    uukk[t] = 1;
    KAKANDA = 0;
    KNP += 1;
    if (richiko[0] > 0) KNP = 1;
  }
  // An added kan needs a called pon (code 2) and exactly one more of its tile in the hand; it is
  // marked in uujj, a concealed kan in uukk.
  for (int m = 1; m <= 4; ++m) {
    if (JyanTaku->Tehai_Furo_Kind[1][m] != 2) continue;
    const int tile = JyanTaku->Tehai_Furo_Pai1[1][m];
    if (tile < 1 || tile > 37 || Q[tile] != 1) continue;
    KNP += 1;
    uujj[tile] = 1;
    KAKANDA = 1;
  }
  return KNP > 0 ? 1 : 0;
}

// Returns 1 when the kan would change the waits, which makes ntKNCHECK pass over the tile, and 0
// when they stay or no quad is found.
int GameController::ntDEKI() {
  int tile = 0;
  for (int t = 1; t <= 37; ++t) {
    if (Q[t] == 4 && DMKN[t] == 0) {
      tile = t;
      break;
    }
  }
  if (tile == 0) return 0;
  ntQUICK(1);
  Q[tile] -= 4;
  pMACHI();
  // The kan may be declared only when the waits stay exactly what they were at the riichi.
  for (int x = 1; x <= 13; ++x) {
    if (ppRON[x] != pRON[x]) return 1;
  }
  return 0;
}

int GameController::mDEKI(int compu, int WHER) {
  if (compu < 0 || compu > 3) return 0;
  const Ints<15> before = RNN[compu + 1];
  if (WHER >= 1 && WHER <= 37 && Q[WHER] > 3) Q[WHER] -= 4;
  for (int x = 1; x <= 13; ++x) pRNN[x] = 0;
  mNANIMACHI(compu + 1, 1);
  for (int x = 1; x <= 13; ++x) {
    if (before[x] != pRNN[x]) return 1;
  }
  return 0;
}

// Takes the quad out and searches as mDEKI does, but 1 here means that some wait is left, while 1
// from mDEKI means that the waits changed.
int GameController::mDEKIKUN(int compu, int WHER) {
  if (compu < 0 || compu > 3) return 0;
  if (WHER >= 1 && WHER <= 37 && Q[WHER] > 3) Q[WHER] -= 4;
  for (int x = 1; x <= 13; ++x) pRNN[x] = 0;
  mNANIMACHI(compu + 1, 1);
  for (int x = 1; x <= 13; ++x) {
    if (pRNN[x] > 0) return 1;
  }
  return 0;
}

}  // namespace mahjong
