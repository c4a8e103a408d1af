// The saved settings read at start: defaults written for missing keys, stored values taken when
// the game can use them, and out-of-range values replaced by the default, written back and
// logged.

#include <gtest/gtest.h>

#include "startup/saved_settings.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

constexpr int kRuleDefaults[28] = {1, 1, 1,  1, 0, 2, 0, 1, 1, 0, 1, 1, 1, 1,
                                   1, 0, 10, 9, 3, 0, 0, 0, 0, 1, 0, 1, 0, 0};

BootedGame bootWith(std::map<std::string, int> saved) {
  BootSettings s;
  s.saved = std::move(saved);
  return BootedGame(s);
}

TEST(SavedSettings, AnEmptyStoreGetsEveryDefaultAndKeepsThem) {
  BootedGame b;
  const GameController& g = b.game;
  EXPECT_EQ(g.mycharno, 1);
  for (int d = 0; d < 28; ++d) {
    EXPECT_EQ(g.rule[d], kRuleDefaults[d]) << d;
    EXPECT_EQ(g.k_rule[d], kRuleDefaults[d]) << d;
  }
  EXPECT_EQ(g.charget, 9);
  EXPECT_EQ(g.goldn, 3);
  EXPECT_EQ(g.levelkun, 0);
  EXPECT_EQ(g.jyoken_first, 1);
  EXPECT_EQ(g.GOUKEIPOINT, 0);
  EXPECT_EQ(g.ukind, 3);
  EXPECT_EQ(g.record_cyui0, 0);
  EXPECT_EQ(g.record_cyui1, 0);
  EXPECT_EQ(g.homebar_kind, 0);
  // What a restart reads: every key, saved.
  const auto& saved = b.engine.memoryStore().saved();
  EXPECT_EQ(saved.at("mycharno1"), 1);
  for (int d = 0; d < 28; ++d) EXPECT_EQ(saved.at("rule" + std::to_string(d)), kRuleDefaults[d]);
  EXPECT_EQ(saved.at("GOUKEIPOINT"), 0);
  EXPECT_EQ(saved.at("ukind"), 3);
  EXPECT_EQ(saved.at("record_cyui0"), 0);
  EXPECT_EQ(saved.at("record_cyui1"), 0);

  // Saved twice by the reading itself: the character at once, the rest at the end.
  BootSettings before;
  before.finalBranch = false;
  BootedGame bound(before);
  EXPECT_EQ(bound.engine.memoryStore().saves(), 2);
}

TEST(SavedSettings, APartialStoreKeepsItsValuesAndFillsTheRest) {
  BootedGame b = bootWith({{"rule17", 20},
                           {"rule18", 0},
                           {"rule25", 0},
                           {"ukind", 0},
                           {"rule27", 1},
                           {"rule22", 3},
                           {"mycharno1", 12},
                           {"GOUKEIPOINT", -300}});
  const GameController& g = b.game;
  EXPECT_EQ(g.charget, 20);
  EXPECT_EQ(g.goldn, 0);
  EXPECT_EQ(g.jyoken_first, 0);
  EXPECT_EQ(g.ukind, 0);
  EXPECT_EQ(g.mycharno, 12);
  EXPECT_EQ(g.GOUKEIPOINT, -300);
  // The saved home-bar layout is the one the game starts with.
  EXPECT_EQ(g.homebar_kind, 1);
  EXPECT_EQ(g.rule[RULE_STRENGTH], 2);
  // The series starts are a count: the third start is still known after a restart.
  EXPECT_EQ(g.rule[RULE_SERIES_STARTS], 3);
  EXPECT_EQ(b.engine.memoryStore().saved().at("rule17"), 20);
  EXPECT_EQ(b.engine.memoryStore().saved().at("rule5"), 2);
  EXPECT_TRUE(b.boot.ok());
}

// One value out of range per key: the default is taken, written back and logged.
TEST(SavedSettings, AnOutOfRangeValueTakesItsDefault) {
  struct Case {
    std::string key;
    int stored;
    int fallback;
  };
  std::vector<Case> cases = {
      {"mycharno1", 0, 1}, {"mycharno1", 37, 1}, {"ukind", 5, 3}, {"ukind", -1, 3}};
  const int tooBig[28] = {2, 2,  2,  2,  2,  5, 2,   4,   2,  2, 3,  2, 2, 2,
                          2, -1, -1, 37, -1, 2, 100, 100, -1, 2, 20, 2, 2, 2};
  for (int d = 0; d < 28; ++d) {
    cases.push_back({"rule" + std::to_string(d), tooBig[d], kRuleDefaults[d]});
  }
  cases.push_back({"rule17", 0, 9});
  cases.push_back({"rule24", -1, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
    BootedGame b = bootWith({{c.key, c.stored}});
    EXPECT_TRUE(b.boot.ok());
    EXPECT_EQ(b.engine.memoryStore().saved().at(c.key), c.fallback);
    const auto& log = b.engine.log.lines();
    const std::string line = "saved setting \"" + c.key + "\" = " + std::to_string(c.stored) +
                             " is out of range; using " + std::to_string(c.fallback);
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end());
    const GameController& g = b.game;
    if (c.key == "mycharno1") {
      EXPECT_EQ(g.mycharno, c.fallback);
    }
    if (c.key == "ukind") {
      EXPECT_EQ(g.ukind, c.fallback);
    }
    if (c.key.rfind("rule", 0) == 0) {
      const int d = std::stoi(c.key.substr(4));
      EXPECT_EQ(g.rule[d], c.fallback);
      EXPECT_EQ(g.k_rule[d], c.fallback);
    }
  }
}

// Every range holds its default, so a default is never itself refused.
TEST(SavedSettings, EveryDefaultIsInItsRange) {
  for (std::size_t d = 0; d < startup::kRuleSettings.size(); ++d) {
    const auto& r = startup::kRuleSettings[d];
    EXPECT_TRUE(r.contains(r.fallback)) << d;
    EXPECT_EQ(r.fallback, kRuleDefaults[d]) << d;
  }
  EXPECT_TRUE(startup::kCharacterSetting.contains(startup::kCharacterSetting.fallback));
  EXPECT_TRUE(startup::kViewSetting.contains(startup::kViewSetting.fallback));
}

}  // namespace
}  // namespace mahjong::testing
