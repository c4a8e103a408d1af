// The random-touch walk: its set-ups cover the modes, table sizes and tap styles, a seed plays
// the same walk every time and its script replays it, and a game left with no way on is
// reported as a dead end.

#include "sim/touch_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>

#include "sim/script_runner.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

struct Walked {
  std::string script;
  std::string lastView;
  bool ok = false;
  std::string error;
};

Walked walkSeed(std::uint64_t seed, int steps) {
  BootSettings settings;
  settings.seed = seed;
  BootedGame booted(settings);
  sim::ScriptRunner runner(booted.engine, booted.game);
  sim::TouchWalk walk(runner, booted.engine, booted.game, seed);
  Walked walked;
  walked.ok = walk.run(
      steps, 300, [&walked](const std::string& action) { walked.script += action + "\n"; },
      walked.error);
  walked.lastView = runner.view();
  return walked;
}

TEST(TouchWalkTest, SixteenSeedsInARowSetUpEveryModeTableSizeAndTapStyle) {
  std::set<std::tuple<int, bool, int>> setups;
  for (std::uint64_t seed = 33; seed < 33 + 16; ++seed) {
    const sim::TouchWalkSetup setup = sim::touchWalkSetup(seed);
    setups.insert({setup.mode, setup.fourPlayers, setup.tapStyle});
  }
  EXPECT_EQ(setups.size(), 16u);
  // Each set-up is played as asked: the tap style saved, the table size and the mode taken.
  for (std::uint64_t seed : {0u, 5u, 10u, 15u}) {
    const sim::TouchWalkSetup setup = sim::touchWalkSetup(seed);
    BootSettings settings;
    settings.seed = seed + 1;
    BootedGame booted(settings);
    sim::ScriptRunner runner(booted.engine, booted.game);
    sim::TouchWalk walk(runner, booted.engine, booted.game, seed);
    std::string error;
    ASSERT_TRUE(walk.setUp([](const std::string&) {}, error)) << seed << ": " << error;
    ASSERT_TRUE(runner.step("wait 1", error)) << error;  // a mode may open its page after a frame
    EXPECT_EQ(booted.game.rule[RULE_TAP_STYLE], setup.tapStyle) << seed;
    EXPECT_EQ(booted.game.hito, setup.fourPlayers ? 4 : 3) << seed;
    EXPECT_NE(booted.game.SCREEN_PROCESS, booted.game.SCREEN_TITLE) << seed;
  }
}

TEST(TouchWalkTest, ASeedPlaysTheSameWalkAndItsScriptReplaysIt) {
  const Walked first = walkSeed(7, 250);
  const Walked again = walkSeed(7, 250);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.script, again.script);
  EXPECT_EQ(first.lastView, again.lastView);
  EXPECT_NE(first.script, walkSeed(8, 250).script);

  // The script on a fresh game of the same seed, refused actions and all, ends where the
  // walk ended.
  BootSettings settings;
  settings.seed = 7;
  BootedGame booted(settings);
  sim::ScriptRunner runner(booted.engine, booted.game);
  std::istringstream in(first.script);
  std::stringstream out, err;
  runner.run(in, out, err, true);
  EXPECT_EQ(runner.view(), first.lastView);
}

TEST(TouchWalkTest, ANoticeThatNothingCanCloseIsADeadEnd) {
  // A notice box opened over the pause menu on the score panel, as it once could: its OK
  // waits for the pause to close, the pause button for the notice, and the box covers the
  // menu's entries.
  BootedGame booted;
  GameController& game = booted.game;
  sim::ScriptRunner runner(booted.engine, game);
  std::string error;
  for (const char* action : {"click title_button[1]", "click title_button[9]", "click member_cg[0]",
                             "click member_cg[1]"}) {
    ASSERT_TRUE(runner.step(action, error)) << action << ": " << error;
  }
  while (!runner.step("until-turn", error)) {
    ASSERT_TRUE(runner.step("click cancel_back", error)) << error;
  }
  ASSERT_TRUE(runner.step("click right_button[1]", error)) << error;
  ASSERT_TRUE(game.cyudan_flag);
  game.SCREEN_PROCESS = game.SCREEN_OSIRASE0;
  game.OSIRASE(0);
  sim::TouchWalk walk(runner, booted.engine, game, 3);
  std::string script;
  EXPECT_FALSE(walk.walk(
      100, 300, [&script](const std::string& action) { script += action + "\n"; }, error));
  EXPECT_NE(error.find("a dead end"), std::string::npos) << error << script;
  // It tried the notice's OK and the pause button, and went on past its 100 steps to tell.
  EXPECT_NE(script.find("click button_kakunin_dialog"), std::string::npos);
  EXPECT_NE(script.find("click right_button[1]"), std::string::npos);
  EXPECT_GE(std::count(script.begin(), script.end(), '\n'), 300);
}

}  // namespace
}  // namespace mahjong::testing
