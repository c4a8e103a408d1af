// The game driven as a player would drive it, through the script runner on the authored
// scene booted headless: the real listeners and touch components take every action.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sim/script_runner.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

class UiFlowTest : public ::testing::Test {
 protected:
  UiFlowTest() : runner(booted.engine, game) {}

  // Runs a script file of tests/screens/scripts and returns its last view.
  nlohmann::json runScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(MAHJONG_SOURCE_DIR) / "tests/screens/scripts" / name);
    EXPECT_TRUE(in.good()) << name;
    std::stringstream out, err;
    EXPECT_EQ(runner.run(in, out, err), 0) << name << ": " << err.str();
    std::string line, last;
    while (std::getline(out, line)) last = line;
    return last.empty() ? nlohmann::json{} : nlohmann::json::parse(last);
  }
  bool act(const std::string& line) {
    std::string error;
    played.push_back(line);
    const bool done = runner.step(line, error);
    EXPECT_TRUE(done) << line << ": " << error;
    return done;
  }
  static bool visible(const platform::GameObject* o) {
    return o != nullptr && platform::Input::takesPointer(*o);
  }
  // Plays the match on the table to its end as a player would: discards the drawn tile,
  // passes on every call, and confirms every result and notice, until the title is back.
  void playToTheTitle() {
    for (int actions = 0; actions < 20000; ++actions) {
      if (game.SCREEN_PROCESS == game.SCREEN_TITLE && visible(game.title_button[1])) return;
      sim::Seat1Driver& seat = runner.driver();
      bool done = false;
      if (seat.myTurn()) {
        done = act("tap " + std::to_string(seat.drawnSlot() > 0 ? seat.drawnSlot() : 1));
      } else if (seat.callQuestionOpen() && visible(game.cancel_back)) {
        done = act("click cancel_back");
      } else {
        const std::pair<const char*, const platform::GameObject*> answers[] = {
            {"button_kakunin_dialog", game.button_kakunin_dialog},
            {"button_ok", game.button_ok},
            {"button_kakunin", game.button_kakunin},
            {"button_review_no", game.button_review_no},
            {"button_minai", game.button_minai}};
        for (const auto& [name, object] : answers) {
          if (visible(object)) {
            if (game.SCREEN_PROCESS == game.SCREEN_OSIRASE0) ++firstHandNotices;
            done = act(std::string("click ") + name);
            break;
          }
        }
        if (!done) done = act("wait 0.25");
      }
      if (!done) return;
    }
    ADD_FAILURE() << "the match did not come back to the title";
  }

  static BootSettings settings() {
    BootSettings s;
    s.seed = 1;
    return s;
  }
  // The sum of the saved three-player statistics ("option" 20 to 39).
  int threePlayerStatistics() {
    int sum = 0;
    for (int i = 20; i <= 39; ++i) {
      sum += booted.engine.memoryStore().get("option" + std::to_string(i), 0);
    }
    return sum;
  }

  BootedGame booted{settings()};
  GameController& game = booted.game;
  sim::ScriptRunner runner;
  std::vector<std::string> played;
  int firstHandNotices = 0;  // answers to the score panel's one-time notice
};

TEST_F(UiFlowTest, FromTheTitleThroughTwoMatchesAndTheRecords) {
  ASSERT_TRUE(booted.boot.ok());
  // Four players: a free match, pause, the environment page, back, quit to the title.
  nlohmann::json view = runScript("four_player_pause_settings.script");
  EXPECT_EQ(view["screen"], game.SCREEN_TITLE);
  EXPECT_EQ(game.rule[RULE_TAP_STYLE], 1);
  EXPECT_EQ(booted.engine.memoryStore().saved().at("rule26"), 1);

  // Three players: the notice once, then a whole match to its end.
  view = runScript("three_player_match_to_end.script");
  EXPECT_EQ(game.hito, 3);
  EXPECT_EQ(booted.engine.memoryStore().saved().at("rule12"), 0);
  playToTheTitle();
  ASSERT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE) << played.size() << " actions";
  EXPECT_GT(played.size(), 100u) << "a whole match takes more than a hundred actions";
  EXPECT_GT(threePlayerStatistics(), 0) << "the three-player match was recorded";
  // The score panel's notice came once, at the first hand end, and is saved as seen.
  EXPECT_EQ(firstHandNotices, 1);
  EXPECT_EQ(booted.engine.memoryStore().saved().at("rule11"), 0);

  // The records: erase the three-player set, back to the title.
  view = runScript("records_erase.script");
  EXPECT_EQ(view["screen"], game.SCREEN_TITLE);
  EXPECT_EQ(threePlayerStatistics(), 0);
}

TEST_F(UiFlowTest, TheGuideButtonLeavesWithTheTitleWhileTheRecordsAreOpen) {
  for (const char* records : {"click title_button[3]", "click title_button[4]"}) {
    SCOPED_TRACE(records);
    ASSERT_TRUE(visible(game.nyumon));
    ASSERT_TRUE(act(records));
    EXPECT_TRUE(visible(game.record_back));
    EXPECT_FALSE(visible(game.nyumon));
    std::string error;
    EXPECT_FALSE(runner.step("click nyumon", error));
    ASSERT_TRUE(act("click button_kakunin"));
    EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_TITLE);
    EXPECT_TRUE(visible(game.nyumon));
  }
}

TEST_F(UiFlowTest, RulesAndYakuPagesOpenInTheWebViewAndQuitEndsTheApplication) {
  std::stringstream out, err;
  std::istringstream script("click nyumon\nclick button_vertical_tojiru\nclick rule_yaku\n");
  // The yaku list's button sits on the result screen; show it as that screen would, over what
  // lies under it.
  game.rule_yaku->image()->enabled = true;
  game.rule_yaku->setAsLastSibling();
  ASSERT_EQ(runner.run(script, out, err), 0) << err.str();
  EXPECT_EQ(booted.webView().pages,
            (std::vector<std::string>{GameController::kRulesPage, GameController::kYakuPage}));
  EXPECT_TRUE(booted.webView().visible());
  // The open page covers the title's quit button until it is closed.
  std::istringstream quit("click button_vertical_tojiru\nclick title_tojiru\n");
  ASSERT_EQ(runner.run(quit, out, err), 0) << err.str();
  EXPECT_FALSE(booted.webView().visible());
  EXPECT_EQ(booted.app().quits, 1);
}

// A desktop with no browser that opens the page: the backdrop names the page's file, the log
// has it as an error, and the notice goes with the backdrop.
TEST_F(UiFlowTest, APageThatCannotBeShownIsNamedOnItsBackdrop) {
  std::stringstream out, err;
  booted.webView().failPages = true;
  std::istringstream open("click nyumon\n");
  ASSERT_EQ(runner.run(open, out, err), 0) << err.str();
  const platform::Text* notice = game.rule_unshown->text();
  ASSERT_TRUE(notice->enabled);
  EXPECT_EQ(notice->text,
            "ページを表示できませんでした。\nブラウザで次のファイルを開いてください。\n\n"
            "/game/assets/pages/rules.html");
  // The player's view holds it, drawn over the backdrop in the overlay.
  EXPECT_NE(out.str().find("/game/assets/pages/rules.html"), std::string::npos) << out.str();
  EXPECT_EQ(game.rule_unshown->parent(), game.rule_back->parent());
  EXPECT_GT(game.rule_unshown->siblingIndex(), game.rule_back->siblingIndex());
  const auto& lines = booted.engine.log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "web view: cannot show /game/assets/pages/rules.html (no browser opened it); "
                      "it can be opened by hand"),
            lines.end());

  std::istringstream close("click button_vertical_tojiru\n");
  ASSERT_EQ(runner.run(close, out, err), 0) << err.str();
  EXPECT_FALSE(notice->enabled);
  // Shown the next time, the page leaves no notice from before.
  booted.webView().failPages = false;
  game.rule_yaku->image()->enabled = true;
  game.rule_yaku->setAsLastSibling();
  std::istringstream again("click rule_yaku\n");
  ASSERT_EQ(runner.run(again, out, err), 0) << err.str();
  EXPECT_FALSE(notice->enabled);
}

}  // namespace
}  // namespace mahjong::testing
