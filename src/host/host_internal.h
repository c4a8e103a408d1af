#pragma once

// Small helpers shared by the referee's source files. Not part of the controller's interface.

#include <algorithm>
#include <utility>

#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "state/util.h"

namespace mahjong::host_detail {

// The seat that plays after seat s (1..hito).
inline int seatAfter(const HostState& g, int s) {
  return mod(s, g.hito) + 1;
}

// Hand number of the last hand of the match.
inline int lastHandNumber(const GameController& g) {
  const bool longMatch = g.rule[RULE_LENGTH] != 0 || g.GAME_MODE == GameController::MODE_RASUMAESEN;
  if (g.GAME_JOIN) return longMatch ? 8 : 4;
  return longMatch ? 6 : 3;
}

// Slot of the drawn tile for a seat index with its meld count.
inline int drawSlot(const GameController& g, int seatIndex) {
  return mahjong::drawSlot(g.mfurokazu[seatIndex]);
}

// Whether the computer players' last-place rule applies to a win of `seat`: in the last hand
// of the match (outside the challenge series) a computer non-dealer does not take a win below
// mangan that leaves it last.
inline bool lastPlaceRuleApplies(const GameController& g, int seat) {
  return g.Pcompu[seat - 1] == 1 && g.TONKYOKU == lastHandNumber(g) && seat != g.MYOY &&
         g.GAME_MODE != GameController::MODE_SASIUMASEN;
}

}  // namespace mahjong::host_detail
