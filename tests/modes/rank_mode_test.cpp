// The rank ladder: every level's condition through the win bookkeeping the yaku screen runs and
// the host's end-of-match test and promotion, the placing each level needs, the boundaries of
// level 18, level 19 and the reset, the welcome choices and the conditions window.

#include <initializer_list>
#include <vector>

#include "modes_fixture.h"
#include "results/results_internal.h"
#include "state/codes.h"
#include "state/table_model.h"

namespace mahjong::testing {
namespace {

using G = GameController;

// One shown win: who won, its yaku lines (id, han), its limit class and whether the human
// was the dealer (for the human's wins) or dealt in (for a computer's ron).
struct Win {
  bool human = true;
  std::vector<std::pair<int, int>> lines;
  int limit = 0;
  bool tsumo = false;
  bool dealer = false;
  bool humanDealtIn = false;
};

Win humanWin(std::initializer_list<std::pair<int, int>> lines, int limit = 0) {
  return Win{true, lines, limit};
}

struct RankWorld : ModesWorld {
  RankWorld() {
    game.GAME_MODE = G::MODE_DANKYUISEN;
    game.jyoken_first = 0;
  }
  // The conditions window before the match: it starts the attempt.
  void startAttempt(int level) {
    game.levelkun = game.rule[RULE_RANK] = level;
    game.ontimer_jyoukenhyouji();
    run(0.2);
  }
  // What the yaku screen records for one shown win.
  void show(const Win& w) {
    JyanTakuScript& m = *game.JyanTaku;
    m.Kyoku_YakuMax[1] = static_cast<int>(w.lines.size());
    for (std::size_t i = 0; i < w.lines.size(); ++i) {
      m.Kyoku_Yaku_Name[1][i + 1] = w.lines[i].first;
      m.Kyoku_Yaku_Number[1][i + 1] = w.lines[i].second;
    }
    m.Kyoku_Tumo[1] = w.tsumo ? 1 : 0;
    game.goumsg->KYOKU_Kind[0] = END_WIN;
    game.Kcoro1 = w.human ? 0 : 2;
    game.KOY = w.dealer ? 1 : 0;
    game.HOUJYU = w.humanDealtIn ? 1 : 3;
    results::recordWin(game, w.limit);
  }
  // The last hand's confirmation at match end, with the final points by seat.
  void endMatch(std::array<int, 5> points, int placing) {
    game.mgoumsg->Hancyan_Tensu = points;
    game.D_JUNI = placing;
    game.HancyanOwari = 1;
    game.ontimer_syusi_kakunin_click();
    run(0.1);
  }
};

TEST(RankLadder, EachLevelsConditionAndPlacing) {
  const Win riichi = humanWin({{G::YAKU_REACH, 1}, {G::YAKU_TUMO, 1}});
  const Win riichiRon = humanWin({{G::YAKU_REACH, 1}});
  const Win tsumo = humanWin({{G::YAKU_TUMO, 1}, {G::YAKU_TANYAO, 1}});
  const Win dealIn{false, {{G::YAKU_PINFU, 1}}, 0, false, false, true};
  const Win computerTsumo{false, {{G::YAKU_TUMO, 1}}, 0, true, false, false};
  const Win dealerWin{true, {{G::YAKU_TANYAO, 1}}, 0, false, true, false};
  const std::array<int, 5> even{0, 25000, 25000, 25000, 25000};
  struct Case {
    const char* name;
    int level;
    std::vector<Win> wins;
    std::array<int, 5> points;
    int placing;
    bool promoted;
  };
  const std::vector<Case> cases = {
      {"0 any win, last", 0, {humanWin({{G::YAKU_HAKU, 1}})}, even, 4, true},
      {"0 no win", 0, {}, even, 1, false},
      {"1 second", 1, {}, even, 2, true},
      {"1 third", 1, {}, even, 3, false},
      {"2 riichi, second", 2, {riichiRon}, even, 2, true},
      {"2 double riichi", 2, {humanWin({{G::YAKU_DOUBLE_REACH, 2}})}, even, 1, true},
      {"2 riichi, third", 2, {riichiRon}, even, 3, false},
      {"2 other yaku", 2, {humanWin({{G::YAKU_PINFU, 1}})}, even, 1, false},
      {"3 pinfu", 3, {humanWin({{G::YAKU_PINFU, 1}})}, even, 2, true},
      {"4 a wind", 4, {humanWin({{G::YAKU_DOUBLE_NAN, 2}})}, even, 2, true},
      {"4 a dragon", 4, {humanWin({{G::YAKU_TYUN, 1}})}, even, 2, true},
      {"5 half flush", 5, {humanWin({{G::YAKU_HONITU, 3}})}, even, 2, true},
      {"6 mangan", 6, {humanWin({{G::YAKU_TANYAO, 1}}, 1)}, even, 2, true},
      {"6 below mangan", 6, {humanWin({{G::YAKU_TANYAO, 1}})}, even, 1, false},
      {"7 riichi and tsumo in two hands", 7, {riichiRon, tsumo}, even, 2, true},
      {"7 riichi tsumo in one hand", 7, {riichi}, even, 2, true},
      {"7 riichi alone", 7, {riichiRon}, even, 1, false},
      {"7 tsumo alone", 7, {tsumo}, even, 1, false},
      {"8 seven pairs", 8, {humanWin({{G::YAKU_TITOITU, 2}})}, even, 2, true},
      {"9 no deal-in", 9, {computerTsumo}, even, 1, true},
      {"9 a deal-in", 9, {dealIn}, even, 1, false},
      {"9 no deal-in, second", 9, {}, even, 2, false},
      {"10 all pungs", 10, {humanWin({{G::YAKU_TOITOI, 2}})}, even, 1, true},
      {"10 all pungs, second", 10, {humanWin({{G::YAKU_TOITOI, 2}})}, even, 2, false},
      {"11 straight", 11, {humanWin({{G::YAKU_IKKITUUKAN, 2}})}, even, 1, true},
      {"12 three dora", 12, {humanWin({{G::YAKU_TANYAO, 1}, {G::YAKU_DORA, 3}})}, even, 1, true},
      {"12 two dora", 12, {humanWin({{G::YAKU_TANYAO, 1}, {G::YAKU_DORA, 2}})}, even, 1, false},
      {"13 two dealer wins", 13, {dealerWin, dealerWin}, even, 1, true},
      {"13 one dealer win", 13, {dealerWin, humanWin({{G::YAKU_TANYAO, 1}})}, even, 1, false},
      {"14 haneman", 14, {humanWin({{G::YAKU_TANYAO, 1}}, 2)}, even, 1, true},
      {"14 mangan", 14, {humanWin({{G::YAKU_TANYAO, 1}}, 1)}, even, 1, false},
      {"15 a seat below zero", 15, {}, {0, 51000, 25000, 24100, -100}, 1, true},
      {"15 nobody below zero", 15, {}, {0, 40000, 30000, 30000, 0}, 1, false},
      {"16 two deal-ins", 16, {dealIn, dealIn}, even, 1, true},
      {"16 one deal-in", 16, {dealIn}, even, 1, false},
      {"17 10000 above seat 3", 17, {}, {0, 40000, 20000, 30000, 10000}, 1, true},
      {"17 9900 above seat 3", 17, {}, {0, 39900, 20100, 30000, 10000}, 1, false},
      {"18 34000, last", 18, {}, {0, 34000, 36000, 35000, -5000}, 4, true},
      {"18 37000", 18, {}, {0, 37000, 30000, 20000, 13000}, 2, true},
      {"18 33999, first", 18, {}, {0, 33999, 33001, 23000, 10000}, 1, false},
      {"18 37001, first", 18, {}, {0, 37001, 30000, 20000, 12999}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RankWorld w;
    w.startAttempt(c.level);
    EXPECT_EQ(w.game.clear_juni, c.level == 0 || c.level == 18 ? 4 : (c.level < 9 ? 2 : 1));
    for (const Win& win : c.wins) w.show(win);
    w.endMatch(c.points, c.placing);
    const int expected = c.level + (c.promoted ? 1 : 0);
    EXPECT_EQ(w.game.levelkun, expected);
    EXPECT_EQ(w.game.jyoken_clear == 2, c.promoted);
    // Saved before the ranking shows, so quitting then keeps it.
    EXPECT_EQ(w.saved("rule24"), expected);
    EXPECT_EQ(w.game.SCREEN_PROCESS, w.game.SCREEN_JYUNI_PRE);
  }
}

class RankModeTest : public ::testing::Test, public RankWorld {};

TEST_F(RankModeTest, TheConditionsWindowDuringAMatchKeepsTheProgress) {
  startAttempt(0);
  show(humanWin({{G::YAKU_HAKU, 1}}));
  EXPECT_EQ(game.jyoken_clear, 2);
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  game.jyoken_hyouji();
  game.Click_button_jyoken_kakunin(0);
  EXPECT_EQ(game.jyoken_clear, 2);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);
  // A new attempt starts from nothing.
  startAttempt(0);
  EXPECT_EQ(game.jyoken_clear, 0);
}

TEST_F(RankModeTest, WelcomeStartAtTheBottomOrPickALevel) {
  game.jyoken_first = game.rule[RULE_CONDITION_FIRST] = 1;
  game.DANKYUISEN_KAISI();
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YOUKOSO);
  game.Click_button_sinki(1);  // choose the level
  EXPECT_EQ(saved("rule25"), 0);
  game.Click_button_hikyun(7);
  EXPECT_EQ(saved("rule24"), 7);
  game.Click_button_kakunin_hikyun_complete();
  run(0.2);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JYOUKEN);
  EXPECT_EQ(game.clear_juni, 2);
  // The welcome is passed once: the next visit goes straight to the conditions.
  game.SCREEN_PROCESS = game.SCREEN_TITLE;
  game.DANKYUISEN_KAISI();
  run(0.2);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JYOUKEN);

  RankWorld other;
  other.game.levelkun = 12;
  other.game.jyoken_first = 1;
  other.game.DANKYUISEN_KAISI();
  other.game.Click_button_sinki(0);  // start at the bottom
  other.run(0.2);
  EXPECT_EQ(other.saved("rule24"), 0);
  EXPECT_EQ(other.saved("rule25"), 0);
  EXPECT_EQ(other.game.SCREEN_PROCESS, other.game.SCREEN_JYOUKEN);
}

TEST_F(RankModeTest, LevelNineteenLeadsToTheEndingAndTheResetStartsAgain) {
  // Promoted from 9 dan: the promotion screen's close goes to the ending.
  startAttempt(18);
  endMatch({0, 35000, 30000, 20000, 15000}, 1);
  EXPECT_EQ(game.levelkun, 19);
  game.Click_button_syoukaku_tojiru(0);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_SYOUKAKU_ENDING);
  EXPECT_EQ(game.timer_taikyoku_kaisi_expansion_flag, 9);
  // Picking level 19 goes straight to the ending too.
  RankWorld picker;
  picker.game.jyoken_first = 1;
  picker.game.DANKYUISEN_KAISI();
  picker.game.Click_button_sinki(1);
  picker.game.Click_button_hikyun(19);
  picker.game.Click_button_kakunin_hikyun_complete();
  EXPECT_EQ(picker.game.SCREEN_PROCESS, picker.game.SCREEN_SYOUKAKU_ENDING);
  // The rank reset on the top-rank screen saves level 0.
  game.Click_button_decide(16);
  EXPECT_EQ(game.levelkun, 0);
  EXPECT_EQ(saved("rule24"), 0);
}

TEST_F(RankModeTest, AFailedAttemptOffersTheUnlockAfterItsNotice) {
  startAttempt(1);
  endMatch(std::array<int, 5>{0, 25000, 25000, 25000, 25000}, 4);
  EXPECT_EQ(game.levelkun, 1);
  game.gold_count = 1;
  game.SCREEN_PROCESS = game.SCREEN_FAIL;  // the failure notice (kind 13)
  game.Click_button_kakunin_dialog();
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_REWARD);
  EXPECT_TRUE(noticeShown(8));
}

}  // namespace
}  // namespace mahjong::testing
