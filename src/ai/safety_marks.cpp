// Safety marks against the seats in riichi: tiles known safe, suji tiles, and tiles made
// unlikely by a wall of visible copies. The defence reads them to pick a safer discard.

#include <array>

#include "state/game_controller.h"

namespace mahjong {

namespace {

// Zero in comp_SUTEJI means unmarked, so each code must stay nonzero for mark to work.
constexpr int kSafe = 1;
constexpr int kSuji = 2;
constexpr int kInnerWall = 3;
constexpr int kOneSideWall = 4;
// Base plus digit 1 to 9 gives the tile code. Honours lie outside these bases, so the wall and
// suji steps never mark them.
constexpr int kSuitBases[3] = {0, 10, 20};

}  // namespace

// Takes one of three paths by the number of seats in Reachkun, with their seat numbers in RICHKO.
// Because mark keeps the first value written, the order of steps in each path decides which reason
// a tile ends up with; only the direct kSafe writes replace an earlier mark. Marks are not cleared
// here, so those present on entry also block later ones.
void GameController::COMPUTER_SIKOU_SUJI_ROUTIN() {
  if (Reachkun <= 0) return;
  keiten_ikeru = 0;

  // Writes a mark only where none stands yet.
  const auto mark = [&](int t, int value) {
    if (comp_SUTEJI[t] == 0) comp_SUTEJI[t] = value;
  };
  const auto threw = [&](int seat, int t) { return comp_SUTEPAI[seat][t] > 0; };

  // Every tile thrown after the latest riichi declaration is safe.
  const auto laterDiscards = [&]() {
    // Clamped to 1 so that slot 0 of the discard list is never read.
    const int from = comp_reach_last_sutecount + 1 < 1 ? 1 : comp_reach_last_sutecount + 1;
    for (int s = 0; s < 4; ++s) {
      for (int g = from; g <= 119; ++g) {
        const int t = PLAYER_SUTEPAI_paicount[s][g];
        if (t < 0 || t > 37) continue;
        // Recorded under the seat that threw it, so threw sees these discards too. laterDiscards
        // therefore has to run before any test of threw.
        comp_SUTEPAI[s][t] = 1;
        comp_SUTEJI[t] = kSafe;
      }
    }
    // A slot holding 0 passes the range check above and would leave a mark on index 0, which is no
    // tile.
    comp_SUTEJI[0] = 0;
  };

  const auto walls = [&]() {
    for (const int b : kSuitBases) {
      // With no 3 left, a 1 cannot complete 2-3 and a 2 cannot complete 1-3 or 3-4, so no run can
      // wait on either.
      if (comp_NOPAI[b + 3] == 0) {
        mark(b + 1, kInnerWall);
        mark(b + 2, kInnerWall);
      }
      if (comp_NOPAI[b + 2] == 0) mark(b + 1, kInnerWall);
      if (comp_NOPAI[b + 7] == 0) {
        mark(b + 8, kInnerWall);
        mark(b + 9, kInnerWall);
      }
      if (comp_NOPAI[b + 8] == 0) mark(b + 9, kInnerWall);
      // With no 4 left, the two-sided waits 3-4 on a 2 and 4-5 on a 3 are impossible, but a 3 can
      // still complete 1-2, hence the separate code.
      if (comp_NOPAI[b + 4] == 0) {
        mark(b + 2, kOneSideWall);
        mark(b + 3, kOneSideWall);
      }
      if (comp_NOPAI[b + 6] == 0) {
        mark(b + 7, kOneSideWall);
        mark(b + 8, kOneSideWall);
      }
      // A missing 5 rules out 4-5 waiting on a 3 and 5-6 waiting on a 7.
      if (comp_NOPAI[b + 5] == 0) {
        mark(b + 3, kOneSideWall);
        mark(b + 7, kOneSideWall);
      }
    }
  };

  if (Reachkun == 1) {
    const int R = RICHKO[0];
    laterDiscards();
    for (int t = 1; t <= 37; ++t) {
      if (threw(R, t)) comp_SUTEJI[t] = kSafe;
    }
    // Walls run before suji here, so a tile that qualifies for both keeps its wall code.
    walls();
    std::array<int, 38> L{};
    for (int t = 1; t <= 37; ++t) L[t] = threw(R, t) ? 1 : 0;
    for (const int b : kSuitBases) {
      // A two-sided wait on 1 is 2-3 and one on 7 is 5-6; both would also win on the 4 this seat
      // has thrown.
      if (L[b + 4]) {
        mark(b + 1, kSuji);
        mark(b + 7, kSuji);
      }
      if (L[b + 5]) {
        mark(b + 2, kSuji);
        mark(b + 8, kSuji);
      }
      if (L[b + 6]) {
        mark(b + 3, kSuji);
        mark(b + 9, kSuji);
      }
      // A middle tile needs both ends: 4 can be won by 2-3, which also takes 1, or by 5-6, which
      // also takes 7.
      if (L[b + 1] && L[b + 7]) mark(b + 4, kSuji);
      if (L[b + 2] && L[b + 8]) mark(b + 5, kSuji);
      if (L[b + 3] && L[b + 9]) mark(b + 6, kSuji);
    }
    return;
  }

  if (Reachkun == 2) {
    const int A = RICHKO[0];
    const int B = RICHKO[1];
    laterDiscards();
    // Suji of the tiles that are safe by later discards.
    for (const int b : kSuitBases) {
      // Any nonzero mark counts here, not just kSafe, so these two loops must come before walls or
      // wall marks would be taken as a basis for suji.
      if (comp_SUTEJI[b + 4] != 0) {
        mark(b + 1, kSuji);
        mark(b + 7, kSuji);
      }
      if (comp_SUTEJI[b + 5] != 0) {
        mark(b + 2, kSuji);
        mark(b + 8, kSuji);
      }
      if (comp_SUTEJI[b + 6] != 0) {
        mark(b + 3, kSuji);
        mark(b + 9, kSuji);
      }
    }
    for (const int b : kSuitBases) {
      if (comp_SUTEJI[b + 1] != 0 && comp_SUTEJI[b + 7] != 0) mark(b + 4, kSuji);
      if (comp_SUTEJI[b + 2] != 0 && comp_SUTEJI[b + 8] != 0) mark(b + 5, kSuji);
      if (comp_SUTEJI[b + 3] != 0 && comp_SUTEJI[b + 9] != 0) mark(b + 6, kSuji);
    }
    for (int t = 1; t <= 37; ++t) {
      if (threw(A, t) && threw(B, t)) mark(t, kSafe);
    }
    // Suji against both: each of them has thrown the tile or its suji partner.
    for (const int b : kSuitBases) {
      for (int d = 1; d <= 9; ++d) {
        if (d >= 4 && d <= 6) continue;
        const int t = b + d;
        // Digits 1 to 3 pair with the tile three above and 7 to 9 with the one three below, so 2
        // and 8 both look to 5.
        const int partner = d <= 3 ? t + 3 : t - 3;
        // The seats may qualify in different ways: if A threw 1 and B threw 4, tile 1 is marked.
        if ((threw(A, t) || threw(A, partner)) && (threw(B, t) || threw(B, partner))) {
          mark(t, kSuji);
        }
      }
      for (int d = 4; d <= 6; ++d) {
        const int t = b + d;
        const auto middleSafe = [&](int seat) {
          return threw(seat, t) || (threw(seat, t - 3) && threw(seat, t + 3));
        };
        if (middleSafe(A) && middleSafe(B)) mark(t, kSuji);
      }
    }
    // Unlike the paths for one and three seats, walls come last, so they fill only tiles that have
    // no safe or suji mark.
    walls();
    return;
  }

  // Three seats in riichi.
  const int A = RICHKO[0];
  const int B = RICHKO[1];
  const int C = RICHKO[2];
  laterDiscards();
  for (int t = 1; t <= 37; ++t) {
    if (threw(A, t) && threw(B, t) && threw(C, t)) comp_SUTEJI[t] = kSafe;
  }
  walls();
  // L counts how many of the three seats are safe on a tile by their own river.
  std::array<int, 38> L{};
  // The first hit gives 1 and further hits add one up to the cap, so in the river pass B can raise
  // a count to 2 at most and C to 3.
  const auto countUp = [](int& x, int cap) { x = x == 0 ? 1 : (x < cap ? x + 1 : cap); };
  for (int t = 1; t <= 37; ++t) {
    if (threw(A, t)) L[t] = 1;
    if (threw(B, t)) countUp(L[t], 2);
    if (threw(C, t)) countUp(L[t], 3);
  }
  for (const int b : kSuitBases) {
    for (int d = 4; d <= 6; ++d) {
      const int mid = b + d;
      if (threw(A, mid - 3) && threw(A, mid + 3)) L[mid] = 1;
      if (threw(B, mid - 3) && threw(B, mid + 3)) countUp(L[mid], 2);
      if (threw(C, mid - 3) && threw(C, mid + 3)) countUp(L[mid], 3);
    }
  }
  for (const int b : kSuitBases) {
    if (L[b + 4] == 3) {
      mark(b + 1, kSuji);
      mark(b + 7, kSuji);
    }
    if (L[b + 5] == 3) {
      mark(b + 2, kSuji);
      mark(b + 8, kSuji);
    }
    if (L[b + 6] == 3) {
      mark(b + 3, kSuji);
      mark(b + 9, kSuji);
    }
    // Each row gives two digits whose counts are added, then the digit to mark. In the first row,
    // counts of 1 on tile 1 and 2 on tile 4 add to 3 and mark tile 1.
    static constexpr int kSums[9][3] = {{1, 4, 1}, {2, 5, 2}, {3, 6, 3}, {1, 7, 4}, {2, 8, 5},
                                        {3, 9, 6}, {4, 7, 7}, {5, 8, 8}, {6, 9, 9}};
    for (const auto& s : kSums) {
      if (L[b + s[0]] + L[b + s[1]] == 3) mark(b + s[2], kSuji);
    }
  }
}

}  // namespace mahjong
