#pragma once

#include "state/field_types.h"

namespace mahjong {

// The point tables and the swap rule's partner tables. The controller's constructor fills them
// and nothing writes them afterwards; the points routine and the swap rule read them.
struct RuleTables {
  // Point tables by han 0..30. HY ron paid to a non-dealer, HO ron paid to the dealer, IO what
  // each seat pays the dealer's self-draw; digit n is the fu row 10(n + 1) (1 = 20 fu .. 8 =
  // 90 fu, 9 = 100 fu, 10 = 110 fu), T the 25-fu (seven pairs) row.
  Ints<31> HY1{}, HY2{}, HY3{}, HY4{}, HY5{}, HY6{}, HY7{}, HY8{}, HY9{}, HY10{}, HYT{};
  Ints<31> HO1{}, HO2{}, HO3{}, HO4{}, HO5{}, HO6{}, HO7{}, HO8{}, HO9{}, HO10{}, HOT{};
  Ints<31> IO1{}, IO2{}, IO3{}, IO4{}, IO5{}, IO6{}, IO7{}, IO8{}, IO9{}, IO10{}, IOT{};
  // A non-dealer's self-draw: entry 2h what each non-dealer pays, 2h + 1 what the dealer pays.
  Ints<62> IY1{}, IY2{}, IY3{}, IY4{}, IY5{}, IY6{}, IY7{}, IY8{}, IY9{}, IY10{};
  Ints<64> IYT{};  // han 0..31
  // Yakuman tables by yakuman count 0..6 (IYY two entries per count).
  Ints<7> HYY{}, HOY{}, IOY{};
  Ints<14> IYY{};
  // Kuikae partners by called tile code c (entries 2c and 2c + 1), for a chi with the called
  // tile highest (KIEE5) or lowest (KIEE7).
  Ints<60> KIEE5{}, KIEE7{};
};

}  // namespace mahjong
