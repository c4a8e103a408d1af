#pragma once

// Checks the referee's table after a hand: every tile accounted for, and the points and
// riichi sticks adding up.

#include <string>

#include "state/game_controller.h"

namespace mahjong::sim {

// Every tile taken from the wall (positions 1 to the wall pointer) is in a concealed hand,
// a meld or a river (a called tile counted once, in its meld), the tiles left plus the
// pointer reach the dead wall, and no unseen count is negative. Returns an empty text when
// all holds, else what failed.
std::string checkTiles(const GameController& game);

// The points of the seats plus 1000 per riichi stick on the table equal `expectedTotal`.
// Only the wall's tiles and the sticks on the table move between seats, so this holds after
// every settlement of the referee. Returns an empty text when it holds.
std::string checkPoints(const GameController& game, int expectedTotal);

// Points of every seat plus the sticks on the table.
int tableTotal(const GameController& game);

}  // namespace mahjong::sim
