// What draws over what on the booted scene: the canvas draws its objects in the order of a walk
// of the roots and their children, so a later object covers an earlier one.

#include <gtest/gtest.h>

#include <map>

#include "state/table_model.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using platform::GameObject;

// Each object's place in the drawing walk.
std::map<const GameObject*, int> drawOrder(const platform::Scene& scene) {
  std::map<const GameObject*, int> order;
  int next = 0;
  auto walk = [&](auto& self, const GameObject& o) -> void {
    order[&o] = next++;
    for (const GameObject* child : o.children()) self(self, *child);
  };
  for (std::size_t i = 0; i < scene.size(); ++i) {
    if (scene.at(i).parent() == nullptr) walk(walk, scene.at(i));
  }
  return order;
}

TEST_F(BootFixture, RevealedDoraIndicatorsDrawOverTheirFaceDownSlots) {
  for (int design : {0, 1}) {
    SCOPED_TRACE(design);
    game.rule[RULE_TILE_DESIGN] = design;
    const auto& slots = design != 0 ? game.paise_dorahyouji1 : game.paise_dorahyouji;
    game.YMDORA(0);
    game.pM_Kind[1] = 15;  // the first indicator, a red five
    game.pM_Aka[1] = 1;
    game.pM_Kind[3] = 33;  // the first kan's indicator
    game.pM_Kind[5] = 33;  // the second kan's, the same tile: its second copy
    game.YMDORA(1);
    game.YMDORA(2);
    game.YMDORA(3);
    const auto order = drawOrder(engine.scene);
    for (const GameObject* shown :
         {game.dorahyouji_pai[20][1], game.dorahyouji_pai[33][1], game.dorahyouji_pai[33][2]}) {
      for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_GT(order.at(shown), order.at(slots[slot])) << shown->name() << " slot " << slot;
      }
    }
  }
}

TEST_F(BootFixture, StickIconsAndCountersDrawOverTheSidePanelFrame) {
  game.JyanTaku->Situation_Honba = 3;
  game.JyanTaku->Situation_Reachbou = 12;
  game.YMDORA(-1);
  const auto order = drawOrder(engine.scene);
  for (const GameObject* shown : {game.tenbou[0], game.tenbou[1], game.tenbou_n[2][3],
                                  game.tenbou_n[3][1], game.tenbou_n[4][2]}) {
    EXPECT_GT(order.at(shown), order.at(game.leftwaku)) << shown->name();
    EXPECT_GT(order.at(shown), order.at(game.leftwaku_in)) << shown->name();
  }
}

}  // namespace
}  // namespace mahjong::testing
