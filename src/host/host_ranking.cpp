// Ranking of the seats by points, ties to the seat nearer the first dealer, and the match
// settlement with the return, the top seat's oka and the uma.

#include "host/host_internal.h"

namespace mahjong {

// Whatever the option, JUN is rebuilt and UM cleared first. Option 10 returns the top seat, 1 to 4
// that seat's rank, 100 fills JYUNK, and 0 settles the match.
int GameController::JUNIKETTEI(int Option) {
  for (int x = 0; x <= 4; ++x) {
    JUN[x] = 0;
    UM[x] = 0;
  }
  int sorted[4] = {TOKUU[1], TOKUU[2], TOKUU[3], TOKUU[4]};
  for (int a = 0; a < hito - 1; ++a) {
    for (int b = a + 1; b < hito; ++b) {
      if (sorted[a] < sorted[b]) std::swap(sorted[a], sorted[b]);
    }
  }
  const int first = KAIKYOKU_OY >= 1 && KAIKYOKU_OY <= 4 ? KAIKYOKU_OY : 1;
  bool ranked[5] = {};
  for (int r = 1; r <= hito; ++r) {
    for (int step = 0; step < 4; ++step) {
      // Equal scores are taken in seat order from the first dealer: with dealer 3 and four equal
      // scores, the ranking is 3, 4, 1, 2.
      const int s = mod(first - 1 + step, 4) + 1;
      if (s > hito || ranked[s] || TOKUU[s] != sorted[r - 1]) continue;
      ranked[s] = true;
      JUN[r] = s;
      break;
    }
  }

  if (Option == 10) return JUN[1];
  if (Option >= 1 && Option <= 4) {
    for (int r = 1; r <= hito; ++r) {
      if (JUN[r] == Option) return r;
    }
    return 0;
  }
  if (Option == 100) {
    for (int s = 1; s <= hito; ++s) {
      for (int r = 1; r <= hito; ++r) {
        if (JUN[r] == s) JYUNK[s] = r;
      }
    }
    return 0;
  }
  if (Option != 0) return 0;

  const int top = JUN[1];
  const int returned = GAME_JOIN ? 30 : 35;
  int others = 0;
  for (int s = 1; s <= hito; ++s) {
    if (s == top) continue;
    // Division truncates toward zero, so the remainder rounds it: 25500 becomes 26, and -1600
    // becomes -2.
    UM[s] = TOKUU[s] / 1000;
    const int rest = TOKUU[s] - 1000 * UM[s];
    if (TOKUU[s] >= 0 && rest > 499) UM[s] += 1;
    if (TOKUU[s] < 0 && rest < -499) UM[s] -= 1;
    UM[s] -= returned;
    others += UM[s];
  }
  // The top seat takes the negated sum, which keeps the total at zero: -4, -10 and -15 give it 29.
  UM[top] = -others;
  static constexpr int kUma4[5] = {0, 20, 10, -10, -20};
  static constexpr int kUma3[5] = {0, 20, 0, -20, 0};
  for (int r = 1; r <= hito; ++r) {
    UMTENSU[JUN[r]] = UM[JUN[r]];
    UMPOINT[JUN[r]] = GAME_JOIN ? kUma4[r] : kUma3[r];
  }
  return 0;
}

}  // namespace mahjong
