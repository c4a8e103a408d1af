// What draws over what on the booted scene: the side panel's pictures over its frame, the records
// page's buttons over its background. (The result screens over their backdrops are checked in
// the booted match.)

#include <gtest/gtest.h>

#include "results/results_fixture.h"
#include "state/table_model.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using platform::GameObject;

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

TEST_F(BootFixture, TheRecordsPageButtonsAndCoverDrawOverTheirBackground) {
  game.RECORD_KIND = false;  // the three-player set: the fourth-place line is covered
  game.RECORD_HYOUJI_ROUTINE(1, 1);
  game.RECORD_HYOUJI_ROUTINE(3, 0);
  game.RECORD_HYOUJI_ROUTINE(1, 0);
  const auto order = drawOrder(engine.scene);
  for (const GameObject* o : {game.button_kakunin, game.record_object[0], game.record_option[1]}) {
    EXPECT_TRUE(isShown(o)) << o->name();
    EXPECT_GT(order.at(o), order.at(game.record_back)) << o->name();
  }
  EXPECT_GT(order.at(game.button_syoukyo), order.at(game.record_back));
  EXPECT_TRUE(isShown(game.record_object[3]));
  EXPECT_GT(order.at(game.record_object[3]), order.at(game.record_object[0]));
}

}  // namespace
}  // namespace mahjong::testing
