// The split table against a direct search: every suit of up to fourteen tiles is marked as
// splitting into sets exactly when some split of it into triplets and runs exists.

#include "rules/meld_split.h"

#include <gtest/gtest.h>

#include <array>

namespace mahjong::meld_split {
namespace {

TEST(SplitTable, AgreesWithASearchOnEverySuitOfUpToFourteenTiles) {
  const SplitTables& tables = splitTables();
  int checked = 0;
  int splitting = 0;
  for (int key = 0; key < kPow5[9]; ++key) {
    std::array<int, 10> digits{};
    int tiles = 0;
    for (int d = 1, rest = key; d <= 9; ++d, rest /= 5) {
      digits[d] = rest % 5;
      tiles += digits[d];
    }
    if (tiles > 14) continue;
    const bool found = listSuitSplits(digits, nullptr, 0) > 0;
    ASSERT_EQ(splitsIn(tables, 0, key), found) << "key " << key;
    ++checked;
    splitting += found ? 1 : 0;
  }
  EXPECT_GT(checked, 100000);
  EXPECT_GT(splitting, 1000);
}

}  // namespace
}  // namespace mahjong::meld_split
