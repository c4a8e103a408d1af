// Keeping values of lone tiles by strength level, read back from the lone-tile candidates.

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

using ValuesTest = AiTest;

// One lone-tile check: hand, own river and dora go in, and value is what tile must read back. Tile
// codes are suit tens plus rank, so 5m is 5, 1p is 11, 9s is 29 and 7z is 37; dora 0 means none.
struct ValueCase {
  const char* name;
  int level;
  const char* hand;
  const char* ownRiver;
  int dora0, dora1;
  int tile;
  int value;
};

TEST_F(ValuesTest, LoneTileValuesAtTheHigherLevels) {
  // Rows differ by one input, so their difference isolates a rule: a 5 reads 17 without dora, 32
  // as dora and 47 when both slots name it, which is 15 a slot.
  const ValueCase cases[] = {
      {"plain middle tile", 5, "5m", "", 0, 0, 5, 17},
      {"lone 1 with the 5 held", 5, "1p 5p", "", 0, 0, 11, 10},
      {"lone 1 with the 4 held", 5, "1p 4p", "", 0, 0, 11, 2},
      {"lone 1 that is dora keeps its dora value", 5, "1p 5p", "", 11, 0, 11, 24},
      {"lone 9 with the 5 held", 4, "5s 9s", "", 0, 0, 29, 10},
      {"lone 1 beside a triplet of 2 and a lone 4", 4, "1s 222s 4s", "", 0, 0, 21, 2},
      {"own discard lowers the next tile", 5, "4s", "3s", 0, 0, 24, 10},
      {"two-tile run beside an own discard", 5, "4s 5s", "3s", 0, 0, 24, 35},
      {"dora itself", 4, "5m", "", 5, 0, 5, 32},
      {"one from the dora", 4, "4m", "", 5, 0, 4, 18},
      {"two from the dora", 4, "7m", "", 5, 0, 7, 14},
      {"three from the dora", 4, "8m", "", 5, 0, 8, 11},
      {"doubled dora counts twice", 4, "5m", "", 5, 5, 5, 47},
      {"dora of another suit adds nothing", 4, "5p", "", 5, 0, 15, 17},
      {"honour dora", 5, "7z", "", 37, 0, 37, 25},
      {"round wind by unseen copies", 4, "1z", "", 0, 0, 31, 12},
      {"seat wind by unseen copies", 4, "2z", "", 0, 0, 32, 12},
      {"other wind keeps 8", 4, "3z", "", 0, 0, 33, 8},
      {"dragon by unseen copies", 4, "6z", "", 0, 0, 36, 10},
      {"dora at level 3 adds nothing", 3, "5m", "", 5, 0, 5, 17},
  };
  for (const ValueCase& c : cases) {
    table(c.level);
    hand(c.hand);
    river(kSeat, c.ownRiver);
    // Both slots are written for each row, zeros included, so the dora of the row before cannot
    // carry over.
    game.SITUATION_dora[0] = c.dora0;
    game.SITUATION_dora[1] = c.dora1;
    decompose();
    EXPECT_EQ(valueOf(c.tile), c.value) << c.name;
  }
}

TEST_F(ValuesTest, ThreePlayerTerminalsOfCharactersStartLower) {
  table(5, false);
  hand("1m 9m 1p");
  decompose();
  EXPECT_EQ(valueOf(1), 7);
  EXPECT_EQ(valueOf(9), 7);
  EXPECT_EQ(valueOf(11), 9);
}

// Levels 1 to 3 draw from the computer players' own stream, in ascending tile order.
TEST_F(ValuesTest, RandomValuesAreDrawnInTileOrderFromTheComputersStream) {
  // Tiles of a suit stand three ranks apart, so no two of them can share a run.
  const char* lone = "147m 258p 369s 1357z";
  for (int level = 1; level <= 3; ++level) {
    table(level);
    hand(lone);
    // Taken before decompose() moves the engine's stream, so the loop can replay the same draws.
    platform::RandomStream expected = engine.aiRandom;
    decompose();
    for (int t = 1; t <= 37; ++t) {
      if (t % 10 == 0) continue;
      int want;
      const int dd = t % 10;
      if (level == 1) {
        want = expected.range(9, 17);
      } else if (level == 2 || t > 30) {
        // Level 3 honours must be caught here, before the rank tests, or 31 would pass as a rank 1
        // and use the wider range.
        want = expected.range(9, 15);
      } else if (dd == 1 || dd == 9) {
        want = expected.range(9, 17);
      } else if (dd == 2 || dd == 8) {
        want = expected.range(9, 15);
      } else {
        // Indexed by rank, and only 3 to 7 get here. These take no draw, so level 3 makes 19 draws
        // against 34 at levels 1 and 2.
        static constexpr int kFixed[10] = {0, 0, 0, 13, 15, 17, 15, 13, 0, 0};
        want = kFixed[dd];
      }
      // A tile that reads 0 is not compared, but its draw was taken above, which keeps the two
      // streams in step.
      if (valueOf(t) != 0) {
        EXPECT_EQ(valueOf(t), want) << "level " << level << " tile " << t;
      }
    }
    // The stream moved on by exactly the draws made.
    EXPECT_EQ(engine.aiRandom.next(), expected.next()) << level;
  }
}

TEST_F(ValuesTest, LevelOneValuesIgnoreDoraAndOwnDiscards) {
  table(1);
  hand("5m 4s 1z");
  platform::RandomStream copy = engine.aiRandom;
  decompose();
  const auto plain = columns();
  // Rewinds the stream so that both runs draw the same numbers; otherwise the columns could differ
  // by chance alone.
  engine.aiRandom = copy;
  game.SITUATION_dora[0] = 5;
  river(kSeat, "3s");
  decompose();
  EXPECT_EQ(columns(), plain);
}

TEST_F(ValuesTest, TableConstantsAndTurnNumber) {
  struct Case {
    bool four;
    int left;
    int turn;
  };
  // The turns fit (NOKORIN_ZENBU - left) / 4 + 1 in integer division at both table sizes: (54 -
  // 20) / 4 + 1 = 9 and (69 - 0) / 4 + 1 = 18. With 70 left, -1 / 4 truncates to 0 and the turn
  // stays 1.
  for (const Case& c :
       {Case{false, 20, 9}, Case{true, 70, 1}, Case{true, 69, 1}, Case{true, 0, 18}}) {
    table(4, c.four);
    hand("1m");
    game.SITUATION_nokori = c.left;
    decompose();
    EXPECT_EQ(game.JYUNMOKU, c.turn) << c.four << " " << c.left;
    EXPECT_EQ(game.NINZU, c.four ? 4 : 3);
    EXPECT_EQ(game.NOKORIN_ZENBU, c.four ? 69 : 54);
    EXPECT_DOUBLE_EQ(game.nper, c.four ? 1.0 : 0.8);
    EXPECT_EQ(game.PLUSTEN, c.four ? 0 : 5000);
  }
}

TEST_F(ValuesTest, LowPointsFeatureAtTheHigherLevelsOnly) {
  struct Case {
    int level;
    bool four;
    int points;
    int feature;
  };
  // The limits are inclusive: 15000 at four players and 20000 at three.
  for (const Case& c : {Case{4, true, 15000, 9}, Case{4, true, 15001, 0}, Case{5, false, 20000, 9},
                        Case{5, false, 20001, 0}, Case{3, true, 1000, 0}}) {
    table(c.level, c.four);
    hand("1m");
    game.PLAYER_tokuten[kSeat] = c.points;
    decompose();
    EXPECT_EQ(game.comp_IE_feature[kSeat], c.feature) << c.level << " " << c.points;
  }
}

TEST_F(ValuesTest, MixedTripleRunWindowAtFourPlayersOnly) {
  table(5);
  hand("345m 456p 34s 9s");
  decompose();
  // The 3-4-5 window holds 345m, 45p and 34s, seven of its nine tiles, while 4-5-6 holds only six;
  // comp_SAN2 is the window's lowest rank.
  EXPECT_EQ(game.comp_SANKA, 7);
  EXPECT_EQ(game.comp_SAN2, 3);
  table(5, false);
  hand("345m 456p 34s 9s");
  decompose();
  EXPECT_EQ(game.comp_SANKA, 0);
  table(3);
  hand("345m 456p 34s 9s");
  decompose();
  EXPECT_EQ(game.comp_SANKA, 0);
}

}  // namespace
}  // namespace mahjong::testing
