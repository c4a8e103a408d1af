#pragma once

// The computer players keep a few large look-up tables per thread (suit splits, suit readings,
// the one-away routine's memo), filled as positions are asked about. Setting them up costs
// about two milliseconds, which the first strong decision would otherwise pay in the middle
// of a match; the start-up pays it instead. Calling these again is free.

namespace mahjong::ai {

void prepareTenpaiTables();
void prepareOneAwayTables();

inline void prepareDecisionTables() {
  prepareTenpaiTables();
  prepareOneAwayTables();
}

}  // namespace mahjong::ai
