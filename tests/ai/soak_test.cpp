// Whole matches with the real referee, client and computer players at every strength level,
// with the per-hand checks of the tiles and the points.

#include <gtest/gtest.h>

#include "sim/match_runner.h"

namespace mahjong::testing {
namespace {

using sim::MatchOptions;
using sim::MatchReport;
using sim::playMatch;

struct SoakCase {
  const char* name;
  int players;
  std::array<int, 5> levels;
  std::uint64_t seed;
};

class Soak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(Soak, MatchesRunToTheirEndWithEveryCheckPassing) {
  const SoakCase& c = GetParam();
  MatchOptions options;
  options.players = c.players;
  options.length = 1;
  options.levels = c.levels;
  options.check = true;
  const MatchReport report = playMatch(options, c.seed);
  EXPECT_TRUE(report.finished);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  EXPECT_GT(report.hands, 0);
}

INSTANTIATE_TEST_SUITE_P(Matches, Soak,
                         ::testing::Values(SoakCase{"FourPlayersLevel5", 4, {0, 0, 5, 5, 5}, 11},
                                           SoakCase{"FourPlayersLevel4", 4, {0, 0, 4, 4, 4}, 12},
                                           SoakCase{"FourPlayersMixed", 4, {0, 0, 1, 3, 5}, 13},
                                           SoakCase{"FourPlayersLevels2", 4, {0, 0, 2, 2, 2}, 14},
                                           SoakCase{"ThreePlayersLevel5", 3, {0, 0, 5, 5, 0}, 15},
                                           SoakCase{"ThreePlayersMixed", 3, {0, 0, 1, 4, 0}, 16}),
                         [](const auto& info) { return info.param.name; });

// Across several matches the computer players use what they have: riichi and calls.
TEST(SoakFigures, ComputerSeatsDeclareRiichiAndCall) {
  int riichis = 0;
  int calls = 0;
  for (std::uint64_t seed = 21; seed <= 23; ++seed) {
    MatchOptions options;
    options.length = 1;
    const MatchReport report = playMatch(options, seed);
    ASSERT_TRUE(report.finished);
    for (int s = 2; s <= 4; ++s) {
      riichis += report.seats[s].riichis;
      calls += report.seats[s].calls;
    }
  }
  EXPECT_GT(riichis, 0);
  EXPECT_GT(calls, 0);
}

}  // namespace
}  // namespace mahjong::testing
