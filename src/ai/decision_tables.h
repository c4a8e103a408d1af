#pragma once

// The computer players keep a few large look-up tables per thread (suit splits, suit readings,
// the one-away routine's memo), filled as positions are asked about. Setting them up costs
// about two milliseconds, which the first strong decision would otherwise pay in the middle
// of a match; the start-up pays it instead. Calling these again is free.

#include <array>

namespace mahjong::ai {

// Powers of five: a suit's tile counts (0..4 each) read as a base-5 number, digit 1 lowest, key
// the suit tables.
inline constexpr std::array<int, 10> kPow5 = {1,    5,     25,    125,    625,
                                              3125, 15625, 78125, 390625, 1953125};

void prepareTenpaiTables();
void prepareOneAwayTables();

inline void prepareDecisionTables() {
  prepareTenpaiTables();
  prepareOneAwayTables();
}

}  // namespace mahjong::ai
