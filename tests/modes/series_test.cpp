// The challenge series: a whole run in the simulator (real host, client, computer players,
// result screens and frame driver, seat 1 played through his tiles), and its screens, records
// and counters on their own.

#include "modes_fixture.h"
#include "results/results_fixture.h"
#include "sim/seat1_driver.h"
#include "state/table_model.h"

namespace mahjong::testing {
namespace {

using G = GameController;

// A series run on the result screens' scene. Seat 1 throws his drawn tile and passes on every
// call; every result screen is confirmed as soon as its OK shows. The test decides who wins
// each match: at the ranking, when the placings say otherwise, seats 1 and 3 swap theirs.
class SeriesRun {
 public:
  explicit SeriesRun(std::uint64_t seed)
      : world(seed), game(world.game), driver((setUpScene(), world.engine), game) {
    runFrameDriver(world.engine, game);
    game.GAME_JOIN = true;
    game.hito = 4;
    game.GAME_MODE = G::MODE_SASIUMASEN;
    game.rule[RULE_LENGTH] = 0;
    game.rule[RULE_SOUND] = 0;
    game.rule[RULE_SPEED] = 0;
    game.charget = game.rule[RULE_UNLOCKED] = 9;
    game.goldn = game.rule[RULE_GOLD] = 3;
    for (int c = 1; c <= 36; ++c) game.tekisex[c] = 1 + c % 4;
    // The title's series button: the counters, then the start.
    game.gold_count = 0;
    game.jyu_senme = 1;
    game.jyu_kind = 101;
    game.SASIUMASEN_KAISI();
  }

  // Plays until the ranking shows, makes the human win or lose it, and confirms it.
  bool playMatch(bool humanWins) {
    const double end = world.engine.routines.now() + 20000.0;
    while (world.engine.routines.now() < end) {
      if (game.SCREEN_PROCESS == game.SCREEN_JYUNI && isShown(game.button_kakunin)) {
        auto& placing = game.JyanTaku->Hancyan_Juni;
        if ((placing[1] < placing[3]) != humanWins) std::swap(placing[1], placing[3]);
        seats3.push_back(game.CharDataSetting[3].charno);
        ordinals.push_back(game.jyu_senme);
        game.Click_button_kakunin();
        return true;
      }
      if (isShown(game.button_ok) && !driver.click("button_ok")) return false;
      if (driver.callQuestionOpen()) {
        driver.answer(Answer::Pass);
      } else if (driver.myTurn() && !driver.discard(driver.drawnSlot())) {
        for (int slot = 1; slot <= 14 && !driver.discard(slot); ++slot) {
        }
      }
      world.engine.step(1.0f / 60.0f);
    }
    return false;
  }
  void wait(double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) world.engine.step(1.0f / 60.0f);
  }
  int saved(const std::string& key) {
    const auto& m = world.engine.memoryStore().saved();
    auto it = m.find(key);
    return it == m.end() ? -1 : it->second;
  }

  GameHarness world;
  GameController& game;
  Seat1Driver driver;
  std::vector<int> seats3, ordinals;

 private:
  void setUpScene() {
    buildResultScene(world.engine.scene, game);
    auto& s = world.engine.scene;
    for (auto* field : {&game.jyu.jyouken, &game.jyu.sinkiroku, &game.jyu.jansin0,
                        &game.jyu.jansin1, &game.jyu.win, &game.button_tuginotaisen}) {
      if (*field == nullptr) *field = boundImage(s, "series_picture");
    }
  }
};

TEST(SeriesSimulator, SixWinsTheAnnouncementOpponent101AgainThenALossWithItsRecord) {
  SeriesRun run(5);
  run.wait(0.2);
  ASSERT_EQ(run.game.SCREEN_PROCESS, run.game.SCREEN_SASIUMASEN_JYOUKEN);
  EXPECT_TRUE(isShown(run.game.jyu.jyouken));  // the first start explains the series
  run.game.Click_button_kakunin_dialog();

  for (int match = 1; match <= 6; ++match) {
    SCOPED_TRACE(match);
    ASSERT_TRUE(run.playMatch(true));
    ASSERT_EQ(run.game.SCREEN_PROCESS, run.game.SCREEN_JYUSASIUMASEN_SUCCESS);
    EXPECT_EQ(run.saved("rule18"), 2);  // the run's one gold, charged at its first hand end
    run.wait(0.6);
    run.game.Click_button_tuginotaisen(1);
  }
  EXPECT_EQ(run.game.SCREEN_PROCESS, run.game.SCREEN_JYUSASIUMASEN_JANSIN0);
  EXPECT_TRUE(isShown(run.game.jyu.jansin0));
  run.wait(2.5);  // the announcement fades in, then its OK shows
  run.game.Click_button_kakunin_dialog();

  ASSERT_TRUE(run.playMatch(false));
  EXPECT_EQ(run.seats3, (std::vector<int>{101, 102, 103, 104, 105, 106, 101}));
  EXPECT_EQ(run.ordinals, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ASSERT_EQ(run.game.SCREEN_PROCESS, run.game.SCREEN_JYUSASIUMASEN_FAIL);
  EXPECT_EQ(run.saved("rule20"), 6);  // six beaten before the loss
  EXPECT_EQ(run.game.top_record, 0);  // the best before this run
  EXPECT_TRUE(isShown(run.game.jyu.sinkiroku));
  EXPECT_EQ(run.saved("rule18"), 2);
  EXPECT_EQ(run.saved("rule22"), 1);
  // More than one hand was played: the unlock offer follows the loss screen.
  run.game.Click_button_kakunin_dialog();
  EXPECT_EQ(run.game.SCREEN_PROCESS, run.game.SCREEN_REWARD);
}

class SeriesTest : public ModesFixture {
 protected:
  SeriesTest() { game.GAME_MODE = G::MODE_SASIUMASEN; }
  void loseWithOrdinal(int senme) {
    game.jyu_senme = senme;
    game.jyu_kind = 100 + (senme - 1) % 6 + 1;
    game.JYUSASIUMASEN_FAIL();
  }
};

TEST_F(SeriesTest, TheConditionsScreenOnTheFirstThreeStartsOnly) {
  for (int start = 1; start <= 4; ++start) {
    SCOPED_TRACE(start);
    game.jyu_senme = 1;
    game.jyu_kind = 101;
    game.SASIUMASEN_KAISI();
    run(0.15);
    EXPECT_EQ(saved("rule22"), start);
    EXPECT_EQ(shown(game.jyu.jyouken), start <= 3);
    EXPECT_EQ(game.SCREEN_PROCESS,
              start <= 3 ? game.SCREEN_SASIUMASEN_JYOUKEN : game.SCREEN_MEMBER);
    game.zenbu_kesi();
    engine.routines.stopAll();
  }
}

TEST_F(SeriesTest, RecordsAndBestsByTableSize) {
  struct Case {
    const char* name;
    bool fourPlayers;
    int best;
    int senme;  // the ordinal of the opponent who won
    int savedBest;
    bool newRecord;
  } cases[] = {
      {"lost the first match", true, 0, 1, 0, false},
      {"five wins after a best of five", true, 5, 6, 5, false},
      {"six wins after a best of five", true, 5, 7, 6, true},
      {"three players keep their own best", false, 2, 4, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModesWorld w;
    w.game.GAME_MODE = G::MODE_SASIUMASEN;
    w.game.GAME_JOIN = c.fourPlayers;
    const int key = c.fourPlayers ? RULE_SERIES_BEST_FOUR : RULE_SERIES_BEST_THREE;
    w.game.rule[key] = c.best;
    const int other = c.fourPlayers ? RULE_SERIES_BEST_THREE : RULE_SERIES_BEST_FOUR;
    w.game.rule[other] = 9;  // the other table's best is not touched
    w.game.jyu_senme = c.senme;
    w.game.jyu_kind = 100 + (c.senme - 1) % 6 + 1;
    w.game.JYUSASIUMASEN_FAIL();
    EXPECT_EQ(w.game.rule[key], c.savedBest);
    EXPECT_EQ(w.saved("rule" + std::to_string(key)), c.newRecord ? c.savedBest : -1);
    EXPECT_EQ(w.game.rule[other], 9);
    EXPECT_EQ(shown(w.game.jyu.sinkiroku), c.newRecord);
    // The best shown is the one before this run.
    EXPECT_EQ(w.game.top_record, c.best);
    EXPECT_TRUE(shown(w.game.saikoukiroku_n[2][c.best % 10]));
    EXPECT_TRUE(shown(w.game.kiroku_n[2][(c.senme - 1) % 10]));
  }
}

TEST_F(SeriesTest, TheTwelfthWinEndsTheRunAndIsRecorded) {
  game.rule[RULE_SERIES_BEST_FOUR] = 4;
  game.jyu_senme = 12;
  game.jyu_kind = 106;
  game.JYUSASIUMASEN_SUCCESS();
  game.Click_button_tuginotaisen(1);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JYUSASIUMASEN_JANSIN1);
  EXPECT_TRUE(shown(game.jyu.jansin1));
  EXPECT_EQ(saved("rule20"), 12);
  EXPECT_EQ(game.timer_taikyoku_kaisi_expansion_flag, 7);
}

TEST_F(SeriesTest, TheWinLabelBlinksUntilTheNextMatchButton) {
  game.jyu_senme = 2;
  game.jyu_kind = 102;
  game.JYUSASIUMASEN_SUCCESS();
  EXPECT_TRUE(shown(game.jyu.win));
  run(0.51);
  EXPECT_FALSE(shown(game.jyu.win));
  run(0.5);
  EXPECT_TRUE(shown(game.jyu.win));
  game.Click_button_tuginotaisen(1);
  EXPECT_FALSE(game.timer_win_on);
  EXPECT_EQ(game.jyu_senme, 3);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_MEMBER);
  EXPECT_EQ(game.CharDataSetting[3].charno, 103);
  engine.routines.stopAll();
}

}  // namespace
}  // namespace mahjong::testing
