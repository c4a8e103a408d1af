// The all-melds test, the meld recorders and the wait lists of host and client.

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rules/meld_split.h"
#include "rules/rules_internal.h"
#include "rules_fixture.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong {
namespace {

using testing::codes;
using testing::fillQ;
using testing::GameFixture;
using testing::waitList;

class SplitTest : public GameFixture {};

// Every one-suit count vector with `tiles` tiles (each count 0..4), as the counts of tiles
// 1..9 of characters.
void forEachOneSuitHand(int tiles, const std::function<void(const Ints<38>&)>& visit) {
  Ints<38> q{};
  std::function<void(int, int)> place = [&](int digit, int left) {
    if (digit == 10) {
      if (left == 0) visit(q);
      return;
    }
    for (int c = 0; c <= 4 && c <= left; ++c) {
      q[digit] = c;
      place(digit + 1, left - c);
    }
    q[digit] = 0;
  };
  place(1, tiles);
}

TEST_F(SplitTest, EveryCompleteOneSuitHandOfFourteenTilesIsSeenAsAWin) {
  // There are 13,259 complete one-suit shapes of fourteen tiles; the win reading's pair search
  // (pair out, then the all-melds test) must find a pair in every one of them.
  int complete = 0;
  forEachOneSuitHand(14, [&](const Ints<38>& hand) {
    game.HEDEJECT = 1;
    game.nHed = 0;
    for (game.i = 1; game.i <= 9; ++game.i) {
      if (hand[game.i] < 2) continue;
      game.Q = hand;
      game.Q[game.i] -= 2;
      game.TENP_ROUTINE(0);
    }
    if (game.nHed > 0) ++complete;
  });
  EXPECT_EQ(complete, 13259);
}

// The counts as a hand text, for failure messages.
std::string countsText(const Ints<38>& q) {
  std::string out;
  for (int part = 0; part < 4; ++part) {
    std::string digits;
    for (int code = 1; code <= 37; ++code) {
      if (meld_split::partOf(code) != part) continue;
      digits.append(static_cast<std::size_t>(std::max(q[code], 0)),
                    static_cast<char>('1' + code - meld_split::kPartBase[part]));
    }
    if (!digits.empty()) out += digits + "mpsz"[part];
  }
  return out;
}

// Hands of 14 tiles over every part, most of them complete (four sets and a pair from a few
// parts, so that many split more than one way), the rest a complete hand with one tile moved.
std::vector<Ints<38>> sampleHands(int count) {
  std::mt19937 random(20261228);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<Ints<38>> hands;
  while (static_cast<int>(hands.size()) < count) {
    Ints<38> q{};
    const int parts[2] = {pick(4), pick(4)};  // a hand mostly of one or two parts
    auto tileOf = [&](int part, int digit) {
      return part == 3 ? 31 + digit % 7 : 10 * part + digit;
    };
    bool ok = true;
    for (int set = 0; set < 4 && ok; ++set) {
      const int part = parts[pick(2)];
      if (part < 3 && pick(3) != 0) {
        const int start = 1 + pick(7);
        for (int d = 0; d < 3; ++d) ok = ok && ++q[tileOf(part, start + d)] <= 4;
      } else {
        ok = (q[tileOf(part, 1 + pick(9))] += 3) <= 4;
      }
    }
    const int pair = tileOf(parts[pick(2)], 1 + pick(9));
    ok = ok && (q[pair] += 2) <= 4;
    if (!ok) continue;
    if (pick(4) == 0) {  // move one tile somewhere else
      int from = 1 + pick(37);
      while (q[from] == 0) from = 1 + pick(37);
      const int to = tileOf(pick(4), 1 + pick(9));
      if (q[to] == 4) continue;
      --q[from];
      ++q[to];
    }
    hands.push_back(q);
  }
  return hands;
}

TEST_F(SplitTest, PairSearchFindsWhatTakingOutEachPairFinds) {
  int wins = 0;
  for (const Ints<38>& hand : sampleHands(20000)) {
    std::vector<int> expected;
    for (int pair = 1; pair <= 37; ++pair) {
      if (hand[pair] < 2 || pair % 10 == 0) continue;
      game.Q = hand;
      game.Q[pair] -= 2;
      if (game.TENP_ROUTINE(0) == 1) expected.push_back(pair);
    }
    std::vector<int> found;
    rules_detail::forEachCompletingPair(hand, [&](int pair) { found.push_back(pair); });
    ASSERT_EQ(found, expected) << countsText(hand);
    wins += !found.empty();
  }
  EXPECT_GT(wins, 10000);  // the sample holds wins of many shapes, not only failures
}

TEST_F(SplitTest, ShapesThatSplitOnlyOneWayAreAccepted) {
  const char* const splitting[] = {"111234m",    "123234234m",   "111122223333m",   "111222333444m",
                                   "111222333z", "123p456s789m", "111m999p555s777z"};
  for (const char* hand : splitting) {
    fillQ(game, hand);
    EXPECT_EQ(game.TENP_ROUTINE(0), 1) << hand;
  }
  // 1111 222 333 44 splits as 111 123 234 234, which neither greedy order finds.
  fillQ(game, "111122233344m");
  EXPECT_EQ(game.TENP_ROUTINE(0), 1);
  const char* const failing[] = {"1111z", "123z", "1112m", "11m", "1112223334m", "9m1p2p"};
  for (const char* hand : failing) {
    fillQ(game, hand);
    EXPECT_EQ(game.TENP_ROUTINE(0), 0) << hand;
  }
}

TEST_F(SplitTest, PairCandidatesAreRecordedOnlyOnSuccessAndOnlyFourAreKept) {
  game.HEDEJECT = 1;
  game.nHed = 0;
  game.oHed.fill(0);
  fillQ(game, "1112m");
  game.i = 9;
  EXPECT_EQ(game.TENP_ROUTINE(0), 0);
  EXPECT_EQ(game.nHed, 0);
  for (int n = 1; n <= 5; ++n) {
    fillQ(game, "123m");
    game.i = n;
    EXPECT_EQ(game.TENP_ROUTINE(0), 1);
  }
  EXPECT_EQ(game.nHed, 5);
  EXPECT_EQ(game.oHed[4], 4);
  EXPECT_EQ(game.oHed[5], 0);
  game.HEDEJECT = 0;
  fillQ(game, "123m");
  game.TENP_ROUTINE(0);
  EXPECT_EQ(game.nHed, 5);
}

TEST_F(SplitTest, CountsOfASeatsHand) {
  game.Q[0] = 7;
  testing::fillHand(game, 2, "1155z");
  game.MQ_Kind[2][3] = 0;  // an empty slot between tiles
  game.MQ_Kind[2][6] = 37;
  game.mQUICK(2);
  EXPECT_EQ(game.Q[31], 2);
  EXPECT_EQ(game.Q[35], 1);
  EXPECT_EQ(game.Q[37], 1);
  EXPECT_EQ(game.Q[0], 7);
}

TEST_F(SplitTest, CombinedTestAndRecord) {
  game.HEDEJECT = 1;
  game.nHed = 0;
  game.i = 15;
  fillQ(game, "111122223333m");
  EXPECT_EQ(game.ZENYOMI(1), 1);
  EXPECT_EQ(game.oHed[1], 15);
  fillQ(game, "1112m");
  EXPECT_EQ(game.ZENYOMI(1), 0);
  // Mode 0 adds the candidate wait j to the client's list.
  game.ron = 1;
  game.INKO4 = 0;
  game.j = 4;
  fillQ(game, "123m");
  EXPECT_EQ(game.ZENYOMI(0), 0);
  EXPECT_EQ(game.INKO4, 1);
  EXPECT_EQ(game.RON[1], 4);
  EXPECT_EQ(game.ron, 2);
}

TEST_F(SplitTest, SuitSplitsAreListedEachOnce) {
  Ints<10> digits{};
  for (int d = 1; d <= 3; ++d) digits[d] = 3;  // 111 222 333 or 123 123 123
  std::array<meld_split::SuitSplit, 8> out{};
  ASSERT_EQ(meld_split::listSuitSplits(digits, out.data(), 8), 2);
  EXPECT_EQ(out[0].triplet[1] + out[0].triplet[2] + out[0].triplet[3], 3);
  EXPECT_EQ(out[1].runs[1], 3);
}

TEST_F(SplitTest, RunRecorderSetsTheWaitFlagsOfTheWinningTile) {
  struct Row {
    const char* run;
    int nv;
    int rya, pen, kan;
  };
  const Row rows[] = {{"123m", 3, 0, 1, 0}, {"123m", 1, 1, 0, 0}, {"789m", 7, 0, 1, 0},
                      {"789m", 9, 1, 0, 0}, {"789m", 8, 0, 0, 1}, {"456p", 15, 0, 0, 1}};
  for (const Row& r : rows) {
    fillQ(game, r.run);
    game.rya = game.pen = game.kan = 0;
    game.NV = r.nv;
    game.M_SYUNTU();
    game.P_SYUNTU();
    EXPECT_EQ(game.rya, r.rya) << r.run << " on " << r.nv;
    EXPECT_EQ(game.pen, r.pen) << r.run << " on " << r.nv;
    EXPECT_EQ(game.kan, r.kan) << r.run << " on " << r.nv;
  }
}

TEST_F(SplitTest, TripletRecorderFuAndTheFourthTileForARun) {
  struct Row {
    const char* hand;
    int nv, tumo, fu;
  };
  const Row rows[] = {{"555m", 5, 0, 2}, {"111m", 1, 0, 4}, {"555m", 5, 1, 4},
                      {"999m", 9, 1, 8}, {"999m", 5, 0, 8}, {"555m", 7, 0, 4}};
  for (const Row& r : rows) {
    fillQ(game, r.hand);
    game.fu = 0;
    game.NV = r.nv;
    game.Tumo = r.tumo;
    game.M_KOTU();
    EXPECT_EQ(game.fu, r.fu) << r.hand;
  }
  fillQ(game, "1111m23m");
  game.MAK.fill(0);
  game.MA.fill(0);
  game.NV = 0;
  game.M_KOTU();
  game.M_SYUNTU();
  EXPECT_EQ(game.MAK[1], 1);
  EXPECT_EQ(game.MA[1], 1);
}

TEST_F(SplitTest, IdenticalRunsCountPairs) {
  fillQ(game, "112233m445566m");
  game.iipe = 0;
  game.M_SYUNTU();
  EXPECT_EQ(game.iipe, 2);
  fillQ(game, "111122223333m");  // four identical runs are two pairs of them
  game.iipe = 0;
  game.M_SYUNTU();
  EXPECT_EQ(game.iipe, 2);
}

class WaitTest : public GameFixture {
 protected:
  std::vector<int> hostWaits(const std::string& hand) {
    fillQ(game, hand);
    game.RNN[2].fill(0);
    game.mNANIMACHI(2, 0);
    return waitList(game.RNN[2]);
  }
};

TEST_F(WaitTest, HostWaitLists) {
  struct Row {
    const char* hand;
    std::vector<int> waits;
  };
  const Row rows[] = {
      // Nine gates: every tile of the suit, each once.
      {"1112345678999m", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      // A wait that completes the hand with two different pairs stands twice.
      {"999p3456668999s", {27, 27, 28}},
      // A tile held four times is never a wait, though a fifth copy would complete the hand.
      {"6677778889999m", {5, 6, 8, 8}},
      // Found only by a complete split: 1111 222 333 4 waits on the 4 (111 123 234 234).
      {"1111222333m4m99p", {4, 19}},
      // Seven pairs: the single tile alone.
      {"1133m5577p2244s6z", {36}},
      // Thirteen orphans: the missing kind; all thirteen in the fixed order.
      {"19m19p19s1234566z", {37}},
      {"19m19p19s1234567z", {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37}},
      // Twelve orphan kinds and a simple tile: no wait.
      {"19m19p19s123456z5m", {}},
      // Seven pairs with four of a kind is no seven pairs.
      {"1111m2255p3399s7z", {}},
      // A hand of ten tiles after a call.
      {"23m456p789s11z", {1, 4}},
  };
  for (const Row& r : rows) EXPECT_EQ(hostWaits(r.hand), r.waits) << r.hand;
}

TEST_F(WaitTest, WaitSearchFindsWhatTryingEveryTileAndPairFinds) {
  // Each sample hand less one, four, seven, ten or thirteen tiles: every wait (a tile held
  // fewer than four times, next to a held tile of its suit or, an honour, held) with every pair
  // that completes the hand, in the search's order.
  std::mt19937 random(7);
  int waiting = 0;
  for (const Ints<38>& whole : sampleHands(20000)) {
    Ints<38> hand = whole;
    const int out = 1 + 3 * static_cast<int>(random() % 5);
    for (int n = 0; n < out; ++n) {
      int code = 1 + static_cast<int>(random() % 37);
      while (hand[code] == 0) code = 1 + static_cast<int>(random() % 37);
      --hand[code];
    }
    std::vector<std::pair<int, int>> expected;
    for (int wait = 1; wait <= 37; ++wait) {
      const int part = meld_split::partOf(wait);
      if (part < 0 || hand[wait] >= 4) continue;
      const bool near = hand[wait] > 0 || (part < 3 && ((wait % 10 > 1 && hand[wait - 1] > 0) ||
                                                        (wait % 10 < 9 && hand[wait + 1] > 0)));
      if (!near) continue;
      Ints<38> with = hand;
      ++with[wait];
      for (int pair = 1; pair <= 37; ++pair) {
        if (with[pair] < 2) continue;
        Ints<38> rest = with;
        rest[pair] -= 2;
        if (meld_split::allSplit(rest.data())) expected.emplace_back(wait, pair);
      }
    }
    std::vector<std::pair<int, int>> found;
    rules_detail::forEachStandardWait(hand, [&](int wait, int pair) {
      found.emplace_back(wait, pair);
      return true;
    });
    ASSERT_EQ(found, expected) << countsText(hand);
    waiting += !found.empty();
  }
  EXPECT_GT(waiting, 5000);
}

TEST_F(WaitTest, TargetSelectorOfTheHostList) {
  fillQ(game, "23m456p789s11z");
  game.pRNN.fill(0);
  game.RNN[3].fill(0);
  game.mNANIMACHI(3, 1);
  EXPECT_EQ(waitList(game.pRNN), (std::vector<int>{1, 4}));
  EXPECT_TRUE(waitList(game.RNN[3]).empty());
  game.pRNN.fill(0);
  game.mNANIMACHI(3, 2);
  EXPECT_TRUE(waitList(game.pRNN).empty());
  EXPECT_TRUE(waitList(game.RNN[3]).empty());
}

TEST_F(WaitTest, ClientListAgreesWithTheHostAndKeepsQ) {
  const char* const hands[] = {"1112345678999m",   "999p3456668999s", "6677778889999m",
                               "1111222333m4m99p", "23m456p789s11z",  "1234m"};
  for (const char* hand : hands) {
    const std::vector<int> host = hostWaits(hand);
    fillQ(game, hand);
    const Ints<38> before = game.Q;
    game.HEDEJECT = 0;
    game.pMACHI();
    EXPECT_EQ(game.Q, before) << hand;
    EXPECT_EQ(game.INKO4, host.empty() ? 0 : 1) << hand;
    EXPECT_EQ(waitList(game.pRON), host) << hand;
  }
}

TEST_F(WaitTest, ClientSevenPairsWaitLeavesTheCounters) {
  fillQ(game, "1133m5577p2244s6z");
  game.tenpaikun = 0;
  game.pMACHI();
  EXPECT_EQ(game.INKO4, 1);
  EXPECT_EQ(game.RON[1], 36);
  EXPECT_EQ(game.pRON[1], 36);
  EXPECT_EQ(game.pRON[2], 0);
  EXPECT_EQ(game.ron, 1);
  EXPECT_EQ(game.tenpaikun, 0);
}

}  // namespace
}  // namespace mahjong
