#pragma once

namespace mahjong {

// The controller's shared loop counters and scratch values: any operation may write them, and
// none may count on them keeping a value across a call into another.
struct SharedScratch {
  int i = 0, j = 0, k = 0, u = 0, e = 0, d = 0, n = 0, p = 0, f = 0, v = 0, dr = 0, loop = 0,
      posi_y = 0;
};

}  // namespace mahjong
