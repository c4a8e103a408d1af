// The statistics sets in the store, the win bookkeeping that feeds them, and the records
// screen's texts.

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <string>

#include "platform/headless/headless.h"
#include "results/results_fixture.h"
#include "results/results_internal.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong::testing {
namespace {

using G = GameController;

// Follows the statistics counters from the store into game.option and game.ykun, through the
// updates of a win and a match end, back into the store and out to the records screen. Getstrage
// loads and checks one set, results::recordWin changes the counters in memory, and OPTION_ROUTINE
// adds a finished match and saves the arrays. Tests that edit the store must call Getstrage again
// before the arrays show the edit. SetUp builds the result scene because text() reads score_object
// from it.
class Statistics : public GameFixture {
 protected:
  platform::Store& store = engine.store();
  JyanTakuScript& m = *game.JyanTaku;
  void SetUp() override { buildResultScene(engine.scene, game); }
  std::string text(int k) { return game.score_object[k]->text()->text; }
};

TEST_F(Statistics, KeySetsByTableSizeAndEraseKeepsTheOther) {
  game.Getstrage(true);
  // Getstrage also creates the keys of the set it loads: option20 is absent until the three-player
  // set is loaded below.
  EXPECT_TRUE(store.has("option0") && store.has("option19") && store.has("ykun49"));
  EXPECT_FALSE(store.has("option20") || store.has("ykun61"));
  game.Getstrage(false);
  EXPECT_TRUE(store.has("option20") && store.has("option39") && store.has("ykun61") &&
              store.has("ykun109"));
  store.set("option0", 7);
  store.set("option20", 5);
  store.set("ykun70", 2);
  // RECORD_KIND picks the set that RECORD_ZERO erases; false is the three-player one, so option0
  // must keep its 7.
  game.RECORD_KIND = false;
  game.RECORD_ZERO();
  EXPECT_EQ(store.get("option20"), 0);
  EXPECT_EQ(store.get("ykun70"), 0);
  EXPECT_EQ(store.get("option0"), 7);
}

TEST_F(Statistics, ImpossibleSavedValuesFallBackToZeroAndAreLogged) {
  game.Getstrage(true);
  store.set("option0", 10);       // matches
  store.set("option1", 4);        // firsts: fine
  store.set("option12", 50);      // hands
  store.set("option5", 80);       // more wins than hands
  store.set("option6", -3);       // negative deal-ins
  store.set("option14", -20000);  // a sum of final points may be negative
  store.set("ykun3", -1);
  // This second load is the one that reads the edited values and checks them against each other,
  // such as 80 wins against 50 hands.
  game.Getstrage(true);
  EXPECT_EQ(game.option[1], 4);
  EXPECT_EQ(game.option[5], 0);
  EXPECT_EQ(game.option[6], 0);
  EXPECT_EQ(game.option[14], -20000);
  EXPECT_EQ(game.ykun[3], 0);
  // The fallback is written back to the store, not just held in memory.
  EXPECT_EQ(store.get("option5"), 0);
  // One line for each rejected value: option5, option6 and ykun3.
  EXPECT_EQ(engine.log.lines().size(), 3u);
}

TEST_F(Statistics, MatchEndRecordsOnlyRecordedModes) {
  game.Getstrage(true);
  m.Hancyan_Juni[1] = 2;
  m.Hancyan_Tensu[1] = 31000;
  m.Hancyan_UMtensu[1] = 11;
  // Set in memory only; it reaches the store when a recorded match end saves the arrays.
  game.ykun[4] = 1;
  struct Case {
    int mode, openHands;
    bool recorded;
  };
  // Open hands keep a free match out of the records but make no difference to MODE_DANKYUISEN,
  // which is recorded here with them on.
  for (const Case c : {Case{G::MODE_JIYUTAIKYOKU, 0, true}, Case{G::MODE_JIYUTAIKYOKU, 1, false},
                       Case{G::MODE_DANKYUISEN, 1, true}, Case{G::MODE_SASIUMASEN, 0, false}}) {
    // The counts build up over the cases, so each case is judged by its difference.
    const int before = store.get("option0");
    game.GAME_MODE = c.mode;
    game.rule[RULE_SHOW_HANDS] = c.openHands;
    game.OPTION_ROUTINE();
    EXPECT_EQ(store.get("option0") - before, c.recorded ? 1 : 0) << c.mode << " " << c.openHands;
  }
  // Two of the four cases count: two second places and 2 x 31000 = 62000. The yaku count stays 1
  // because a match end saves it without adding to it.
  EXPECT_EQ(store.get("option2"), 2);
  EXPECT_EQ(store.get("option14"), 62000);
  EXPECT_EQ(store.get("ykun4"), 1);
}

TEST_F(Statistics, BookkeepingOnlyForRealWinsAndNoDealInForNagashi) {
  game.GAME_MODE = G::MODE_DANKYUISEN;
  m.Kyoku_YakuMax[1] = 2;
  m.Kyoku_Yaku_Name[1][1] = G::YAKU_REACH;
  m.Kyoku_Yaku_Name[1][2] = G::YAKU_DORA;
  m.Kyoku_Yaku_Number[1][2] = 3;
  game.levelkun = 12;
  struct Case {
    int code, winner;
    bool counted;
  };
  for (const Case c : {Case{10, 0, false}, Case{1, 0, true}}) {
    game.goumsg->KYOKU_Kind[0] = c.code;
    game.Kcoro1 = c.winner;
    // Cleared for each case, so a count left by one cannot pass for the next one's.
    game.option[17] = game.ykun[1] = game.jyoken_clear = 0;
    results::recordWin(game, 0);
    EXPECT_EQ(game.ykun[1], c.counted ? 1 : 0) << c.code;
    EXPECT_EQ(game.option[17], c.counted ? 3 : 0) << c.code;
    EXPECT_EQ(game.jyoken_clear, c.counted ? 1 : 0) << c.code;
  }
  // An opponent's wins with the human as the last discarder: a ron is a deal-in, a nagashi
  // mangan is not.
  game.levelkun = 9;
  game.HOUJYU = 1;
  game.Kcoro1 = 2;
  // The win is not marked as self-drawn, so this flag cannot be what keeps the nagashi mangan from
  // counting as a deal-in.
  m.Kyoku_Tumo[1] = 0;
  game.goumsg->KYOKU_Kind[0] = 9;
  m.Kyoku_YakuMax[1] = 1;
  m.Kyoku_Yaku_Name[1][1] = G::YAKU_NAGASI_MANGAN;
  results::recordWin(game, 0);
  EXPECT_EQ(game.HOUJYUSITA, 0);
  game.goumsg->KYOKU_Kind[0] = 1;
  m.Kyoku_Yaku_Name[1][1] = G::YAKU_TANYAO;
  results::recordWin(game, 0);
  EXPECT_EQ(game.HOUJYUSITA, 1);
}

// Counts at the end of int's range stay there, are saved so, and the next start loads them
// unchanged: none wraps negative and none is reset by the load check.
TEST_F(Statistics, CountsNearTheLimitSaturateAndLoadUnchanged) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  game.Getstrage(true);
  store.set("option0", kMax - 1);      // matches
  store.set("option1", 5);             // firsts
  // 5 + (kMax - 6) equals the kMax - 1 matches, so the set is consistent at first. After three
  // more second places the placings total kMax + 2 while matches stop at kMax, and the load check
  // has to accept that.
  store.set("option2", kMax - 6);      // seconds: the placings then add up past the matches
  store.set("option13", kMin + 5);     // a sum of final points, negative
  store.set("option14", kMax - 1000);  // a sum of final scores
  store.set("option12", kMax);         // hands
  store.set("option5", kMax);          // wins
  store.set("option17", kMax - 1);     // dora
  store.set("ykun1", kMax);
  game.Getstrage(true);
  for (const auto& l : engine.log.lines()) ADD_FAILURE() << l;
  game.GAME_MODE = G::MODE_JIYUTAIKYOKU;
  m.Hancyan_Juni[1] = 2;
  m.Hancyan_Tensu[1] = 31000;
  m.Hancyan_UMtensu[1] = -11;
  // The first match end brings option0 to kMax and the second must leave it there.
  for (int n = 0; n < 2; ++n) game.OPTION_ROUTINE();

  m.Kyoku_YakuMax[1] = 2;
  m.Kyoku_Yaku_Name[1][1] = G::YAKU_REACH;
  m.Kyoku_Yaku_Name[1][2] = G::YAKU_DORA;
  m.Kyoku_Yaku_Number[1][2] = 3;
  game.goumsg->KYOKU_Kind[0] = 1;
  game.Kcoro1 = 0;
  results::recordWin(game, 0);
  // A third second place; this call also saves the counters that recordWin changed.
  game.OPTION_ROUTINE();

  for (const char* key : {"option0", "option14", "option12", "option5", "option17", "ykun1"}) {
    EXPECT_EQ(store.get(key), kMax) << key;
  }
  // kMin + 5 - 11 would fall below the range, so the sum stops at kMin.
  EXPECT_EQ(store.get("option13"), kMin);
  EXPECT_EQ(store.get("option1"), 5);
  EXPECT_EQ(store.get("option2"), kMax - 3);
  game.Getstrage(true);
  EXPECT_EQ(game.option[0], kMax);
  EXPECT_EQ(game.option[1], 5);
  EXPECT_EQ(game.option[2], kMax - 3);
  EXPECT_EQ(game.option[13], kMin);
  EXPECT_EQ(game.ykun[1], kMax);
  for (const auto& l : engine.log.lines()) ADD_FAILURE() << l;
}

// A locale that writes 1.234,5 for 1234.5.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The single byte 3 asks for groups of three digits, repeated to the left.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(Statistics, RecordsTextsWithZeroDivisorsAndAnyLocale) {
  // The locale owns the new facet and deletes it. The setting is global to the process, so the
  // saved locale must be put back before the test ends.
  const std::locale saved = std::locale::global(std::locale(std::locale(), new CommaDecimal));
  game.RECORD_KIND = false;
  // No match or hand has been counted yet, so every rate and average here would divide by zero.
  game.RECORD_HYOUJI_ROUTINE(1, 1);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_SCORE1);
  for (int k : {10, 12, 22}) EXPECT_EQ(text(k), "0.0") << k;
  for (int k : {5, 6, 7}) EXPECT_EQ(text(k), "0.0%") << k;  // the placings' rates
  for (int k : {1, 9, 11, 14, 15}) EXPECT_EQ(text(k), "0") << k;
  EXPECT_FALSE(isShown(game.score_object[4]));  // no fourth place at three players
  EXPECT_TRUE(isShown(game.record_object[3]));
  game.option[0] = 3;
  game.option[1] = 2;
  game.option[3] = 1;
  game.option[12] = 3000;
  game.option[5] = 1234;
  game.option[7] = 9999;
  game.RECORD_SCORE_HYOUJI(1);
  // Two firsts and one third in 3 matches: 2/3 is 66.7%, 1/3 is 33.3%, and the average place is (2
  // x 1 + 1 x 3) / 3 = 1.7. The win rate is 1234 / 3000 = 41.1, and 9999 / 1234 = 8.1 is shown as
  // the whole number 8.
  EXPECT_EQ(text(5), "66.7%");
  EXPECT_EQ(text(7), "33.3%");
  EXPECT_EQ(text(10), "1.7");
  EXPECT_EQ(text(12), "41.1");
  EXPECT_EQ(text(14), "8");
  EXPECT_EQ(results::formatN1(123456.78), "123,456.8");
  // A negative value that rounds to zero must lose its minus sign.
  EXPECT_EQ(results::formatN1(-0.04), "0.0");
  std::locale::global(saved);
  game.ykun[35] = 4;
  game.Click_record_option(3);
  EXPECT_EQ(text(1), "4");
  EXPECT_TRUE(isShown(game.button_syoukyo));
  EXPECT_TRUE(isShown(game.record_option[6]));
}

}  // namespace
}  // namespace mahjong::testing
