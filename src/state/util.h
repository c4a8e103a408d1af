#pragma once

#include <algorithm>
#include <limits>

namespace mahjong {

// The non-negative remainder of a divided by b (b > 0): mod(-1, 4) is 3. Use it wherever the
// left side can be negative; never apply % to a negative value.
constexpr int mod(int a, int b) {
  const int r = a % b;
  return r < 0 ? r + b : r;
}

// Adds delta to a count kept across matches (the statistics and what they are read from). At the
// ends of int's range the count stays there: it never wraps, and a count that is saved never
// turns negative by growing.
constexpr void addSaturating(int& count, long long delta) {
  constexpr long long lo = std::numeric_limits<int>::min();
  constexpr long long hi = std::numeric_limits<int>::max();
  count = static_cast<int>(std::clamp(count + delta, lo, hi));
}

}  // namespace mahjong
