#pragma once

// Hands written in the short notation ("23406m 789p 11z") for the tests: a text that does not
// read is a test failure.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "state/tiles.h"

namespace mahjong::testing {

inline std::vector<NotedTile> handTiles(std::string_view text) {
  std::vector<NotedTile> out;
  const std::string error = parseTiles(text, out);
  EXPECT_TRUE(error.empty()) << error;
  return out;
}

// The tile codes, red fives as plain fives.
inline std::vector<int> codes(std::string_view text) {
  std::vector<int> out;
  for (const NotedTile& t : handTiles(text)) out.push_back(t.code);
  return out;
}

}  // namespace mahjong::testing
