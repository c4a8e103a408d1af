// Scripts of player actions through the script runner: the flows a player takes through the
// menus and into matches, and the runner's refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/input.h"
#include "screens/script_view.h"
#include "screens/touch_check.h"
#include "screens_fixture.h"
#include "sim/script_runner.h"

namespace mahjong::testing {
namespace {

class ScriptTest : public ScreensFixture {
 protected:
  ScriptTest() : runner(engine, game) { game.TITLEN(); }
  // Runs a script file of tests/screens/scripts; the views it printed, one per action.
  std::vector<nlohmann::json> runScript(const std::string& name, int& exitCode) {
    std::ifstream in(std::filesystem::path(MAHJONG_SOURCE_DIR) / "tests/screens/scripts" / name);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream out;
    exitCode = runner.run(in, out, errors);
    std::vector<nlohmann::json> views;
    std::string line;
    while (std::getline(out, line)) views.push_back(nlohmann::json::parse(line));
    return views;
  }
  static bool drawn(const platform::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->image() != nullptr && o->image()->enabled;
  }
  static bool sees(const nlohmann::json& view, const std::string& name) {
    for (const auto& image : view["images"]) {
      if (image["name"] == name) return true;
    }
    return false;
  }

  sim::ScriptRunner runner;
  std::stringstream errors;
};

TEST_F(ScriptTest, FourPlayerMatchPauseSettingsAndQuit) {
  int exitCode = -1;
  const auto views = runScript("four_player_pause_settings.script", exitCode);
  ASSERT_EQ(exitCode, 0) << errors.str();
  ASSERT_EQ(views.size(), 25u);
  // The mode panel, then the opponent screen with its start button.
  EXPECT_TRUE(sees(views[0], "title_button[9]"));
  EXPECT_EQ(views[1]["screen"], game.SCREEN_MEMBER);
  EXPECT_TRUE(sees(views[1], "member_cg[1]"));
  // The match started: at the human's turn every hand slot takes a touch at its own place, and
  // the pause button is named by its field and acts on a touch.
  EXPECT_EQ(views[6]["screen"], game.SCREEN_JONG);
  EXPECT_TRUE(views[6]["turn"]);
  ASSERT_EQ(views[6]["hand"].size(), 14u);
  for (std::size_t s = 1; s < 14; ++s) {
    EXPECT_TRUE(views[6]["hand"][s]["touch"]) << s;
    EXPECT_GT(views[6]["hand"][s]["cx"], views[6]["hand"][s - 1]["cx"]) << s;
  }
  EXPECT_FALSE(views[7]["turn"]) << "the discard ended the turn";
  for (const auto& image : views[6]["images"]) {
    if (image["name"] == "right_button[1]") {
      EXPECT_TRUE(image["field"]);
      EXPECT_TRUE(image["acts"]);
      EXPECT_TRUE(image["touch"]);
    }
  }
  // The pause menu and the environment page came and went.
  EXPECT_TRUE(views[12]["paused"]);
  EXPECT_TRUE(sees(views[13], "r_back"));
  EXPECT_FALSE(views[18]["paused"]);
  EXPECT_EQ(game.rule[RULE_MUSIC], 2);
  EXPECT_EQ(game.rule[RULE_TILE_DESIGN], 1);
  EXPECT_EQ(game.rule[RULE_TAP_STYLE], 1);
  EXPECT_EQ(game.rule[RULE_SPEED], 2);
  EXPECT_EQ(store().saved().at("rule9"), 1);
  // Quit: the title again, nothing of the match left running.
  EXPECT_EQ(views.back()["screen"], game.SCREEN_TITLE);
  EXPECT_TRUE(sees(views.back(), "title_button[1]"));
  EXPECT_FALSE(sees(views.back(), "osirase_back"));
  EXPECT_FALSE(game.cyudan_flag);
  const double now = engine.routines.now();
  runner.driver().advance(30.0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_GT(engine.routines.now(), now);
}

TEST_F(ScriptTest, AMatchQuitAtTheHumansTurnLeavesNoTurnOpenForTheNextMatch) {
  int exitCode = -1;
  const auto views = runScript("quit_at_turn_next_match.script", exitCode);
  ASSERT_EQ(exitCode, 0) << errors.str();
  ASSERT_EQ(views.size(), 15u);
  const auto touchable = [](const nlohmann::json& view) {
    int slots = 0;
    for (const auto& tile : view["hand"]) slots += tile.is_object() && tile["touch"] ? 1 : 0;
    return slots;
  };
  // Both matches reach the turn only after their deal (some five seconds), with the whole
  // hand to touch.
  const auto deal = [&](std::size_t turn) {
    return views[turn]["time"].get<double>() - views[turn - 1]["time"].get<double>();
  };
  EXPECT_GT(deal(4), 4.0);
  EXPECT_GT(deal(13), 4.0);
  EXPECT_EQ(touchable(views[4]), 14);
  EXPECT_EQ(touchable(views[13]), 14);
  // Back on the title and on the way into the next match, no turn is open.
  for (std::size_t v = 7; v <= 12; ++v) EXPECT_FALSE(views[v]["turn"]) << v;
  EXPECT_FALSE(views[14]["turn"]) << "the discard was taken";
}

TEST_F(ScriptTest, AMatchStartedUnderThePauseMenuPlaysUnpaused) {
  // The pause menu opened on the opponent screen leaves its start button free; pressing it
  // closes the menu with the screen.
  std::istringstream in(
      "click title_button[1]\nclick title_button[9]\nclick model[2]\nclick model[3]\n"
      "click model[4]\nclick right_button[1]\nclick member_cg[1]\nuntil-turn\ntap 14\n");
  std::stringstream out;
  ASSERT_EQ(runner.run(in, out, errors), 0) << errors.str();
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_EQ(game.SCREEN_OVER, game.SCREEN_NORMAL);
  const auto drawn = [](const platform::GameObject* o) {
    return o != nullptr && o->image() != nullptr && o->image()->enabled;
  };
  EXPECT_FALSE(drawn(game.cyudan_back));
  for (int k = 0; k <= 4; ++k) EXPECT_FALSE(drawn(game.button_config[k])) << k;
  EXPECT_FALSE(runner.driver().myTurn()) << "the discard was taken";
  // The pause button still opens the menu in the match.
  std::string error;
  ASSERT_TRUE(runner.step("click right_button[1]", error)) << error;
  EXPECT_TRUE(game.cyudan_flag);
}

TEST_F(ScriptTest, TheTablesTouchAreasDoNothingOnTheOpponentScreenAfterAMatchWasLeft) {
  // A match left from the pause menu while a call was offered; back on the opponent screen,
  // a touch between the portraits lands on the table's pass area and hand areas.
  std::string error;
  for (const char* action : {"click title_button[1]", "click title_button[9]", "click member_cg[0]",
                             "click member_cg[1]"}) {
    ASSERT_TRUE(runner.step(action, error)) << action << ": " << error;
  }
  while (runner.step("until-turn", error)) ASSERT_TRUE(runner.step("tap 14", error)) << error;
  ASSERT_EQ(error.rfind("a call is offered", 0), 0u) << error;
  for (const char* action : {"click right_button[1]", "click button_config[3]", "click button_yes",
                             "click title_button[1]", "click title_button[9]", "click longplace",
                             "click tehai_area1", "click tehai_area3", "wait 20"}) {
    ASSERT_TRUE(runner.step(action, error)) << action << ": " << error;
  }
  // The match left stays left: no tile comes to the table or the hand, no button is offered.
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER);
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) {
      EXPECT_FALSE(game.pai[k][c]->activeInHierarchy()) << k << " " << c;
      EXPECT_FALSE(game.tehai[k][c]->activeInHierarchy()) << k << " " << c;
    }
  }
  for (int slot = 1; slot <= 14; ++slot) {
    const platform::GameObject* tile = screens::handSlotObject(game, slot);
    EXPECT_TRUE(tile == nullptr || !tile->image()->enabled) << slot;
  }
  EXPECT_FALSE(runner.driver().callQuestionOpen());
}

TEST_F(ScriptTest, UntilLogTakesInWhatAnotherThreadHandsOverWhileTheClockStandsStill) {
  const double now = engine.routines.now();
  std::thread worker([this] {
    engine.mainThread.post([this] { engine.log.write("https://example.org/v.txt: 0.0.1"); });
  });
  std::string error;
  EXPECT_TRUE(runner.step("until-log 0.0.1", error)) << error;
  worker.join();
  EXPECT_EQ(engine.routines.now(), now);
  EXPECT_TRUE(runner.step("until-log 0.0.1", error)) << "a line already there counts";
  EXPECT_FALSE(runner.step("until-log", error));
  EXPECT_EQ(error, "until-log needs a text to look for");
}

TEST_F(ScriptTest, TheFirstActionThatCannotBeDoneStopsTheScript) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"click title_button[9]\n", "title_button[9] takes no touch now"},
      {"click title_button[1]\nclick nothing_here\n", "line 2: click nothing_here: no object"},
      {"tap 15\n", "tap needs a hand slot"},
      {"tap 1\n", "hand slot 1 takes no touch now"},
      {"wait -1\n", "wait needs a number"},
      {"wait 2x\n", "wait needs a number"},
      {"until-turn\n", "the human's turn did not come (screen -1)"},
      {"jump\n", "unknown action 'jump'"},
      {"dump now\n", "dump takes no argument"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::istringstream in(c.script);
    std::stringstream out, err;
    EXPECT_EQ(runner.run(in, out, err), 1);
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
  }
}

TEST_F(ScriptTest, AClickOnAnObjectUnderAnotherImageIsRefusedAsATouchWouldBe) {
  std::istringstream in("click nyumon\n");
  std::stringstream out, err;
  game.title_back->setAsLastSibling();  // the title's backdrop over its rules button
  EXPECT_EQ(runner.run(in, out, err), 1);
  EXPECT_NE(err.str().find("line 1: click nyumon: nyumon lies under title_back"), std::string::npos)
      << err.str();
  EXPECT_TRUE(booted.webView().pages.empty());
}

TEST_F(ScriptTest, EveryActionPrintsOneViewAndCommentsNone) {
  std::istringstream in("# a comment\n\nwait 0.5\ndump\n");
  std::stringstream out, err;
  ASSERT_EQ(runner.run(in, out, err), 0);
  std::string line;
  std::vector<nlohmann::json> views;
  while (std::getline(out, line)) views.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(views.size(), 2u);
  EXPECT_DOUBLE_EQ(views[0]["time"].get<double>(), 0.5);
  EXPECT_EQ(views[1]["screen"], game.SCREEN_TITLE);
  EXPECT_TRUE(sees(views[1], "title_button[8]"));
  EXPECT_FALSE(sees(views[1], "title_button[9]"));
  for (const auto& image : views[1]["images"]) {
    if (image["name"] == "title_button[8]") {
      EXPECT_EQ(image["x"], 470.0f);
    }
  }
}

TEST_F(ScriptTest, TheScorePanelsNoticeWaitsForThePauseMenuToClose) {
  // A new install: the score panel's one-time notice is still due. The pause menu opened on
  // the hand's result, while the panel's second stage waits, stays usable: the notice, which
  // takes no answer while paused, opens only once the menu has closed.
  ASSERT_EQ(game.rule[RULE_SCORE_NOTICE], 1);
  std::string error;
  for (const char* action : {"click title_button[1]", "click title_button[9]", "click member_cg[0]",
                             "click member_cg[1]"}) {
    ASSERT_TRUE(runner.step(action, error)) << action << ": " << error;
  }
  // Discard the drawn tile and pass on every call until the hand ends.
  sim::Seat1Driver& seat = runner.driver();
  for (int actions = 0; !seat.resultOkShown(); ++actions) {
    ASSERT_LT(actions, 2000) << "the hand did not end";
    if (seat.myTurn()) {
      ASSERT_TRUE(runner.step("tap " + std::to_string(seat.drawnSlot()), error)) << error;
    } else if (seat.callQuestionOpen()) {
      ASSERT_TRUE(runner.step("click cancel_back", error)) << error;
    } else {
      runner.step("until-turn", error);
    }
  }
  // The turn cannot come before that OK: waiting for it is refused at once.
  const double handEnded = engine.routines.now();
  EXPECT_FALSE(runner.step("until-turn", error));
  EXPECT_NE(error.find("an OK waits for the player first"), std::string::npos) << error;
  EXPECT_EQ(engine.routines.now(), handEnded);
  // A win shows its yaku first; its OK leads to the same panel.
  ASSERT_TRUE(runner.step("click button_ok", error)) << error;
  ASSERT_TRUE(runner.step("click right_button[1]", error)) << error;
  ASSERT_TRUE(runner.step("wait 15", error)) << error;
  EXPECT_TRUE(game.cyudan_flag);
  EXPECT_FALSE(drawn(game.osirase_back));
  EXPECT_NE(game.SCREEN_PROCESS, game.SCREEN_OSIRASE0);
  for (int k = 0; k <= 4; ++k) {
    const platform::Rect area = platform::Input::area(*game.button_config[k]);
    EXPECT_EQ(engine.input.hit({area.x, area.y}), game.button_config[k]) << k;
  }
  // The menu closes: the stage goes on and the notice opens, and its OK answers it.
  ASSERT_TRUE(runner.step("click right_button[1]", error)) << error;
  ASSERT_TRUE(runner.step("wait 1", error)) << error;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_OSIRASE0);
  ASSERT_TRUE(runner.step("click button_kakunin_dialog", error)) << error;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_SYUSI);
  EXPECT_EQ(game.rule[RULE_SCORE_NOTICE], 0);
  EXPECT_TRUE(runner.step("click button_ok", error)) << error;
}

TEST_F(ScriptTest, TheTitleComesBackFromAMatchUnpaused) {
  // The after-match offer declined, the pause menu opened in the moment before the title
  // comes back: the title comes back unpaused, and the records' OK answers there.
  std::string error;
  show("right_button[1]");
  ASSERT_TRUE(runner.step("click right_button[1]", error)) << error;
  ASSERT_TRUE(game.cyudan_flag);
  game.SCREEN_PROCESS = game.SCREEN_REWARD_MINAI;
  game.ontimer_juni_kakunin_click();
  ASSERT_TRUE(runner.step("wait 1", error)) << error;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_EQ(game.SCREEN_OVER, game.SCREEN_NORMAL);
  EXPECT_FALSE(drawn(game.cyudan_back));
  ASSERT_TRUE(runner.step("click title_button[3]", error)) << error;
  ASSERT_TRUE(runner.step("click button_kakunin", error)) << error;
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
}

TEST(ScriptFlowTest, ATouchOnThePassAreaWithNoCallOfferedAnswersNothing) {
  // A call offer was passed; later, while the next discard's notice is still on its way, a
  // touch lands on the pass area. Taken as the answer to that discard's offer, the human drew
  // before its notice came, and the notice then came on his turn: announced twice.
  BootSettings settings;
  settings.seed = 982956;
  BootedGame booted(settings);
  sim::ScriptRunner runner(booted.engine, booted.game);
  std::string error;
  for (const char* action :
       {"click title_button[1]", "click title_button[9]", "click member_cg[2]",
        "click member_cg[0]", "click member_cg[1]", "wait 15", "click cancel_back",
        "click homebar[0]", "wait 2", "click tehaikun11_1", "click homebar[1]", "wait 1",
        "click longplace"}) {
    ASSERT_TRUE(runner.step(action, error)) << action << ": " << error;
  }
  sim::Seat1Driver& seat = runner.driver();
  for (int turns = 0; turns < 4; ++turns) {
    for (int actions = 0; !seat.myTurn(); ++actions) {
      ASSERT_LT(actions, 50) << "the human's turn did not come";
      if (seat.callQuestionOpen()) {
        ASSERT_TRUE(runner.step("click cancel_back", error)) << error;
      } else {
        runner.step("until-turn", error);
      }
    }
    // While the human holds his turn, no notice of an earlier discard comes.
    seat.clearMessages();
    ASSERT_TRUE(runner.step("wait 2", error)) << error;
    for (const sim::HostMessage& message : seat.messages()) {
      EXPECT_NE(message.type, 2) << "a turn notice (event " << message.EP << ") on turn " << turns;
    }
    ASSERT_TRUE(runner.step("tap " + std::to_string(seat.drawnSlot()), error)) << error;
  }
}

// Plays a script file of tests/screens/scripts and checks the touch areas of every screen it
// passes through; the number of buttons checked.
int checkTouchAreasAlong(sim::ScriptRunner& runner, const platform::Platform& engine,
                         const GameController& game, const char* name) {
  std::ifstream in(std::filesystem::path(MAHJONG_SOURCE_DIR) / "tests/screens/scripts" / name);
  EXPECT_TRUE(in.good()) << name;
  int checked = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::string error;
    if (!runner.step(line, error)) {
      ADD_FAILURE() << name << ":" << number << ": " << error;
      break;
    }
    const screens::TouchCheck check = screens::checkTouchAreas(engine, game);
    for (const std::string& fault : check.faults) {
      ADD_FAILURE() << name << ":" << number << " " << fault;
    }
    checked += check.buttons;
  }
  return checked;
}

// On a phone 390 CSS pixels high held sideways every button a player can reach, on every screen
// the scripts pass through, takes touches over at least 44 x 44 CSS pixels, and no two such
// touch areas overlap beyond where their pictures already do.
TEST_F(ScriptTest, EveryReachableButtonOfEveryScreenHasATouchAreaOfTheLeastSizeApart) {
  int checked = 0;
  for (const char* name : {"four_player_pause_settings.script", "three_player_match_to_end.script",
                           "records_erase.script"}) {
    game.TITLEN();
    checked += checkTouchAreasAlong(runner, engine, game, name);
  }
  EXPECT_GT(checked, 100);
}

// The same over the rank mode's screens (its first visit, the table's side column of camera,
// conditions and layout buttons in both hand layouts, the conditions window at the table) and
// the series mode's (its conditions notice, its table), each from a fresh start.
TEST(ScriptTouchAreas, TheRankAndSeriesModesScreensHaveTouchAreasOfTheLeastSizeApart) {
  for (const char* name : {"rank_mode_side_column.script", "series_mode_start.script"}) {
    SCOPED_TRACE(name);
    BootedGame booted(BootSettings{});
    sim::ScriptRunner runner(booted.engine, booted.game);
    EXPECT_GT(checkTouchAreasAlong(runner, booted.engine, booted.game, name), 40);
  }
}

}  // namespace
}  // namespace mahjong::testing
