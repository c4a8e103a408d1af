// Tile facts and the discard event codes: the dora after every kind of indicator, the counts
// of the special shapes, the short notation and its errors, and a discard code taken apart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/codes.h"
#include "state/tiles.h"
#include "support/notation.h"

namespace mahjong::testing {
namespace {

TEST(TileFacts, DoraAfterIndicatorWrapsEachGroup) {
  struct Row {
    const char* what;
    int indicator;
    bool fourPlayers;
    int dora;
  };
  // Suits run 1-9, 11-19 and 21-29, winds 31-34 and dragons 35-37, so a step past the end of a
  // group must return to its start instead of landing on a gap or in the next group. With three
  // players 1 and 9 point at each other.
  const Row rows[] = {
      {"plain step", 4, true, 5},
      {"characters wrap", 9, true, 1},
      {"circles wrap", 19, true, 11},
      {"bamboo wrap", 29, true, 21},
      {"north shows east", 34, true, 31},
      {"red dragon shows white", 37, true, 35},
      {"winds step", 32, false, 33},
      {"three players: 1m shows 9m", 1, false, 9},
      {"four players: 1m shows 2m", 1, true, 2},
      {"three players: 9m shows 1m", 9, false, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(doraAfterIndicator(r.indicator, r.fourPlayers), r.dora) << r.what;
  }
}

TEST(TileFacts, TileKinds) {
  for (int gap : {0, 10, 20, 30, 38}) EXPECT_FALSE(isTile(gap)) << gap;
  EXPECT_TRUE(isSuited(29));
  EXPECT_FALSE(isSuited(31));
  for (int t : kOrphans) EXPECT_TRUE(isTerminalOrHonour(t)) << t;
  for (int t : {2, 8, 15, 28}) EXPECT_FALSE(isTerminalOrHonour(t)) << t;
}

TEST(TileFacts, SpecialShapeCounts) {
  auto countsOf = [](const char* text) {
    // 38 slots let a tile code index its own count, up to 37.
    std::array<int, 38> q{};
    for (int c : codes(text)) q[c] += 1;
    return specialShapeCounts(q);
  };
  // Six pairs and a lone 36: the single tile must not count.
  const SpecialShapeCounts sevenPairs = countsOf("1133m5577p2244s6z");
  EXPECT_EQ(sevenPairs.pairs, 6);
  EXPECT_EQ(sevenPairs.triplets, 0);
  // Six terminals and 32 to 36 appear once, 6 + 5 = 11; 31 is the pair and 37 is absent.
  const SpecialShapeCounts orphansPaired = countsOf("19m19p19s1123456z");
  EXPECT_EQ(orphansPaired.orphansOnce, 11);
  EXPECT_EQ(orphansPaired.orphansTwice, 1);
  EXPECT_EQ(orphansPaired.pairedOrphan, 31);
  EXPECT_EQ(orphansPaired.missingOrphan, 37);
  // Three copies count as a triplet and not as a pair as well, so only 33p makes a pair.
  const SpecialShapeCounts triplet = countsOf("111m33p");
  EXPECT_EQ(triplet.triplets, 1);
  EXPECT_EQ(triplet.pairs, 1);
}

TEST(TileFacts, ShortNotation) {
  std::vector<NotedTile> out;
  // The digit 0 reads as a red five: code 5 with the flag set.
  EXPECT_EQ(parseTiles("406m 7z", out), "");
  EXPECT_EQ(out, (std::vector<NotedTile>{{4, false}, {5, true}, {6, false}, {37, false}}));
  // In turn: no suit letter, no digits, no eighth honour, an unknown letter, a space inside a
  // group.
  for (const char* bad : {"12", "m", "18z", "12x", "1 2m"}) {
    std::vector<NotedTile> ignored;
    EXPECT_NE(parseTiles(bad, ignored), "") << bad;
  }
}

TEST(EventCodes, DiscardCodesRoundTrip) {
  for (int seat = 1; seat <= 4; ++seat) {
    for (bool riichi : {false, true}) {
      const int code = discardEvent(seat, riichi);
      EXPECT_TRUE(isDiscardEvent(code));
      EXPECT_EQ(discardEventSeat(code), seat);
      EXPECT_EQ(isRiichiDiscardEvent(code), riichi);
      EXPECT_EQ(isAnnouncedRiichiEvent(code + EP_ANNOUNCEMENT), riichi) << code;
      if (riichi) {
        EXPECT_EQ(announcedRiichiSeat(code + EP_ANNOUNCEMENT), seat);
      }
    }
  }
  // The round trip would still pass if coding and decoding shifted together, so two codes are
  // fixed by number.
  EXPECT_EQ(discardEvent(1, false), 11);
  EXPECT_EQ(discardEvent(4, true), 18);
  for (int code : {EP_NONE, EP_ACKNOWLEDGE, EP_CONCEALED_KAN, EP_TSUMO_END}) {
    EXPECT_FALSE(isDiscardEvent(code)) << code;
  }
}

}  // namespace
}  // namespace mahjong::testing
