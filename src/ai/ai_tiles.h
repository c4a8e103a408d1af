#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

// Small helpers shared by the computer players' routines.
namespace mahjong::ai {

// A tile code is 1..37; 10, 20 and 30 are the gaps between the suits.
constexpr bool isTile(int t) {
  return t >= 1 && t <= 37 && t % 10 != 0;
}

// A suited tile (characters, circles or bamboo).
constexpr bool isSuited(int t) {
  return isTile(t) && t < 30;
}

// Sets every entry of a (possibly nested) std::array to zero.
template <class T, std::size_t N>
void zeroAll(std::array<T, N>& a) {
  for (auto& x : a) {
    if constexpr (std::is_arithmetic_v<T>) {
      x = T{};
    } else {
      zeroAll(x);
    }
  }
}

}  // namespace mahjong::ai
