// The action panel never outlives its offers: the game's automatic play lets the drawn tile go
// as a tap would, taking the buttons its draw laid out, and every new hand and every result
// screen comes up with no action button shown or touchable.

#include <initializer_list>
#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using Names = std::vector<std::string>;

struct DrawnOffer {
  const char* what;
  std::initializer_list<int> hand;
  int drawn;
  const char* button;
};

// The dealer's first draw, as the automatic play meets it.
const DrawnOffer kDrawnOffers[] = {
    // Three 7p in hand and the fourth drawn.
    {"Kan", {1, 4, 7, 17, 17, 17, 23, 26, 29, 31, 32, 33, 34}, 17, "button_ten4"},
    // 123m 456p 789s 56m 99p and the west wind: riichi on discarding the west wind.
    {"Riichi", {1, 2, 3, 5, 6, 14, 15, 16, 19, 19, 27, 28, 29}, 33, "button_ten1"},
    // The same hand completed by 4m on the deal.
    {"SelfDrawWin", {1, 2, 3, 5, 6, 14, 15, 16, 19, 19, 27, 28, 29}, 4, "button_ten5"},
};

class AutomaticDiscard : public InputTest, public ::testing::WithParamInterface<DrawnOffer> {};

TEST_P(AutomaticDiscard, TakesTheButtonsItsDrawLaidOut) {
  const DrawnOffer& offer = GetParam();
  game.JIDOKUN = 1;  // seat 1 played by the game's automatic play
  game.jidou = 1;
  start(offer.hand, offer.drawn);
  ASSERT_TRUE(driver.isOffered(offer.button)) << "laid out with the draw";
  ASSERT_TRUE(driver.advanceUntil([&] { return !driver.ownDiscards().empty(); }, 5.0));
  EXPECT_EQ(driver.ownDiscards()[0].xm, 14) << "the drawn tile went";
  EXPECT_EQ(driver.offered(), Names{});
  EXPECT_FALSE(driver.click(offer.button));
  // Through the computer seats' turns up to the human's next draw nothing comes back.
  bool shownMeanwhile = false;
  ASSERT_TRUE(driver.advanceUntil([&] {
    if (game.Tm == 1 || game.SCREEN_PROCESS != game.SCREEN_JONG) return true;
    shownMeanwhile = shownMeanwhile || !driver.offered().empty();
    return false;
  }));
  EXPECT_FALSE(shownMeanwhile);
}

INSTANTIATE_TEST_SUITE_P(Offers, AutomaticDiscard, ::testing::ValuesIn(kDrawnOffers),
                         [](const auto& info) { return std::string(info.param.what); });

// The OK a screen waits on (a result screen's, a notice's, the advertisement offer's
// decline), as the automatic mode presses them; nullptr when none shows.
platform::GameObject* waitingOk(const GameController& g) {
  for (platform::GameObject* ok : {g.button_kakunin_dialog, g.button_ok, g.button_kakunin,
                                   g.button_minai, g.button_kakunin_hikyun_complete}) {
    if (ok != nullptr && ok->activeInHierarchy() && ok->image() != nullptr &&
        ok->image()->enabled) {
      return ok;
    }
  }
  return nullptr;
}

// A match as the desktop game's automatic mode plays it: the authored scene booted into the
// automatic free match, seat 1 by the game's automatic play, every OK pressed through its
// touch component. A button shows only while seat 1's turn is open; no result screen, notice
// or deal ever comes up with one.
TEST(AutomaticMatch, ButtonsShowOnlyWhileTheTurnIsOpen) {
  BootSettings settings;
  settings.tocyu = 1;
  BootedGame booted(settings);
  GameController& g = booted.game;
  ASSERT_TRUE(booted.boot.ok());
  g.JIDOKUN = 1;
  g.jidou = 1;
  g.rule[RULE_SOUND] = 0;
  booted.engine.frame.setCallback([&g](float) { g.Update(); });
  Seat1Driver seat1(booted.engine, g);

  constexpr int kHands = 40;
  int turnsWithButtons = 0, resultScreens = 0, deals = 0;
  bool shown = false, dealing = false;
  const double end = booted.engine.routines.now() + 3000.0;
  // Forty hands, over several matches' ends and into the next automatic matches.
  while (booted.engine.routines.now() < end && deals <= kHands) {
    const Names offered = seat1.offered();
    if (platform::GameObject* ok = waitingOk(g)) {
      ++resultScreens;
      ASSERT_EQ(offered, Names{}) << "screen " << g.SCREEN_PROCESS;
      ASSERT_EQ(seat1.centreText(), 0) << "screen " << g.SCREEN_PROCESS;
      ASSERT_TRUE(seat1.tapObject(*ok)) << ok->name();
      continue;
    }
    if (g.timer_haipai_on && !dealing) {
      ++deals;
      ASSERT_EQ(offered, Names{}) << "deal " << deals;
    }
    dealing = g.timer_haipai_on;
    if (!offered.empty() && !shown) ++turnsWithButtons;
    shown = !offered.empty();
    ASSERT_TRUE(!shown || (g.Nyuryoku == 1 && g.Tm == 1))
        << offered.front() << " shown at " << booted.engine.routines.now()
        << " s with no turn open";
    booted.engine.step(1.0f / 60.0f);
  }
  ASSERT_GT(deals, kHands);
  EXPECT_GE(resultScreens, kHands) << "each hand's result screens";
  EXPECT_GE(turnsWithButtons, 1) << "the automatic play met an offer";
}

}  // namespace
}  // namespace mahjong::testing
