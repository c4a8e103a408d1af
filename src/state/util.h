#pragma once

namespace mahjong {

// The non-negative remainder of a divided by b (b > 0): mod(-1, 4) is 3. Use it wherever the
// left side can be negative; never apply % to a negative value.
constexpr int mod(int a, int b) {
  const int r = a % b;
  return r < 0 ? r + b : r;
}

}  // namespace mahjong
