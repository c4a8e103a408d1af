// The game's own rules and yaku pages: every picture they show exists among the generated
// sprites, they link to each other, and the yaku page names every yaku the scoring awards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "state/game_controller.h"

namespace mahjong::testing {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(MAHJONG_BINARY_DIR) / "assets";

std::string readPage(const std::string& page) {
  std::ifstream in(kAssets / page);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PagesTest, EveryPictureExistsAndThePagesLinkToEachOther) {
  for (const char* page : {GameController::kRulesPage, GameController::kYakuPage}) {
    SCOPED_TRACE(page);
    const std::string html = readPage(page);
    ASSERT_FALSE(html.empty());
    EXPECT_NE(html.find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(html.find("href=\"rules.html\""), std::string::npos);
    EXPECT_NE(html.find("href=\"yaku.html\""), std::string::npos);
    const std::regex image("<img src=\"([^\"]+)\"");
    int images = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), image);
         it != std::sregex_iterator(); ++it) {
      const std::filesystem::path picture = (kAssets / "pages" / (*it)[1].str()).lexically_normal();
      EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
      ++images;
    }
    EXPECT_GT(images, 10);
    EXPECT_EQ(html.find("http"), std::string::npos) << "the pages need no network";
  }
}

TEST(PagesTest, YakuPageNamesEveryYakuTheScoringAwards) {
  const std::string html = readPage(GameController::kYakuPage);
  // The names the result screen shows, by yaku id (the wind and dragon yaku as one family).
  const char* names[] = {
      "立直",         "ダブル立直",   "一発",     "役牌",           "平和",     "断幺九",
      "一盃口",       "三色同順",     "一気通貫", "対々和",         "七対子",   "混全帯幺九",
      "純全帯幺九",   "二盃口",       "混一色",   "清一色",         "海底摸月", "河底撈魚",
      "槍槓",         "嶺上開花",     "三色同刻", "三暗刻",         "三槓子",   "小三元",
      "混老頭",       "大三元",       "国士無双", "国士無双十三面", "四暗刻",   "四暗刻単騎",
      "大四喜",       "小四喜",       "字一色",   "緑一色",         "清老頭",   "九蓮宝燈",
      "四槓子",       "天和",         "地和",     "人和",           "流し満貫", "ドラ",
      "純正九蓮宝燈", "門前清自摸和", "赤ドラ",   "裏ドラ",         "数え役満", "ダブル役満"};
  for (const char* name : names) {
    EXPECT_NE(html.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace mahjong::testing
