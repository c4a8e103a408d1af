// Wall building, shuffling, red fives and the deal.

#include "host/host_internal.h"

namespace mahjong {

// Prepares a hand in two steps that must run in this order. mYMYM fills and shuffles the wall
// positions, then marks red fives in infreym by position; mSENTAKU deals hands, the dealer's extra
// tile and the last ten positions from that order, and copies the results into mgfirst. Seats
// count from 1 here but from 0 in the hand arrays of mgfirst. Because a red mark belongs to a
// position, moving a tile afterwards leaves its mark behind.
void GameController::mYMYM() {
  const int N = GAME_JOIN ? 136 : 108;
  for (int p = 1; p <= 136; ++p) infreym[p] = 0;

  // Four sets in ascending order; the three-player set has no characters 2 to 8.
  int n = 0;
  for (int p = 1; p <= N; ++p) {
    for (;;) {
      // Codes run from 1 to 37 without 10, 20 and 30, so 34 kinds times four give 136. The
      // three-player set drops seven more, and 27 times four give 108.
      const int code = n % 37 + 1;
      if (code == 10 || code == 20 || code == 30) {
        ++n;
        continue;
      }
      if (!GAME_JOIN && code >= 2 && code <= 8) {
        ++n;
        continue;
      }
      break;
    }
    M[p] = n % 37 + 1;
    ++n;
  }

  for (int pass = 0; pass < 2; ++pass) {
    for (int a = 1; a <= N; ++a) {
      const int r = engine.wallRandom.range(1, N + 1);
      std::swap(M[a], M[r]);
    }
  }

  // Positions of the four copies of each five, in wall order.
  int fives[4][5] = {};
  int found[4] = {};
  for (int p = 1; p <= N; ++p) {
    const int t = M[p];
    if (t == 5 || t == 15 || t == 25) {
      const int suit = (t + 5) / 10;
      if (found[suit] < 4) fives[suit][++found[suit]] = p;
    }
  }

  if (rule[RULE_RED_FIVES] == 1) {
    infre[1] = 1;
    infre[2] = 1;
    infre[3] = 1;
  }
  for (int suit = GAME_JOIN ? 1 : 2; suit <= 3; ++suit) {
    if (found[suit] < 4) continue;
    for (int c = 0; c < infre[suit] && c < 4; ++c) {
      // At most four marks go to a suit, so an unmarked copy remains whenever this redraws. The
      // upper bound has to be exclusive, since only entries 1 to 4 are filled.
      int a = engine.wallRandom.range(1, 5);
      while (infreym[fives[suit][a]] != 0) a = engine.wallRandom.range(1, 5);
      infreym[fives[suit][a]] = suit;
    }
  }
}

void GameController::mSENTAKU() {
  const int dealerTile = GAME_JOIN ? 53 : 40;
  const int deadBase = GAME_JOIN ? 126 : 98;

  if (test == 1) {
    // A fixed layout for trying the table by hand: seat 1 gets a simple ready hand, with
    // the five of characters at position 6, which carries the red mark.
    for (int p = 0; p <= 137; ++p) infreym[p] = 0;
    static constexpr int kLayout[13] = {2, 3, 4, 6, 7, 5, 13, 14, 15, 22, 22, 33, 33};
    for (int p = 1; p <= 13; ++p) {
      const int want = kLayout[p - 1];
      // Searching from p onwards leaves the positions already laid out untouched. A kind missing
      // from the three-player set is not found, and the position keeps its tile.
      for (int q = p; q <= (GAME_JOIN ? 136 : 108); ++q) {
        if (M[q] == want) {
          std::swap(M[p], M[q]);
          break;
        }
      }
    }
    infreym[6] = GAME_JOIN ? 1 : 0;
  }

  for (int s = 1; s <= hito; ++s) {
    for (int c = 1; c <= 37; ++c) H[c] = 0;
    // Seat 2, for example, takes positions 14 to 26. infre_my is only added to here, so its counts
    // must be zero beforehand.
    for (int p = 13 * s - 12; p <= 13 * s; ++p) {
      H[M[p]] += 1;
      if (infreym[p] >= 1 && infreym[p] <= 3) infre_my[s][infreym[p]] += 1;
    }
    int red[4] = {0, infre_my[s][1], infre_my[s][2], infre_my[s][3]};
    e = 1;
    for (int c = 1; c <= 37; ++c) {
      for (int copy = 0; copy < H[c]; ++copy) {
        MQ_Kind[s][e] = c;
        MQ_Aka[s][e] = 0;
        if (c == 5 || c == 15 || c == 25) {
          const int suit = (c + 5) / 10;
          // Rebuilding the hand from counts loses which copy was red, so the first copies of the
          // five take the marks.
          if (red[suit] > 0) {
            MQ_Aka[s][e] = 1;
            red[suit] -= 1;
          }
        }
        ++e;
      }
    }
    MQ_Kind[s][14] = 0;
    MQ_Aka[s][14] = 0;
  }

  for (int s = 1; s <= hito; ++s) {
    for (int slot = 1; slot <= 14; ++slot) {
      mgfirst->MQ_Kind[s - 1][slot] = MQ_Kind[s][slot];
      mgfirst->MQ_Aka[s - 1][slot] = MQ_Aka[s][slot];
    }
  }

  for (int s = 1; s <= hito; ++s) {
    mQUICK(s);
    mNANIMACHI(s, 0);
  }

  MU_FF = MYOY;
  mgfirst->OY = MYOY;
  mgfirst->KYOKU = TONKYOKU;

  if (center_light_object) {
    static constexpr float kAngles[5] = {0.0f, 0.0f, 4.712389f, 3.1415927f, 1.5707964f};
    center_light_object->setActive(true);
    center_light_object->localEulerAngles = platform::Vec3{0.0f, kAngles[MYOY], 0.0f};
  }
  timer_center_light_routine();

  MU_Kind = M[dealerTile];
  mgfirst->OYTM_Kind = MU_Kind;
  // mgfirst received the hands earlier with slot 14 at 0, so this tile travels in OYTM_Kind and
  // OYTM_Aka instead.
  MQ_Kind[MYOY][14] = MU_Kind;
  MU_Aka = infreym[dealerTile] > 0 ? 1 : 0;
  mgfirst->OYTM_Aka = MU_Aka;
  MQ_Aka[MYOY][14] = MU_Aka;

  mgfirst->RN = 0;
  for (int w = 1; w <= 13; ++w) {
    if (RNN[MYOY][w] > 0 && RNN[MYOY][w] == mgfirst->OYTM_Kind) mgfirst->RN = 1;
  }

  mgfirst->TONKYOKU = TONKYOKU;
  mgfirst->HONBA = HONBA;
  mgfirst->RIICHBOU = RIICHBOU;

  for (int x = 0; x <= 20; ++x) DORA[x] = 0;
  for (int x = 1; x <= 10; ++x) {
    mgfirst->M_Kind[x] = M[deadBase + x];
    mgfirst->M_Aka[x] = infreym[deadBase + x] > 0 ? 1 : 0;
  }

  mkunk = 0;
  const int indicator = M[deadBase + 1];
  NOPAI[indicator] -= 1;
  DORA[0] = doraAfterIndicator(indicator, GAME_JOIN);

  Tumo = 1;
  mghomsg->NOKORI = mNOKORI;
  mgnkclmsg->NOKORI = mNOKORI;
  mgfirst->NOKORI = mNOKORI;

  for (comp_Mn = 1; comp_Mn <= hito - 1; ++comp_Mn) {
    mQUICK(comp_Mn + 1);
    for (int c = 1; c <= 37; ++c) comp_EQ[c] = Q[c];
    COMPUTER_SIKOU_CHINITU_ROUTINE();
  }

  Pcompu_ROUTIN();
}

}  // namespace mahjong
