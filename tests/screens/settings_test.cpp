// The settings pages as a table: every option of every row, what it writes and commits, and
// what cancel, the pause menu and the decide button leave alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "screens/settings_pages.h"
#include "screens_fixture.h"
#include "state/table_model.h"

namespace mahjong::testing {
namespace {

struct OptionCase {
  const char* title;   // the title button that opens the page
  const char* button;  // the option button
  // Index into both game.rule and game.k_rule, and the number in the store's key: entry 26 is
  // saved as "rule26".
  int entry;
  int stored;
};

// Every option button of the three pages and the value its column stores.
const OptionCase kOptions[] = {
    {"title_button6", "rconfig100_button3", 7, 1},  {"title_button6", "rconfig100_button4", 7, 2},
    {"title_button6", "rconfig100_button5", 7, 3},  {"title_button6", "rconfig100_button7", 7, 0},
    {"title_button6", "rconfig8_button2", 8, 1},    {"title_button6", "rconfig8_button3", 8, 0},
    {"title_button6", "rconfig9_button2", 9, 0},    {"title_button6", "rconfig9_button3", 9, 1},
    {"title_button6", "rconfig10_button3", 10, 0},  {"title_button6", "rconfig10_button4", 10, 1},
    {"title_button6", "rconfig10_button5", 10, 2},  {"title_button6", "rconfig101_button2", 26, 0},
    {"title_button6", "rconfig101_button3", 26, 1}, {"title_button7", "rconfig0_button2", 0, 0},
    {"title_button7", "rconfig0_button3", 0, 1},    {"title_button7", "rconfig1_button2", 1, 1},
    {"title_button7", "rconfig1_button3", 1, 0},    {"title_button7", "rconfig2_button2", 2, 1},
    {"title_button7", "rconfig2_button3", 2, 0},    {"title_button7", "rconfig3_button2", 3, 1},
    {"title_button7", "rconfig3_button3", 3, 0},    {"title_button5", "rconfig5_button5", 5, 0},
    {"title_button5", "rconfig5_button7", 5, 2},    {"title_button5", "rconfig5_button9", 5, 4},
    {"title_button5", "rconfig6_button2", 6, 1},    {"title_button5", "rconfig6_button3", 6, 0},
};

class SettingsTest : public ScreensFixture {
 protected:
  // The title must be up before each test, because the settings pages are opened by clicking its
  // buttons.
  void SetUp() override { game.TITLEN(); }
};

TEST_F(SettingsTest, EachOptionWritesItsEntryAndDecideCommitsIt) {
  for (const OptionCase& c : kOptions) {
    SCOPED_TRACE(c.button);
    // Start from a value the option changes, so the write is seen.
    const auto e = static_cast<std::size_t>(c.entry);
    // An option that stores 0 starts from 1, and one that stores 1, 2, 3 or 4 starts from 0, so
    // the two values always differ.
    game.rule[e] = c.stored == 0 ? 1 : 0;
    ASSERT_TRUE(click(c.title));
    ASSERT_TRUE(click(c.button));
    // The tap reaches only the working copy k_rule; rule keeps the starting value until decide.
    EXPECT_EQ(game.k_rule[e], c.stored);
    EXPECT_EQ(game.rule[e], c.stored == 0 ? 1 : 0) << "only decide writes the setting";
    // Counted just before decide, so the check below proves that one commit makes exactly one
    // save, however many entries the page has.
    const int saves = store().saves();
    ASSERT_TRUE(click("button_decide"));
    EXPECT_EQ(game.rule[e], c.stored);
    EXPECT_EQ(store().saved().at("rule" + std::to_string(c.entry)), c.stored);
    EXPECT_EQ(store().saves(), saves + 1);
    // Decide has to lead back to the title, or the next case could not click its title button.
    EXPECT_EQ(game.SCREEN_OVER, game.SCREEN_NORMAL);
    EXPECT_TRUE(visible("title_button1"));
    EXPECT_FALSE(visible("r_back"));
  }
}

TEST_F(SettingsTest, CancelRestoresAfterSeveralTaps) {
  // A copy of the whole array, so a change to an entry outside the page would be noticed as well.
  const auto before = game.rule;
  const int saves = store().saves();
  ASSERT_TRUE(click("title_button6"));
  for (const char* b : {"rconfig100_button7", "rconfig8_button3", "rconfig9_button3",
                        "rconfig10_button5", "rconfig101_button3"}) {
    ASSERT_TRUE(click(b)) << b;
  }
  ASSERT_TRUE(click("button_torikesi"));
  EXPECT_EQ(game.rule, before);
  EXPECT_EQ(store().saves(), saves);
  EXPECT_TRUE(visible("title_button8"));
  // The next page starts from the saved settings, not the cancelled edits.
  ASSERT_TRUE(click("title_button6"));
  // The cancelled tap on rconfig100_button7 had put 0 in this entry; opening the page again must
  // load the working copy afresh from rule.
  EXPECT_EQ(game.k_rule[RULE_MUSIC], before[7]);
}

TEST_F(SettingsTest, DecideWritesBackOnlyThePageEntries) {
  ASSERT_TRUE(click("title_button7"));
  ASSERT_TRUE(click("rconfig0_button2"));
  // Gold, unlocked characters and the rank level change while the page is open.
  game.rule[RULE_UNLOCKED] = 12;
  // These values go into rule after the page took its working copy. If decide copied all of k_rule
  // back, it would overwrite them with the older ones.
  game.rule[RULE_GOLD] = 7;
  game.rule[RULE_RANK] = 4;
  game.rule[RULE_SPEED] = 0;
  // The changes above were made in memory only, so this snapshot still holds the old values, and a
  // save of the whole array would show up as extra changed keys.
  const auto saved = store().values();
  ASSERT_TRUE(click("button_decide"));
  EXPECT_EQ(game.rule[RULE_LENGTH], 0);
  EXPECT_EQ(game.rule[RULE_UNLOCKED], 12);
  EXPECT_EQ(game.rule[RULE_GOLD], 7);
  EXPECT_EQ(game.rule[RULE_RANK], 4);
  EXPECT_EQ(game.rule[RULE_SPEED], 0);
  for (const auto& [key, value] : store().values()) {
    const auto old = saved.find(key);
    // Keys with the same value as before are skipped; what remains was added or changed by decide
    // and must belong to the four rows of this page.
    if (old != saved.end() && old->second == value) continue;
    EXPECT_TRUE(key == "rule0" || key == "rule1" || key == "rule2" || key == "rule3") << key;
  }
  EXPECT_EQ(store().saved().at("rule0"), 0);
}

TEST_F(SettingsTest, HighlightsFollowTheWorkingCopy) {
  ASSERT_TRUE(click("title_button6"));
  // Music track 1: its highlight shown, the button under it hidden.
  EXPECT_TRUE(visible("rconfig100_button0"));
  EXPECT_FALSE(visible("rconfig100_button3"));
  EXPECT_TRUE(visible("rconfig100_button7"));
  ASSERT_TRUE(click("rconfig100_button7"));
  EXPECT_TRUE(visible("rconfig100_button6"));
  // The highlight and the button of a column swap places: the old choice gets its button back as
  // the new one loses its own.
  EXPECT_FALSE(visible("rconfig100_button0"));
  EXPECT_FALSE(visible("rconfig100_button7"));
  EXPECT_TRUE(visible("rconfig100_button3"));
  // Columns count from 0, so the fourth one lies at -222 + 403.5 = 181.5.
  EXPECT_EQ(where("rconfig100_button6").x, -222.0f + 134.5f * 3);
  // Speed 2 in the third column of the 175-unit rows, row 3.
  ASSERT_TRUE(click("rconfig10_button5"));
  EXPECT_TRUE(visible("rconfig10_button2"));
  EXPECT_FALSE(visible("rconfig10_button1"));
  // Here x is -200 + 350 = 150 and y is 237 - 360 = -123; the row's rconfig7 object has its own
  // base height and lies at 270 - 360 = -90.
  EXPECT_EQ(where("rconfig10_button2").x, -200.0f + 175.0f * 2);
  EXPECT_EQ(where("rconfig10_button2").y, 237.0f - 120.0f * 3);
  EXPECT_EQ(where("rconfig7").y, 270.0f - 120.0f * 3);
}

TEST_F(SettingsTest, WhilePausedOnlyTheEnvironmentPageChanges) {
  // The match state is set by hand instead of playing a deal. The pause button's image must then
  // be enabled, since click() refuses a disabled one.
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  game.SUB_MODE = GameController::D_JONG;
  show("right_button1");
  ASSERT_TRUE(click("right_button1"));
  ASSERT_TRUE(click("button_config1"));
  EXPECT_TRUE(visible("button_config_tojiru"));
  EXPECT_FALSE(visible("button_decide"));
  EXPECT_EQ(find("rconfig0_button2")->image()->color.r, game.kuron);
  // The greyed option still accepts the click, so the test has to look at the working copy to see
  // that nothing was chosen.
  ASSERT_TRUE(click("rconfig0_button2"));
  EXPECT_EQ(game.k_rule[RULE_LENGTH], game.rule[RULE_LENGTH]);
  // One click closes both the page and the pause, and must return to the table without bringing up
  // the title's buttons.
  ASSERT_TRUE(click("button_config_tojiru"));
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_TRUE(visible("right_button1"));
  EXPECT_FALSE(visible("title_button1"));

  // The second round opens the environment page, which keeps its decide button during a pause: the
  // setting is committed and the match goes on.
  ASSERT_TRUE(click("right_button1"));
  ASSERT_TRUE(click("button_config0"));
  ASSERT_TRUE(click("rconfig10_button5"));
  ASSERT_TRUE(click("button_decide"));
  EXPECT_EQ(game.rule[RULE_SPEED], 2);
  EXPECT_EQ(store().saved().at("rule10"), 2);
  EXPECT_FALSE(game.cyudan_flag);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_JONG);
  EXPECT_FALSE(visible("title_button1"));
}

TEST_F(SettingsTest, TileColourRedrawsMeldsOnlyDuringAMatch) {
  auto make = [this](const char* name, const char* texture) {
    platform::GameObject& o = engine.scene.create(name);
    o.addRenderer().materials = {
        std::make_shared<platform::Material>(platform::Material{texture, texture, {}})};
    return &o;
  };
  // Slot 0 is left null because tiles and their copies are counted from 1; the checks below read
  // pai[1][1].
  game.pai[1] = {nullptr, make("pai", "yellow")};
  game.pai_blue[1] = {nullptr, make("pai_blue", "blue")};
  game.pai_yellow[1] = {nullptr, make("pai_yellow", "yellow")};
  // The last match left two melds and an in-use flag.
  game.furokazu[0] = 2;
  // The flag serves as a marker: a redraw of the melds clears it, so 1 afterwards means that none
  // took place and 0 means that one did.
  game.JyanTaku->furo_tehai_u[3][1] = 1;

  ASSERT_TRUE(click("title_button6"));
  ASSERT_TRUE(click("rconfig101_button3"));
  ASSERT_TRUE(click("button_decide"));
  // The tile takes on the blue material at once even on the title; only the melds are left alone
  // there.
  EXPECT_EQ(game.pai[1][1]->renderer()->materials[0]->texture, "blue");
  EXPECT_EQ(game.JyanTaku->furo_tehai_u[3][1], 1) << "the title redrew the last match's melds";

  // During a match the melds are redrawn in the new colour.
  game.SUB_MODE = GameController::D_JONG;
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  show("paise_dorahyouji12");  // the dora column's backs are on show (blue)
  show("right_button1");
  ASSERT_TRUE(click("right_button1"));
  ASSERT_TRUE(click("button_config0"));
  ASSERT_TRUE(click("rconfig101_button2"));
  ASSERT_TRUE(click("button_decide"));
  EXPECT_EQ(game.pai[1][1]->renderer()->materials[0]->texture, "yellow");
  EXPECT_EQ(game.JyanTaku->furo_tehai_u[3][1], 0);
  // Going from blue to yellow also swaps the dora column's backs: object 12 is hidden and object 5
  // appears in its place.
  EXPECT_FALSE(visible("paise_dorahyouji12"));
  EXPECT_TRUE(visible("paise_dorahyouji5"));
  // 0.53 * 92 is 48.76 a step, so four steps down from 181 give -14.04; the float comparison
  // allows for rounding.
  EXPECT_FLOAT_EQ(where("paise_dorahyouji5").y, 181.0f - 0.53f * 92.0f * 4);
}

TEST_F(SettingsTest, RowsCoverEveryEntryTheScreensSave) {
  std::vector<int> entries;
  for (auto page : {screens::Page::Environment, screens::Page::Rules, screens::Page::Difficulty}) {
    for (const auto& row : screens::settingsRows(game, page)) {
      entries.push_back(row.entry);
      // Values, buttons and highlights are matched by column, so a row with lists of unequal
      // length would leave a column incomplete.
      EXPECT_EQ(row.values.size(), row.buttons.size());
      EXPECT_EQ(row.values.size(), row.highlights.size());
    }
  }
  // Sorting makes the order of pages and rows irrelevant, while an entry that is missing or listed
  // twice still fails the comparison. Entry 4 belongs to none of the pages.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 26}));
}

}  // namespace
}  // namespace mahjong::testing
