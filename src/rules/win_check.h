#pragma once

// The question the scoring passes answer and their answer. Whoever checks a win (the host
// before it offers or accepts one, the scorer tool, the tests) asks GameController::checkWin,
// and whoever pays one asks GameController::settleWin; the passes read the hand from the
// host's tables and leave their workings in the controller's fields as before.

#include "rules/scoring_codes.h"

namespace mahjong {

// One win: who wins, on which tile, and how.
struct WinQuery {
  int seat = 0;           // the winner's seat index, 0..3
  int tile = 0;           // the winning tile's code
  bool selfDraw = false;  // on the winner's own draw (the tile is in the hand's draw slot)
  // The computer players' last-place rule, for the check: a win below mangan that would leave
  // the winner in last place is refused, as a win without yaku is. The host says when it
  // applies.
  bool lastPlaceRule = false;
};

// What a pass makes of a win.
struct WinVerdict {
  int reason = kValidWin;  // kValidWin, or why the win is invalid (also left in cyonbo_kind)
  int han = 0;             // the han counted, dora included
  bool mangan = false;     // a valid win of mangan or more
  bool valid() const { return reason == kValidWin; }
};

}  // namespace mahjong
