// The action panel's layout from the offers, and the centre texts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace mahjong::testing {
namespace {

// Checks which action buttons appear, and where, for given offers, and that one centre banner
// shows at a time, by setting game fields directly on a built input scene with no hand dealt. Each
// layout check writes flags into NakiKind, hides the old buttons with button_disable, runs
// Tentou_routine, then reads the result back from the scene's button images and the Tentou slots.
// The hiding step matters because the enabled images are what the checks read, so a button left on
// from an earlier layout would count as shown.
class PanelTest : public GameFixture {
 protected:
  void SetUp() override { buildInputScene(engine.scene, game); }

  // Shown buttons by name, with their positions.
  std::map<std::string, platform::Vec2> shown() const {
    // Every button from 0 to 8 must exist in the scene, since the result of find is used without a
    // null check.
    std::map<std::string, platform::Vec2> out;
    for (int b = 0; b <= 8; ++b) {
      const std::string name = "button_ten" + std::to_string(b);
      const platform::GameObject* o = engine.scene.find(name);
      if (o->image()->enabled) out[name] = {o->image()->rect.x, o->image()->rect.y};
    }
    return out;
  }
  std::vector<int> slots() const {
    std::vector<int> kinds;
    for (const auto& t : game.Tentou) {
      if (t.kind != 0) kinds.push_back(t.kind);
    }
    return kinds;
  }
  void offer(std::initializer_list<int> entries) {
    // Clearing all ten entries first keeps one case's offers from leaking into the next.
    for (int a = 0; a <= 9; ++a) game.JyanTaku->NakiKind[a] = 0;
    for (int a : entries) game.JyanTaku->NakiKind[a] = 1;
  }
};

TEST_F(PanelTest, OffersAreLaidOutInTheirRow) {
  using P = std::map<std::string, platform::Vec2>;
  struct Case {
    const char* what;
    std::initializer_list<int> offers;
    P buttons;
    // Nonzero Tentou kinds in slot order. They differ from the buttons: pass takes kind 8 with no
    // button shown, and riichi shows button_ten1 with no kind listed.
    std::vector<int> kinds;
  };
  const float y = -170.0f;  // no home bar, camera view 0
  // Offer numbers are NakiKind indices, not button numbers: 1 gives button_ten2, 2 gives
  // button_ten3, and both 5 and 8 give button_ten5.
  const Case cases[] = {
      {"chi, pass", {1, 7}, P{{"button_ten2", {-250, y}}}, {2, 8}},
      {"chi, pon, pass",
       {1, 2, 7},
       P{{"button_ten2", {-100, y}}, {"button_ten3", {-287, y}}},
       {2, 3, 8}},
      {"ron, chi, pon, pass",
       {5, 1, 2, 7},
       P{{"button_ten5", {0, y}}, {"button_ten2", {-287, y}}, {"button_ten3", {-474, y}}},
       {5, 2, 3, 8}},
      {"ron, pon, pass",
       {5, 2, 7},
       P{{"button_ten5", {0, y}}, {"button_ten3", {-437, y}}},
       {5, 3, 8}},
      {"own turn: riichi, kan, self-draw",
       {4, 3, 8},
       P{{"button_ten1", {240, y}}, {"button_ten4", {-250, y}}, {"button_ten5", {0, y}}},
       {4, 5}},
      {"pass alone", {7}, P{}, {8}},
  };
  game.ukind = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.button_disable();
    for (auto& t : game.Tentou) t.kind = 0;
    offer(c.offers);
    game.Tentou_routine();
    EXPECT_EQ(shown(), c.buttons);
    EXPECT_EQ(slots(), c.kinds);
    EXPECT_EQ(game.cancel_back->image()->enabled, game.JyanTaku->NakiKind[7] == 1);
  }
}

TEST_F(PanelTest, RowHeightRiseAndRiichiPrepared) {
  offer({1, 2, 5, 7});
  game.BUTTON_TEN_Y0_up = game.BUTTON_TEN_Y0 + 24;  // as the start-up sets them
  game.BUTTON_TEN_Y1_up = game.BUTTON_TEN_Y1 + 24;
  struct Row {
    int homebar, ukind;
    float y;
  };
  // Home bar and camera view 3 each add 24 to the base of -170, so both together give -122. The
  // last row leaves both at 0, which the checks below rely on.
  for (const Row& r : {Row{1, 3, -122}, Row{1, 0, -146}, Row{0, 3, -146}, Row{0, 0, -170}}) {
    game.homebar_kind = r.homebar;
    game.ukind = r.ukind;
    game.button_disable();
    game.Tentou_routine();
    EXPECT_FLOAT_EQ(shown()["button_ten2"].y, r.y);
  }
  // The call buttons rise over a long left-hand river when seat index 3 moved last.
  game.TEBAN_turn = 3;
  game.NPHO[4] = 19;
  game.button_disable();
  game.Tentou_routine();
  EXPECT_FLOAT_EQ(shown()["button_ten2"].y, -170.0f + 140.0f);
  EXPECT_FLOAT_EQ(shown()["button_ten5"].y, -170.0f) << "the win button never rises";

  // The offers set above still stand, yet button_ten0 must now be the only button.
  game.REACHPUSHED_COUNT = 1;
  game.button_disable();
  game.Tentou_routine();
  EXPECT_EQ(shown(), (std::map<std::string, platform::Vec2>{{"button_ten0", {240, -170}}}));

  // Hiding leaves the never-shown pass button and its plate alone.
  engine.scene.find("button_ten8")->image()->enabled = true;
  game.yohaku[8]->image()->enabled = true;
  game.button_disable();
  EXPECT_TRUE(engine.scene.find("button_ten8")->image()->enabled);
  EXPECT_TRUE(game.yohaku[8]->image()->enabled);
}

TEST_F(PanelTest, CentreTextShowsOneBannerAndHidesAll) {
  game.CENTER_TEXT(4);
  EXPECT_TRUE(game.chitext_back->image()->enabled);
  for (int t = 1; t <= 6; ++t) EXPECT_EQ(game.chitext[t]->image()->enabled, t == 4);
  EXPECT_FLOAT_EQ(game.chitext[4]->image()->rect.y, 220.0f);
  game.CENTER_TEXT_KESI();
  EXPECT_FALSE(game.chitext_back->image()->enabled);
  for (int t = 1; t <= 6; ++t) EXPECT_FALSE(game.chitext[t]->image()->enabled);
}

}  // namespace
}  // namespace mahjong::testing
