// What the yaku and points screen, the score panel and the ranking show for a given result,
// read from the scene.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "results/results_fixture.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong::testing {
namespace {

using G = GameController;

// Checks the drawing code alone: a test writes a finished result into the message and table model,
// calls one drawing method, then reads the scene back. No hand is played, so the figures need not
// agree with each other, only with what is shown.
class ResultScreens : public GameFixture {
 protected:
  JyanTakuScript& m = *game.JyanTaku;
  // Also called by hand inside the case loops, where it must leave no trace of the case before.
  // The defaults describe a win (kind 1) by seat 1; a test for another outcome overrides them
  // afterwards.
  void SetUp() override {
    buildResultScene(engine.scene, game);
    game.hito = 4;
    game.GAME_JOIN = true;
    game.GAME_MODE = G::MODE_JIYUTAIKYOKU;
    // Character numbers differ from seat numbers, so a plate looked up by seat would be noticed:
    // seat 2 plays character 6 and its plate is compname[6].
    for (int s = 1; s <= 4; ++s) game.CharDataSetting[s].charno = s + 4;
    game.goumsg->KYOKU_Kind[0] = 1;
    game.goumsg->KYOKU_Jyansi[0] = 1;
  }
  // Fills result slot 1. Yaku lines count from 1 in the model, so lines[0] lands at index 1.
  // Entries past Kyoku_YakuMax keep their old values, and Kyoku_Syuusi_Houraten[1][0] holds the
  // win's value while indexes 1 to 4 are the seats' changes.
  void result(int limit, int fu, int han, std::vector<std::pair<int, int>> lines, int points) {
    m.Kyoku_Mangan[1] = limit;
    m.Kyoku_Fu[1] = fu;
    m.Kyoku_Fan[1] = han;
    m.Kyoku_YakuMax[1] = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      m.Kyoku_Yaku_Name[1][i + 1] = lines[i].first;
      m.Kyoku_Yaku_Number[1][i + 1] = lines[i].second;
    }
    m.Kyoku_Syuusi_Houraten[1][0] = points;
  }
  std::string fuShown() { return shownDigits(game.dfu_n); }
  std::string hanShown() { return shownDigits(game.dfan_n); }
  std::string pointsShown() { return shownDigits(game.dtensu_n); }
  // The han of yaku line i as shown (tens and units images of that line).
  std::string lineHan(int i) {
    // The tens row goes first so the digits read left to right: a line worth 13 gives "13", and
    // one with no tens image showing gives just its unit.
    std::vector<std::vector<platform::GameObject*>> rows{game.fan_n_tens[i], game.fan_n[i]};
    return shownDigits(rows);
  }
};

TEST_F(ResultScreens, YakuScreenByKindOfWin) {
  struct Case {
    const char* name;
    int limit, fu, han;
    std::vector<std::pair<int, int>> lines;
    int points;
    std::string fu_, han_, points_;
    int banner;  // mangan_hyouji index shown, -1 none
    float bannerY;
  };
  // A limit above 0 shows the banner one below it (1 gives 0, 7 gives 6), and limit 0 shows none.
  // Fu goes up to the next ten, 32 to 40, but the 25 of seven pairs stays. Limits 5 and 6 leave fu
  // and han blank, while 7 keeps both. The two yakuman banners also sit lower, at -69 instead of
  // 10.
  const std::vector<Case> cases = {
      {"mangan tsumo",
       1,
       40,
       5,
       {{G::YAKU_REACH, 1}, {G::YAKU_TUMO, 1}, {G::YAKU_DORA, 3}},
       8000,
       "40",
       "5",
       "8000",
       0,
       10},
      {"seven pairs", 0, 25, 2, {{G::YAKU_TITOITU, 2}}, 1600, "25", "2", "1600", -1, 0},
      {"110 fu",
       0,
       110,
       2,
       {{G::YAKU_TANYAO, 1}, {G::YAKU_DORA, 1}},
       7100,
       "110",
       "2",
       "7100",
       -1,
       0},
      {"32 fu rounds up", 0, 32, 1, {{G::YAKU_PINFU, 1}}, 1300, "40", "1", "1300", -1, 0},
      {"yakuman", 5, 0, 0, {{G::YAKU_4ANKO, 13}}, 32000, "", "", "32000", 4, -69},
      {"double yakuman", 6, 0, 0, {{G::YAKU_4ANKO_TANKI, 26}}, 64000, "", "", "64000", 5, -69},
      {"counted yakuman",
       7,
       40,
       13,
       {{G::YAKU_TINITU, 6}, {G::YAKU_DORA, 7}},
       32000,
       "40",
       "13",
       "32000",
       6,
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultScreens::SetUp();  // fresh objects shown nowhere
    result(c.limit, c.fu, c.han, c.lines, c.points);
    game.SCREEN_PROCESS = game.SCREEN_YAKU;
    game.KYOKU_HYOUJI();
    EXPECT_EQ(fuShown(), c.fu_);
    EXPECT_EQ(hanShown(), c.han_);
    EXPECT_EQ(pointsShown(), c.points_);
    // Going through all seven banners also catches a second one left showing beside the right one.
    for (int b = 0; b <= 6; ++b) {
      EXPECT_EQ(isShown(game.mangan_hyouji[b]), b == c.banner) << b;
    }
    if (c.banner >= 0) {
      EXPECT_EQ(game.mangan_hyouji[c.banner]->image()->rect.y, c.bannerY);
    }
    // Yakuman lines carry names only.
    EXPECT_EQ(isShown(game.dfan[1]), c.limit != 5 && c.limit != 6);
    EXPECT_TRUE(isShown(game.yaku[c.lines[0].first]));
    EXPECT_TRUE(isShown(game.button_ok));
  }
}

TEST_F(ResultScreens, EveryLineOfALongResultHasItsOwnHanDigits) {
  // 19 lines, the last three worth 10, 11 and 13 han.
  std::vector<std::pair<int, int>> lines;
  for (int i = 1; i <= 16; ++i) lines.push_back({i, 1});
  lines.push_back({G::YAKU_TINITU, 10});
  lines.push_back({G::YAKU_HONITU, 11});
  lines.push_back({G::YAKU_DORA, 13});
  // The total han is given separately from the lines, which add up to 16 + 10 + 11 + 13 = 50. The
  // screen has to print the 40 it was handed, not a sum of its own.
  result(7, 30, 40, lines, 32000);
  game.SCREEN_PROCESS = game.SCREEN_YAKU;
  game.KYOKU_HYOUJI();
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(lineHan(i), "1") << i;
  EXPECT_EQ(lineHan(17), "10");
  EXPECT_EQ(lineHan(18), "11");
  EXPECT_EQ(lineHan(19), "13");
  // Eleven needs the digit 1 twice on one line, which works only because tens and units have
  // separate images, here 38 apart.
  EXPECT_EQ(game.fan_n_tens[18][1]->image()->rect.x, -8.0f);
  EXPECT_EQ(game.fan_n[18][1]->image()->rect.x, 30.0f);
  // Each line on its own row.
  EXPECT_EQ(game.fan_n[19][3]->image()->rect.y, 90.0f - 18 * 39.0f - 1.0f);
  EXPECT_EQ(hanShown(), "40");
  EXPECT_EQ(game.dfu_n[3][0]->image()->rect.x, 318.0f - 36.0f);
}

TEST_F(ResultScreens, YakuLinesCloseUpAsTheListGrows) {
  // Up to eight lines hang from the banner's row; longer lists start from fixed rows.
  constexpr int kBanner = 10;
  struct Case {
    int lines;
    float top, pitch;
  };
  // The cases sit on both sides of each change in spacing. With the banner at 10, eight lines
  // start at 69 and end at 69 - 7 * 54 = -309; nine start at 83 and end at 83 - 8 * 52 = -333.
  // From twelve lines on the pitch stays 39, so 19 lines run down to -612.
  for (const Case& c : {Case{1, kBanner + 59, 62}, Case{6, kBanner + 59, 62},
                        Case{7, kBanner + 59, 61}, Case{8, kBanner + 59, 54}, Case{9, 83, 52},
                        Case{10, 86, 46}, Case{11, 90, 41}, Case{12, 90, 39}, Case{19, 90, 39}}) {
    SCOPED_TRACE(c.lines);
    ResultScreens::SetUp();
    // Lists of up to eight lines take their top from this value, so it is fixed before drawing;
    // limit 0 brings no banner of its own.
    game.yaku_banner_y = kBanner;
    std::vector<std::pair<int, int>> lines;
    for (int i = 1; i <= c.lines; ++i) lines.push_back({i, 1});
    result(0, 30, c.lines, lines, 1000);
    game.SCREEN_PROCESS = game.SCREEN_YAKU;
    game.KYOKU_HYOUJI();
    EXPECT_EQ(game.yaku[1]->image()->rect.y, c.top);
    EXPECT_EQ(game.yaku[c.lines]->image()->rect.y,
              c.top - static_cast<float>(c.lines - 1) * c.pitch);
  }
}

TEST_F(ResultScreens, NagashiManganShowsNoHandAndOneLine) {
  game.goumsg->KYOKU_Kind[0] = 9;
  game.goumsg->KYOKU_Jyansi[0] = 2;
  result(0, 0, 0, {{G::YAKU_NAGASI_MANGAN, 4}}, 8000);
  // Puts a tile in the winning hand on purpose: without it, the check that no hand is drawn would
  // pass on an empty hand.
  m.Kyoku_Houra_Pai_Kind[1][1] = 3;
  game.SCREEN_PROCESS = game.SCREEN_YAKU;
  game.KYOKU_HYOUJI();
  EXPECT_FALSE(isShown(game.kyoku_tehai[3][1]));
  EXPECT_FALSE(isShown(game.kyoku_tumoho[0]) || isShown(game.kyoku_tumoho[1]));
  EXPECT_EQ(lineHan(1), "4");
  EXPECT_EQ(fuShown(), "");
  EXPECT_EQ(pointsShown(), "8000");
  EXPECT_TRUE(isShown(game.compname[6]));  // the opponent's own plate
}

TEST_F(ResultScreens, ScorePanelRowsColoursAndBadges) {
  for (int s = 1; s <= 4; ++s) {
    m.Kyoku_Syuusi_Mototen[1][s] = 25000;
    m.Kyoku_Syuusi_Tensu[1][s] = 25000;
  }
  m.Kyoku_Syuusi_Houraten[1][1] = 0;
  m.Kyoku_Syuusi_Kensyou[1][2] = 300;
  m.Kyoku_Syuusi_Houraten[1][3] = -8000;
  // Not 25000 - 8000 = 17000: the panel shows the stored total as it is, and a negative one tests
  // the minus sign.
  m.Kyoku_Syuusi_Tensu[1][3] = -1200;
  m.Kyoku_Syuusi_Tensu[1][2] = 33300;
  // Makes seat 1 the first dealer, which decides the tie while all four seats still stand at
  // 25000.
  game.KAIKYOKU_OY = 1;
  // Stage 0 shows the changes beside the points from before the hand, so seat 3 still reads 25000.
  // Stage 1 below puts in the new totals and ranks the badges again.
  game.SYUSI_HYOUJI(0);
  EXPECT_EQ(shownDigits(game.zougen1), "0");
  EXPECT_EQ(game.zougen1[5][0]->image()->color, (platform::Color{0.9f, 0.9f, 0.9f, 1}));
  EXPECT_EQ(shownDigits(game.kensyou2), "+300");
  EXPECT_EQ(game.kensyou2[3][10]->image()->color, (platform::Color{0.95f, 0.95f, 0, 1}));
  EXPECT_EQ(shownDigits(game.zougen3), "-8000");
  // The first index is the place and the second the digit: in -8000 the units are at place 5, so
  // the 8 is at place 2. Losses are red, a zero change grey.
  EXPECT_EQ(game.zougen3[2][8]->image()->color, (platform::Color{0.95f, 0, 0, 1}));
  EXPECT_EQ(shownDigits(game.tensu3), "25000");
  // Equal points: the seat first in turn order from the first dealer gets the better badge.
  EXPECT_EQ(game.kyoku_juni_cg[0]->image()->rect.x, -70.0f - 55.0f);
  game.SYUSI_HYOUJI(1);
  EXPECT_EQ(shownDigits(game.tensu3), "-1200");
  EXPECT_EQ(shownDigits(game.tensu2), "33300");
  // Stage 1 does more than draw: afterwards TOKUU, the match's running points, holds the new
  // total.
  EXPECT_EQ(game.TOKUU[3], -1200);
  EXPECT_EQ(game.kyoku_juni_cg[0]->image()->rect.x, 297.0f - 55.0f);  // seat 2 now leads
  EXPECT_EQ(game.kyoku_juni_cg[3]->image()->rect.y, 216.0f + 47.0f);  // seat 3 last
  EXPECT_TRUE(isShown(game.button_ok));
  // Put aside and brought back: everything again with the points after the hand.
  game.Click_kyoku_taku_button(0);
  EXPECT_EQ(shownDigits(game.tensu2), "");
  game.Click_kyoku_taku_button(1);
  EXPECT_EQ(shownDigits(game.tensu2), "33300");
  EXPECT_EQ(shownDigits(game.kensyou2), "+300");
}

TEST_F(ResultScreens, RankingRowsWithUmaAndBackdrop) {
  // Indexed by seat, with index 0 unused. Seats 2 and 3 swap places, so a mix-up of seat and place
  // shows.
  const int place[5] = {0, 1, 3, 2, 4};
  const int points[5] = {0, 41000, 18000, 30000, -9000};
  const int uma[5] = {0, 20, -10, 10, -20};
  for (int s = 1; s <= 4; ++s) {
    game.goumsg->Hancyan_Juni[s] = place[s];
    game.goumsg->Hancyan_Tensu[s] = points[s];
    game.goumsg->Hancyan_Uma[s] = uma[s];
  }
  game.JUNI_HYOUJI(0);
  EXPECT_EQ(shownDigits(game.uma1), "+20");
  // Index 10 is the plus sign. A positive uma is light grey here, unlike the yellow +300 on the
  // score panel.
  EXPECT_EQ(game.uma1[4][10]->image()->color, (platform::Color{0.9f, 0.9f, 0.9f, 1}));
  EXPECT_EQ(shownDigits(game.uma2), "-10");
  EXPECT_EQ(shownDigits(game.tokuten4), "-9000");
  EXPECT_EQ(game.tokuten4[3][9]->image()->color, (platform::Color{0.95f, 0, 0, 1}));
  EXPECT_EQ(game.tokuten4[3][9]->image()->rect.y, -259.0f);
  EXPECT_TRUE(isShown(game.yaku_back_yusyou));  // the human won a free match
  EXPECT_TRUE(isShown(game.oukan));
  EXPECT_EQ(game.juni_frame_yusyou->image()->rect.y, 215.0f);
  // The result was written only to the message, so this shows that drawing the ranking also copies
  // it into the table model, seat by seat.
  EXPECT_EQ(game.JyanTaku->Hancyan_Juni[2], 3);
}

}  // namespace
}  // namespace mahjong::testing
