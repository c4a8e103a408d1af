#pragma once

// A wall set up for a test: given tiles at given wall positions.

#include <gtest/gtest.h>

#include <map>

#include "state/game_controller.h"

namespace mahjong::testing {

// Puts the tiles of `placed` (wall position -> tile) into the wall, keeping the wall's multiset
// of tiles: each placed tile is swapped in from a position not placed yet. Clears every red
// mark. Fails when no free copy of a tile is left.
::testing::AssertionResult rigWall(GameController& game, const std::map<int, int>& placed);

}  // namespace mahjong::testing
