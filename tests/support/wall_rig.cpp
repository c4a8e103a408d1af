/*
 * Swaps the requested tiles into the wall array M in ascending position order and marks each
 * finished position, so that later swaps cannot disturb it.
 */
#include "support/wall_rig.h"

#include <array>
#include <utility>

namespace mahjong::testing {

::testing::AssertionResult rigWall(GameController& game, const std::map<int, int>& placed) {
  const int last = game.GAME_JOIN ? 136 : 108;
  // Positions are 1-based, hence 137 entries for 136 tiles.
  std::array<bool, 137> fixed{};
  for (const auto& [pos, tile] : placed) {
    if (pos < 1 || pos > last) {
      return ::testing::AssertionFailure() << "wall position " << pos << " is off the wall";
    }
    if (game.M[pos] != tile) {
      // Zero means no copy found. Failing here leaves earlier swaps in place.
      int from = 0;
      for (int q = 1; q <= last && from == 0; ++q) {
        if (!fixed[q] && q != pos && game.M[q] == tile) from = q;
      }
      if (from == 0) return ::testing::AssertionFailure() << "no free copy of " << tile;
      std::swap(game.M[pos], game.M[from]);
    }
    fixed[pos] = true;
  }
  game.infreym.fill(0);
  return ::testing::AssertionSuccess();
}

}  // namespace mahjong::testing
