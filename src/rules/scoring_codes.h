#pragma once

// Reasons for an invalid win, as the scoring leaves them in cyonbo_kind.

namespace mahjong {

inline constexpr int kValidWin = 0;
inline constexpr int kNoYaku = 1;
inline constexpr int kFuritenRon = 2;
inline constexpr int kOpenTanyaoRefused = 3;
// The tiles do not form a winning hand at all (no pair with which the rest splits into sets,
// and neither seven pairs nor thirteen orphans).
inline constexpr int kNotAWinningHand = 4;
inline constexpr int kFuritenRobbedKan = 6;

}  // namespace mahjong
