#pragma once

// The swap rule: the tiles a player may not discard right after a chi or a pon.

#include <array>

#include "rules/rule_tables.h"
#include "state/codes.h"

namespace mahjong {

// The tiles barred from the discard after a call of kind `callKind` (CALL_CHI or CALL_PON) on
// the tile `called`, a chi with the shape `chiShape` (CHI_CALLED_*): a pon or a middle chi
// bars the called tile; a chi with the called tile at an end bars it and the tile that would
// complete the same run from the other end (the kuikae partners). 0 entries bar nothing.
inline std::array<int, 2> swapBarredTiles(const RuleTables& g, int called, int callKind,
                                          int chiShape) {
  if (callKind == CALL_PON) return {called, 0};
  if (callKind != CALL_CHI || called < 1 || 2 * called + 1 >= static_cast<int>(g.KIEE5.size())) {
    return {0, 0};
  }
  switch (chiShape) {
    case CHI_CALLED_HIGHEST:
      return {g.KIEE5[2 * called], g.KIEE5[2 * called + 1]};
    case CHI_CALLED_MIDDLE:
      return {called, 0};
    case CHI_CALLED_LOWEST:
      return {g.KIEE7[2 * called], g.KIEE7[2 * called + 1]};
    default:
      return {0, 0};
  }
}

}  // namespace mahjong
