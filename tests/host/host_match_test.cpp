// Whole matches refereed on the virtual clock, from the set-up to the final ranking, with the
// tiles and the points checked after every hand.

#include <cmath>

#include "host/host_fixture.h"

namespace mahjong::testing {
namespace {

// Plays whole matches through the driver and checks what each hand reports and how the match ends.
// A row of the parameter table is one set-up, played with three seeds; every hand must carry the
// number that the hand before it announced, so the chain is followed from the opening to the
// ranking. Other tests cover the stored level in rank mode, the pause before a hand result, and
// computer seats running without the test policy. The matches of one test share the engine, the
// driver and the game, so the results are cleared before each match.
struct MatchCase {
  const char* name;
  bool four;
  int length;  // rule[RULE_LENGTH]: 0 east only, 1 east and south
  int mode;
  int bust;  // rule[RULE_BUST]
  int kind;  // 0 normal opening, 1 challenge series
};

class WholeMatch : public HostTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, RunsFromSetUpToTheRanking) {
  const MatchCase c = GetParam();
  // Seeds 11 and 13 let the computers call chi while the human leaves pon alone; seed 12 reverses
  // both. Each row is therefore played under both calling patterns.
  for (std::uint64_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE(seed);
    engine.seed(seed);
    driver.results.clear();
    table(c.four, c.mode, c.length);
    game.rule[RULE_RED_FIVES] = 1;
    game.rule[RULE_BUST] = c.bust;
    game.rule[RULE_SPEED] = 2;
    game.jyu_senme = 3;
    driver.policy.humanRiichi = true;
    driver.policy.computerRiichi = true;
    driver.policy.computerPons = true;
    driver.policy.computerChis = seed % 2 == 1;
    driver.policy.humanPons = seed == 12;
    driver.policy.computerConcealedKans = true;
    driver.startMatch(c.kind);
    ASSERT_TRUE(driver.runMatch()) << "the match did not reach its ranking";

    const int start = c.mode == GameController::MODE_SASIUMASEN ? 1500 : (c.four ? 25000 : 30000);
    // MODE_RASUMAESEN takes the long schedule whatever the length says: FourLastTwoHands has
    // length 0, yet it starts at hand 7 and its last hand is 8.
    const int last = (c.length == 1 || c.mode == GameController::MODE_RASUMAESEN)
                         ? (c.four ? 8 : 6)
                         : (c.four ? 4 : 3);
    // Stops the test here on an empty list, because back() below needs at least one element.
    ASSERT_FALSE(driver.results.empty());
    int expectedHand = c.mode == GameController::MODE_RASUMAESEN ? (c.four ? 7 : 5) : 1;
    for (std::size_t i = 0; i < driver.results.size(); ++i) {
      const HandResult& r = driver.results[i];
      EXPECT_EQ(r.check, "") << "hand " << i;
      EXPECT_EQ(r.handNumber, expectedHand) << "hand " << i;
      EXPECT_TRUE(r.kind == 1 || (r.kind >= 2 && r.kind <= 5) || r.kind == 9 || r.kind == 10)
          << r.kind;
      EXPECT_EQ(r.matchOver, i + 1 == driver.results.size());
      // tonkyoku is the number left by the round advance, so it names the next hand. When the
      // dealer repeats it stays the same, and two results in a row carry one number.
      expectedHand = r.tonkyoku;
    }
    const HandResult& end = driver.results.back();
    // The test is >= and not == because one ending can move the number by two: hand 8 may be
    // followed by 10. 17 is the number left by a bust.
    EXPECT_TRUE(end.tonkyoku == 17 || end.tonkyoku >= last + 1) << end.tonkyoku;
    if (end.tonkyoku == 17) {
      bool below = false;
      for (int s = 1; s <= game.hito; ++s) below = below || game.TOKUU[s] < 0;
      EXPECT_TRUE(below);
    }

    // Final standings: a ranking of the seats, settlement summing to zero, uma by rank.
    const mgoumsgscript& rec = *game.mgoumsg;
    // Indexed by rank, with slot 0 unused. The two assertions on the rank come before it is used
    // as an index, here and in the uma tables.
    int rankSeen[5] = {};
    int sum = 0;
    // Sticks still on the table belong to no seat, so they are counted at 1000 each. Together with
    // the seats' points they must give the starting total, for example 4 x 25000 = 100000 or 3 x
    // 1500 = 4500.
    int points = 1000 * game.RIICHBOU;
    for (int s = 1; s <= game.hito; ++s) {
      ASSERT_GE(rec.Hancyan_Juni[s], 1);
      ASSERT_LE(rec.Hancyan_Juni[s], game.hito);
      rankSeen[rec.Hancyan_Juni[s]] += 1;
      sum += rec.Hancyan_UMtensu[s];
      points += game.TOKUU[s];
      const int uma4[5] = {0, 20, 10, -10, -20};
      const int uma3[4] = {0, 20, 0, -20};
      EXPECT_EQ(rec.Hancyan_Uma[s], c.four ? uma4[rec.Hancyan_Juni[s]] : uma3[rec.Hancyan_Juni[s]]);
    }
    // One seat for each rank: equal points must have been separated, not given a shared place.
    for (int r = 1; r <= game.hito; ++r) EXPECT_EQ(rankSeen[r], 1);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(points, game.hito * start);
    EXPECT_EQ(rec.Hancyan_Juni[1], game.D_JUNI);
    EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JYUNI_PRE);
    EXPECT_EQ(game.timer_taikyoku_kaisi_expansion_flag, 3);
  }
}

constexpr int F = GameController::MODE_JIYUTAIKYOKU;
constexpr int R = GameController::MODE_DANKYUISEN;
constexpr int CS = GameController::MODE_SASIUMASEN;
constexpr int L2 = GameController::MODE_RASUMAESEN;

// The last function turns the name field into the test's suffix, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Matches, WholeMatch,
                         ::testing::Values(MatchCase{"FourEastOnly", true, 0, F, 0, 0},
                                           MatchCase{"FourEastSouth", true, 1, F, 0, 0},
                                           MatchCase{"FourEastSouthBust", true, 1, F, 1, 0},
                                           MatchCase{"ThreeEastOnly", false, 0, F, 0, 0},
                                           MatchCase{"ThreeEastSouth", false, 1, F, 1, 0},
                                           MatchCase{"FourRankMode", true, 1, R, 1, 0},
                                           MatchCase{"ThreeRankMode", false, 0, R, 0, 0},
                                           MatchCase{"FourChallengeSeries", true, 0, CS, 0, 1},
                                           MatchCase{"ThreeChallengeSeries", false, 1, CS, 0, 1},
                                           MatchCase{"FourLastTwoHands", true, 0, L2, 0, 0},
                                           MatchCase{"ThreeLastTwoHands", false, 1, L2, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level goes from 4 to 5 and must agree in three places: the live field, the rule array and
// the stored value under "rule24".
TEST_F(HostTest, RankModeSavesTheLevelAtMatchEnd) {
  table(true, R, 0);
  game.levelkun = 4;
  game.jyoken_clear = 2;  // a condition met that promotes whatever the rank
  driver.startMatch(0);
  ASSERT_TRUE(driver.runMatch());
  EXPECT_EQ(game.levelkun, 5);
  EXPECT_EQ(game.rule[RULE_RANK], 5);
  EXPECT_EQ(engine.memoryStore().saved().at("rule24"), 5);
}

// Six matches, with four seats on even seeds and three on odd ones. The totals at the end keep the
// checks from passing on hardly any hands: at least 4 wins, 1 draw and 31 hands must have come up.
TEST_F(HostTest, MatchesPlayWinsAndDrawnHandsAlike) {
  int wins = 0;
  int draws = 0;
  int hands = 0;
  for (std::uint64_t seed = 30; seed < 36; ++seed) {
    engine.seed(seed);
    driver.results.clear();
    driver.log.clear();
    table(seed % 2 == 0, F, 1);
    driver.policy.computerPons = true;
    driver.policy.computerRiichi = true;
    driver.policy.humanRiichi = true;
    driver.startMatch(0);
    ASSERT_TRUE(driver.runMatch());
    // A hand result follows its last notice after the result pause of 0.1 s, plus the
    // acknowledgement of the draw (0.1 s) or the human's answer (0.05 s) where one is awaited.
    for (std::size_t i = 1; i < driver.log.size(); ++i) {
      // Only a result that directly follows a turn message is timed; the loop starts at 1 so that
      // this look back stays inside the log.
      if (driver.log[i].type != MSG_HAND_RESULT || driver.log[i - 1].type != MSG_TURN) continue;
      const double gap = driver.log[i].time - driver.log[i - 1].time;
      EXPECT_TRUE(std::fabs(gap - 0.1) < 1e-6 || std::fabs(gap - 0.15) < 1e-6 ||
                  std::fabs(gap - 0.2) < 1e-6)
          << gap;
    }
    for (const HandResult& r : driver.results) {
      ++hands;
      wins += r.kind == 1 ? 1 : 0;
      draws += r.kind == 2 ? 1 : 0;
      EXPECT_EQ(r.check, "");
    }
  }
  EXPECT_GT(wins, 3);
  EXPECT_GT(draws, 0);
  EXPECT_GT(hands, 30);
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// The referee fills the computer players' input and calls their decision routines: with the
// test policy taken away, the real computer players play whole matches.
TEST_F(HostTest, RealComputerPlayersDropIn) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    engine.seed(seed);
    driver.results.clear();
    table(seed % 2 == 0, GameController::MODE_JIYUTAIKYOKU, 1);
    game.rule[RULE_STRENGTH] = static_cast<int>(seed % 5);  // strength level
    // Seat 1 keeps its decider. Seat 4 is cleared in three-player matches too, and the step is
    // repeated for each match after table().
    for (int s = 2; s <= 4; ++s) game.seatDeciders[s] = nullptr;
    driver.startMatch(0);
    ASSERT_TRUE(driver.runMatch());
    for (const HandResult& r : driver.results) EXPECT_EQ(r.check, "");
  }
}

}  // namespace
}  // namespace mahjong::testing
