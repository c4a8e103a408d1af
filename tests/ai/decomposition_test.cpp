// The counting pass, the candidate table, the improving-tile lists and the first discard
// choice.

#include "ai/ai_fixture.h"

namespace mahjong::testing {
namespace {

using DecompositionTest = AiTest;
using Columns = std::vector<Column>;

// Each expected column reads value, tile, offset to the alternative tile, shape flag. For 2345p at
// level 5, {59, 12, 3, 1} offers the 2p (12) with 12 + 3 = 15, the 5p, as the other choice. The
// rows that carry an offset have flag 1, the others 0.
struct ColumnCase {
  const char* name;
  int level;
  const char* hand;
  int dora;
  Columns expected;
};

// A complete run takes one column under its lowest tile, ahead of the tiles left over: 35678m
// gives 150 at 6 for 678m, then the lone 3 and 5.
TEST_F(DecompositionTest, CandidateColumnsOfCharacteristicShapes) {
  const ColumnCase cases[] = {
      {"four-tile run, level 5", 5, "2345p", 0, {{59, 12, 3, 1}}},
      {"four-tile run, level 4", 4, "2345p", 0, {{14, 12, 3, 1}}},
      {"four-tile run from 6 is cheap", 5, "6789p", 0, {{14, 19, -3, 1}}},
      {"four-tile run with its low end dora", 5, "2345p", 12, {{59, 15, -3, 1}}},
      {"four-tile run, level 3: a run and a lone tile",
       3,
       "2345p",
       0,
       {{150, 12, 0, 0}, {17, 15, 0, 0}}},
      {"reading from the top when it scores more",
       3,
       "35678m",
       0,
       {{150, 6, 0, 0}, {13, 3, 0, 0}, {17, 5, 0, 0}}},
      {"1 2 _ 4", 5, "124p", 0, {{5, 11, 3, 1}}},
      {"6 _ 8 9", 5, "689s", 0, {{6, 29, -3, 1}}},
      {"two pairs side by side, level 3", 3, "3344p", 0, {{17, 13, 0, 0}}},
      {"two pairs side by side, level 3, low pair dora", 3, "3344p", 13, {{17, 14, 0, 0}}},
      {"two pairs side by side, level 2", 2, "3344p", 0, {{108, 13, 0, 0}, {108, 14, 0, 0}}},
      {"lone red five", 5, "0p", 0, {{45, 15, 0, 0}}},
      {"triplet of 2s", 1, "222s", 0, {{149, 22, 0, 0}}},
      {"quad", 4, "5555m", 0, {{90, 5, 0, 0}}},
      {"three pairs in a row", 4, "334455s", 0, {{250, 23, 0, 0}}},
      {"honours: pair of a dragon, triplet, quad",
       4,
       "55z 666z 7777z",
       0,
       {{80, 35, 0, 0}, {92, 36, 0, 0}, {96, 37, 0, 0}}},
  };
  for (const ColumnCase& c : cases) {
    table(c.level);
    hand(c.hand);
    // The dora has to be in place before decompose(), because it changes which end of a shape is
    // offered: with 12 as dora, 2345p offers 15 with offset -3 instead of 12 with offset 3.
    game.SITUATION_dora[0] = c.dora;
    decompose();
    // The whole list is compared, so an extra column or a different order fails as well as a wrong
    // value.
    EXPECT_EQ(columns(), c.expected) << c.name;
  }
}

TEST_F(DecompositionTest, TwoTouchingTilesSetTheFarLoneTileAtEveryLevel) {
  table(1);
  hand("1m 34m");
  decompose();
  EXPECT_EQ(columns(), (Columns{{77, 3, 1, 1}, {8, 1, 0, 0}}));
  // The lowest value is thrown, not the first column: 8 for the 1m against 77 for the 34m shape.
  EXPECT_EQ(game.comp_ho, 1);
}

TEST_F(DecompositionTest, LoneTileWhoseValueFellToZeroIsNeverACandidate) {
  table(5);
  hand("2s 1z");
  river(kSeat, "1s 3s 4s");
  decompose();
  EXPECT_EQ(valueOf(22), 0);
  // The 2s has to be left out of the table altogether; as a column of value 0 it would undercut
  // the 12 of the honour.
  EXPECT_EQ(columns(), (Columns{{12, 31, 0, 0}}));
  EXPECT_EQ(game.comp_ho, 31);
}

TEST_F(DecompositionTest, HonourPairsCountForPairValuesOnlyWhenThereAreTwo) {
  struct Case {
    const char* hand;
    int suitPair;
    int honourPair;
  };
  // The counting pass counts two honour pairs but not a single one; the honour columns
  // see only the suit pairs.
  for (const Case& c : {Case{"55m 55p 33z 44z", 56, 78}, Case{"55m 55p 33z 4z", 78, 78}}) {
    table(5);
    hand(c.hand);
    decompose();
    EXPECT_EQ(valueOf(5), c.suitPair) << c.hand;
    EXPECT_EQ(valueOf(33), c.honourPair) << c.hand;
    // The hands hold four and three pairs, yet both give 2, the suit pairs 55m and 55p.
    EXPECT_EQ(game.comp_PLAYER_Old_toitu[kSeat], 2) << c.hand;
  }
}

TEST_F(DecompositionTest, CountsOfSetsShapesAndPairs) {
  table(5);
  hand("2345p 789s 46m 11z 9m");
  decompose();
  EXPECT_EQ(game.comp_futa5, 2);
  EXPECT_EQ(game.comp_muni, 1);
  // The lone pair 11z is not counted, by the same rule for a single honour pair.
  EXPECT_EQ(game.comp_toitu, 0);
  EXPECT_EQ(game.comp_menn, (Ints<3>{0, 1, 1}));

  // A call decision counts the called set ahead, and the melds already called.
  table(5);
  hand("2345p 789s 46m 11z 9m");
  game.THINK_kind = GameController::T_ACTION;
  game.comp_furokazu[kSeat] = 1;
  decompose();
  // Two sets in the hand, one in comp_furokazu and one for the call being judged.
  EXPECT_EQ(game.comp_futa5, 4);
}

TEST_F(DecompositionTest, AllTripletsPlanNeedsPointsWithTwoTriplets) {
  for (int points : {24000, 23999}) {
    table(4);
    hand("222m 9m 5p 9p 1s 777s 22z 5z 7z");
    game.PLAYER_tokuten[kSeat] = points;
    // The pass with 24000 points leaves the flag at 1; zeroing it lets the second pass show that
    // decompose() does not set it at 23999.
    game.comp_TOITOI_ON[kSeat] = 0;
    decompose();
    EXPECT_EQ(game.comp_futa5, 2);
    EXPECT_EQ(game.comp_TOITOI_ON[kSeat], points >= 24000 ? 1 : 0) << points;
  }
}

TEST_F(DecompositionTest, ImprovingTileListsOfARun) {
  table(5);
  hand("2345p");
  decompose();
  // comp_LOCKEN lists the tiles to throw, here either end of the run; comp_LOCKEN_p lists the
  // useful draws, 11 to 16, one step beyond each end.
  EXPECT_EQ(game.comp_pokemon, 2);
  EXPECT_EQ(game.comp_LOCKEN[0][0], 12);
  EXPECT_EQ(game.comp_LOCKEN[0][1], 15);
  EXPECT_EQ(game.comp_pokemon_p, 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(game.comp_LOCKEN_p[0][k], 11 + k);
}

TEST_F(DecompositionTest, ListBuildersSkipNonTilesAndRepeats) {
  // The builders append, and no decompose() runs here, so the lists must be emptied for the
  // entries to start at index 0.
  game.INITIALIZE_COMP();
  game.COMPUTER_SIKOU_IISYAN_PREPARE(8, 4, 2, -1, 0, -5, -5);    // 12; 10 dropped; 7; 8
  // An offset of -5 marks an unused slot: 8 - 5 = 3 would be a valid tile, yet it is not listed.
  game.COMPUTER_SIKOU_IISYAN_PREPARE(8, 4, -9, -5, -5, -5, -5);  // 12 again; -1 dropped
  game.COMPUTER_SIKOU_IISYAN_PREPARE(3, 0, -5, -5, -5, -5, 1);   // closing offset wrong: nothing
  EXPECT_EQ(game.comp_pokemon, 3);
  EXPECT_EQ(game.comp_LOCKEN[0][0], 12);
  EXPECT_EQ(game.comp_LOCKEN[0][1], 7);
  EXPECT_EQ(game.comp_LOCKEN[0][2], 8);

  game.ISYAN_PREPARE_p(29, -1, 0, 1, 8, -5, -5, -5);  // 28, 29; 30 dropped; 37
  game.ISYAN_PREPARE_p(5, -5, -5, -5, -5, -5, -5, -5);
  EXPECT_EQ(game.comp_pokemon_p, 3);
  EXPECT_EQ(game.comp_LOCKEN_p[0][0], 28);
  EXPECT_EQ(game.comp_LOCKEN_p[0][1], 29);
  EXPECT_EQ(game.comp_LOCKEN_p[0][2], 37);
}

// ho is the tile finally thrown, and offsetLeft is what remains in the chosen column's offset
// afterwards.
struct ChoiceCase {
  const char* name;
  const char* hand;
  int dora;
  int ho;
  int offsetLeft;
};

// When a red five gives way, the throw moves by the column's offset and uses it up: 15 + 1 = 16
// for 0p 6p, 15 - 3 = 12 for 234p 0p, even though 12 is dora. The plain 5p keeps its offset of 1.
TEST_F(DecompositionTest, DiscardChoiceAndTheRedFive) {
  const ChoiceCase cases[] = {
      {"equal values: the earlier column", "9m 9p 111s 55z", 0, 9, 0},
      {"red five gives way to its lone partner", "0p 6p 111s 55z", 0, 16, 0},
      {"red five stays when the partner is a pair", "0p 66p 111s 55z", 0, 15, 0},
      {"red five gives way three tiles down", "234p 0p 111s 55z", 12, 12, 0},
      {"plain five is thrown", "5p 6p 111s 55z", 0, 15, 1},
      {"lone red five stays", "0p 111s 55z 1z", 0, 31, 0},
  };
  for (const ChoiceCase& c : cases) {
    table(5);
    hand(c.hand);
    game.SITUATION_dora[0] = c.dora;
    decompose();
    EXPECT_EQ(game.comp_ho, c.ho) << c.name;
    // Columns count from 1 and 0 means none was chosen, so the index is checked before it is used.
    ASSERT_GT(game.comp_mowhere, 0) << c.name;
    EXPECT_EQ(game.comp_MO[4][game.comp_mowhere], c.offsetLeft) << c.name;
  }

  table(5);
  hand("");
  decompose();
  EXPECT_EQ(game.comp_ho, 0);
  EXPECT_EQ(game.comp_mowhere, 0);
}

}  // namespace
}  // namespace mahjong::testing
