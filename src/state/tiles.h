#pragma once

// Tile facts, written once: which codes are tiles, the drawn tile's slot, the dora an indicator
// shows, the counts that the seven-pairs and thirteen-orphans tests read, the short hand
// notation, and filling of the controller's fixed arrays.
//
// Tile codes: 1-9 characters, 11-19 circles, 21-29 bamboo, 31-34 the winds east, south, west,
// north, 35-37 the dragons white, green, red; 10, 20 and 30 are gaps between the groups.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mahjong {

constexpr bool isTile(int code) {
  return code >= 1 && code <= 37 && code % 10 != 0;
}
// Characters, circles or bamboo.
constexpr bool isSuited(int code) {
  return isTile(code) && code < 30;
}
constexpr bool isHonour(int code) {
  return code >= 31 && code <= 37;
}
// 1, 9, 11, 19, 21, 29.
constexpr bool isTerminal(int code) {
  return isSuited(code) && (code % 10 == 1 || code % 10 == 9);
}
constexpr bool isTerminalOrHonour(int code) {
  return isTerminal(code) || isHonour(code);
}

// The hand slot of a freshly drawn tile: the one after the 13 - 3 x melds concealed tiles.
constexpr int drawSlot(int melds) {
  return 14 - 3 * melds;
}

// The dora an indicator shows: the next tile of its suit, wind or dragon group, round from the
// last to the first. At the three-player table characters 2..8 are not in play, so the 1 shows
// the 9.
constexpr int doraAfterIndicator(int indicator, bool fourPlayers) {
  int next = indicator + 1;
  if (!fourPlayers && next == 2) next = 9;
  if (next == 10) next = 1;
  if (next == 20) next = 11;
  if (next == 30) next = 21;
  if (next == 35) next = 31;  // after north comes east
  if (next == 38) next = 35;  // after the red dragon comes the white
  return next;
}

// The thirteen terminal and honour kinds, in the order the special-shape tests use.
inline constexpr std::array<int, 13> kOrphans = {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37};

// What the seven-pairs and thirteen-orphans tests count in a tile count array.
struct SpecialShapeCounts {
  int pairs = 0;          // codes 1..37 held exactly twice
  int triplets = 0;       // codes 1..37 held exactly three times
  int orphansOnce = 0;    // orphan kinds held once
  int orphansTwice = 0;   // orphan kinds held twice
  int pairedOrphan = 0;   // the last orphan kind held twice, 0 none
  int missingOrphan = 0;  // the last orphan kind held neither once nor twice, 0 none
};

template <class Counts>
constexpr SpecialShapeCounts specialShapeCounts(const Counts& q) {
  SpecialShapeCounts c;
  for (int code = 1; code <= 37; ++code) {
    if (q[code] == 2) ++c.pairs;
    if (q[code] == 3) ++c.triplets;
  }
  for (int kind : kOrphans) {
    if (q[kind] == 1) {
      ++c.orphansOnce;
    } else if (q[kind] == 2) {
      ++c.orphansTwice;
      c.pairedOrphan = kind;
    } else {
      c.missingOrphan = kind;
    }
  }
  return c;
}

// A tile as the short notation gives it.
struct NotedTile {
  int code = 0;
  bool red = false;
  friend bool operator==(const NotedTile&, const NotedTile&) = default;
};

// Reads tiles in the usual short notation: digits then the suit letter (m characters, p
// circles, s bamboo, z honours 1..7 for east, south, west, north, white, green, red); 0 is the
// red five of its suit, and spaces may separate the groups: "23406m 789p 11z". Appends to
// `out`; returns an error text, empty when the text is good.
std::string parseTiles(std::string_view text, std::vector<NotedTile>& out);

// Sets every entry of a (possibly nested) std::array to v.
template <class T, std::size_t N>
void fillAll(std::array<T, N>& a, int v) {
  for (auto& x : a) {
    if constexpr (std::is_arithmetic_v<T>) {
      x = static_cast<T>(v);
    } else {
      fillAll(x, v);
    }
  }
}

// Sets entries first..last (inclusive, clipped to the array) to zero.
template <class T, std::size_t N>
void zeroRange(std::array<T, N>& a, std::size_t first, std::size_t last) {
  for (std::size_t x = first; x <= last && x < N; ++x) a[x] = T{};
}

// Sets rows firstRow..lastRow, columns firstCol..lastCol (inclusive, clipped) to zero.
template <class T, std::size_t A, std::size_t B>
void zeroBlock(std::array<std::array<T, B>, A>& table, std::size_t firstRow, std::size_t lastRow,
               std::size_t firstCol, std::size_t lastCol) {
  for (std::size_t r = firstRow; r <= lastRow && r < A; ++r) {
    zeroRange(table[r], firstCol, lastCol);
  }
}

}  // namespace mahjong
