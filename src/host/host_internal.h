#pragma once

// Small helpers shared by the referee's source files. Not part of the controller's interface.

#include <algorithm>
#include <type_traits>
#include <utility>

#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "state/util.h"

namespace mahjong::host_detail {

// Sets every entry of a (possibly nested) fixed array to v.
template <class T>
void fillAll(T& x, int v) {
  if constexpr (std::is_arithmetic_v<T>) {
    x = static_cast<T>(v);
  } else {
    for (auto& e : x) fillAll(e, v);
  }
}

// a mod m in 0..m-1, also for a negative a.
inline int wrap(int a, int m) {
  return mahjong::mod(a, m);
}

// The seat that plays after seat s (1..hito).
inline int seatAfter(const GameController& g, int s) {
  return wrap(s, g.hito) + 1;
}

// Hand number of the last hand of the match.
inline int lastHandNumber(const GameController& g) {
  const bool longMatch = g.rule[RULE_LENGTH] != 0 || g.GAME_MODE == GameController::MODE_RASUMAESEN;
  if (g.GAME_JOIN) return longMatch ? 8 : 4;
  return longMatch ? 6 : 3;
}

// Slot of the drawn tile for a seat index with its meld count.
inline int drawSlot(const GameController& g, int seatIndex) {
  return 14 - 3 * g.mfurokazu[seatIndex];
}

}  // namespace mahjong::host_detail

namespace mahjong::host_detail {

// Check-only evaluation of the win set up in Kcoro1, NV and KOY for `seat`, with the
// computer players' last-place rule: in the last hand of the match (outside the challenge
// series) a computer non-dealer does not take a win below mangan that leaves it last.
// The verdict is in cyonbo_kind; points, sticks and the hand-result record are restored.
void checkWinWithLastPlace(GameController& g, int seat);

}  // namespace mahjong::host_detail
