#pragma once

// The one test behind every tenpai, wait and win check of the game: can a suit's tiles (or the
// honours) be split completely into sets, triplets and runs of three? Also the list of every
// such split of a suit, which the win reading scores one by one.
//
// A suit's nine counts are held as one base-5 number (digit d - 1 is the count of digit d), so
// a wait search can move a tile in or out by adding or subtracting a power of five.

#include <array>
#include <cstdint>

namespace mahjong::meld_split {

// 5^0 .. 5^9.
inline constexpr std::array<int, 10> kPow5 = {1,    5,     25,    125,    625,
                                              3125, 15625, 78125, 390625, 1953125};

// Parts of a hand: the three suits (characters 1..9, circles 11..19, bamboo 21..29) and the
// honours (31..37).
inline constexpr int kParts = 4;
// First tile code of each part and its number of kinds.
inline constexpr std::array<int, kParts> kPartBase = {1, 11, 21, 31};
inline constexpr std::array<int, kParts> kPartKinds = {9, 9, 9, 7};

// The part of a tile code 1..37 (0 characters, 1 circles, 2 bamboo, 3 honours), or -1 for
// 0, 10, 20 and 30.
constexpr int partOf(int code) {
  if (code <= 0 || code >= 38 || code % 10 == 0) return -1;
  return code < 30 ? code / 10 : 3;
}

// The key of a part of a count array indexed by tile code; -1 when a count is outside 0..4
// (no real hand holds such a part).
int partKey(const int* counts, int part);

// The split tables: one bit per key, for the suits (5^9 keys) and for the honours (5^7 keys,
// which split only into triplets). Built once, on first use.
struct SplitTables {
  const std::uint64_t* suits;
  const std::uint64_t* honours;
};
const SplitTables& splitTables();

inline bool splitsIn(const SplitTables& t, int part, int key) {
  if (key < 0) return false;
  const std::uint64_t* bits = part == 3 ? t.honours : t.suits;
  return (bits[key >> 6] >> (key & 63)) & 1U;
}

// True when the part with this key splits completely into sets. Honours split only into
// triplets; a negative key never splits.
inline bool splits(int part, int key) {
  return splitsIn(splitTables(), part, key);
}

// True when every part of the count array (indexed by tile code 0..37) splits.
bool allSplit(const int* counts);

// One complete split of a suit: triplets by digit (0 or 1) and runs by start digit (0..4).
struct SuitSplit {
  std::array<std::uint8_t, 10> triplet{};
  std::array<std::uint8_t, 10> runs{};
};

// Every complete split of a suit's counts (`digits[1..9]`), each once, in the order of a
// search that takes the lowest tile left as a triplet first and then as the start of a run.
// Writes at most `capacity` splits and returns how many there are.
int listSuitSplits(const std::array<int, 10>& digits, SuitSplit* out, int capacity);

}  // namespace mahjong::meld_split
