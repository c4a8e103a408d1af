// The re-sort of a hand after a discard, and the rule that a timed routine is never started
// over one still waiting in its handle field.

#include "client_fixture.h"
#include "state/timed_routine.h"

namespace mahjong::testing {
namespace {

class ResortTest : public ClientTest {
 protected:
  std::vector<int> kinds(int v) const {
    return {model.Tehai_Pai_Kind[v].begin() + 1, model.Tehai_Pai_Kind[v].end()};
  }
  std::vector<int> reds(int v) const {
    return {model.Tehai_Pai_Aka[v].begin() + 1, model.Tehai_Pai_Aka[v].end()};
  }
};

TEST_F(ResortTest, SortsIntoCodeOrderAndGivesTheRedFlagToTheFirstFive) {
  // Two melds: slots 1..8, the discarded slot 5 empty, the drawn 3 in slot 8, a red 15.
  setHand(3, {21, 1, 15, 12, 0, 15, 35, 3});
  model.Tehai_Pai_Aka[3][6] = 1;
  game.timer_pairefresh_routine(3);
  EXPECT_EQ(kinds(3), (std::vector<int>{1, 3, 12, 15, 15, 21, 35, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(reds(3), (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model.Tehai_Pai_CGKind[3][7], 1);
  EXPECT_EQ(game.GQ[3][15], 2);
}

TEST_F(ResortTest, RedFlagsFollowTheFivesAndNothingElse) {
  setHand(2, {25, 5, 6, 25, 5, 4, 15, 33});
  model.Tehai_Pai_Aka[2][4] = 1;  // the second 25 is the red one
  model.Tehai_Pai_Aka[2][8] = 1;  // a stray flag on a non-five carries no red five
  game.timer_pairefresh_routine(2);
  EXPECT_EQ(kinds(2), (std::vector<int>{4, 5, 5, 6, 15, 25, 25, 33, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(reds(2), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ResortTest, HumansHandWithThreeMeldsFillsTheFirstSlots) {
  setHand(1, {34, 0, 2, 19, 11});
  setHand(2, {9, 1});
  game.timer_pairefresh_routine(1);
  EXPECT_EQ(kinds(1), (std::vector<int>{2, 11, 19, 34, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model.Tehai_Pai_Kind[2][1], 9) << "another seat's hand is left as it was";
}

TEST_F(ResortTest, EachSeatsResortRunsOnceAfterItsDelay) {
  setHand(1, {9, 0, 1});
  setHand(4, {7, 0, 2});
  game.pairefreshen1();
  game.pairefreshen4();
  EXPECT_TRUE(game.prefreshen1_on);
  EXPECT_TRUE(game.prefreshen4_on);
  engine.routines.advance(0.29);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][1], 9);
  engine.routines.advance(0.01);
  EXPECT_EQ(kinds(1)[0], 1);
  EXPECT_EQ(kinds(4)[0], 2);
  EXPECT_FALSE(game.prefreshen1_on);
  EXPECT_FALSE(game.prefreshen4_on);
  EXPECT_EQ(engine.routines.pending(), 0u);
}

TEST_F(ResortTest, HumansResortCanBeStoppedThroughItsHandle) {
  setHand(1, {9, 0, 1});
  game.pairefreshen1();
  ASSERT_TRUE(game.prefreshen1_on);
  engine.routines.stop(game.prefreshen1);  // as the global reset between screens does
  engine.routines.advance(1.0);
  EXPECT_EQ(model.Tehai_Pai_Kind[1][1], 9);
}

TEST(TimedRoutineTest, StartsIntoItsFieldAndTheRoutineClearsIt) {
  platform::Routines routines;
  platform::RoutineHandle handle;
  bool on = false;
  int runs = 0;
  EXPECT_TRUE(startTimedRoutine(routines, handle, on, RoutineClash::Refuse, 0.5, [&] {
    stopTimedRoutine(routines, handle, on);
    ++runs;
  }));
  EXPECT_TRUE(on);
  EXPECT_TRUE(routines.running(handle));
  routines.advance(0.5);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(on);
  // Once the first has run, the field is free for the next start.
  EXPECT_TRUE(startTimedRoutine(routines, handle, on, RoutineClash::Refuse, 0.5, [&] { ++runs; }));
}

TEST(TimedRoutineDeathTest, StartingOverAWaitingRoutineIsRefusedOrReplaces) {
  platform::Routines routines;
  platform::RoutineHandle handle;
  bool on = false;
  int first = 0, second = 0;
  startTimedRoutine(routines, handle, on, RoutineClash::Refuse, 1.0, [&] { ++first; });
  const platform::RoutineHandle waiting = handle;
  // Debug builds stop at the clash; the others keep the waiting routine.
  EXPECT_DEBUG_DEATH(
      startTimedRoutine(routines, handle, on, RoutineClash::Refuse, 0.2, [&] { ++second; }),
      "started over a routine");
  routines.advance(2.0);
#ifdef NDEBUG
  EXPECT_EQ(handle, waiting);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
#endif

  first = second = 0;
  startRepeatingTimedRoutine(routines, handle, on, RoutineClash::Replace, 1.0, 1.0,
                             [&] { ++first; });
  EXPECT_DEBUG_DEATH(startRepeatingTimedRoutine(routines, handle, on, RoutineClash::Replace, 0.5,
                                                0.5, [&] { ++second; }),
                     "started over a routine");
  routines.advance(1.2);
#ifdef NDEBUG
  EXPECT_EQ(first, 0) << "the replaced routine never runs";
  EXPECT_EQ(second, 2);
  EXPECT_NE(handle, waiting);
#endif
  (void)waiting;
}

}  // namespace
}  // namespace mahjong::testing
