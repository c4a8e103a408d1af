// What draws over what on the booted scene: the side panel's pictures over its frame, the records
// page's buttons over its background. (The result screens over their backdrops are checked in
// the booted match.)

#include <gtest/gtest.h>

#include <array>
#include <span>

#include "platform/input.h"
#include "results/results_fixture.h"
#include "results/results_internal.h"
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

TEST_F(BootFixture, SettingsPagesDrawOverTheirBackgroundWithTheChoiceOnTop) {
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    game.Click_button_config(kind);
    const auto order = drawOrder(engine.scene);
    const int back = order.at(game.r_back);
    ASSERT_TRUE(isShown(game.r_back));
    int shown = 0;
    for (const GameObject* o : game.rconfig) {
      if (o == nullptr || !isShown(o)) continue;
      ++shown;
      EXPECT_GT(order.at(o), back) << o->name();
    }
    using Row = std::span<GameObject* const>;
    for (Row row : {Row(game.rconfig0_button), Row(game.rconfig1_button), Row(game.rconfig8_button),
                    Row(game.rconfig9_button), Row(game.rconfig5_button)}) {
      for (const GameObject* o : row) {
        if (o != nullptr && isShown(o)) {
          EXPECT_GT(order.at(o), back) << o->name();
        }
      }
    }
    EXPECT_GE(shown, 2);
    EXPECT_GT(order.at(game.button_decide), back);
    game.config_kesi();
  }
  // The environment page: the chosen music (column 0, entry 0) and its effects choice cover the
  // buttons beside them.
  game.Click_button_config(0);
  const auto order = drawOrder(engine.scene);
  using Row = std::span<GameObject* const>;
  for (Row row : {Row(game.rconfig100_button), Row(game.rconfig8_button)}) {
    const GameObject* chosen = nullptr;
    for (std::size_t h : {0u, 1u}) {
      if (isShown(row[h])) chosen = row[h];
    }
    ASSERT_NE(chosen, nullptr);
    for (const GameObject* o : row) {
      if (o != chosen && o != nullptr && isShown(o)) {
        EXPECT_GT(order.at(chosen), order.at(o)) << chosen->name() << " under " << o->name();
      }
    }
  }
}

TEST_F(BootFixture, OpponentPortraitsStandOnTheirSlotBacks) {
  game.title_kesite_memberhyouji();
  const auto order = drawOrder(engine.scene);
  for (int c = 1; c <= 18; ++c) {
    ASSERT_TRUE(isShown(game.model[c])) << c;
    EXPECT_GT(order.at(game.model[c]), order.at(game.model_back0[c])) << c;
  }
}

TEST_F(BootFixture, ANoticeOpensOverTheScreenItInterrupts) {
  // Over the title and its buttons (which the overlay draws after the canvas).
  game.OSIRASE(1);
  auto order = drawOrder(engine.scene);
  EXPECT_GT(order.at(game.osirase_back), order.at(game.title_button[1]));
  EXPECT_GT(order.at(game.osirase_moji[1]), order.at(game.osirase_back));
  EXPECT_GT(order.at(game.button_kakunin_dialog), order.at(game.osirase_back));
  game.osirase_kesi();
  // Over the records page and its values: the erase question.
  game.RECORD_HYOUJI_ROUTINE(3, 1);
  game.OSIRASE(5);
  order = drawOrder(engine.scene);
  for (const GameObject* under :
       {game.record_object[2], game.score_object[1], game.button_syoukyo, game.button_kakunin}) {
    EXPECT_GT(order.at(game.osirase_back), order.at(under)) << under->name();
  }
  EXPECT_GT(order.at(game.button_record_yes), order.at(game.osirase_back));
  EXPECT_GT(order.at(game.button_record_no), order.at(game.osirase_back));
  game.osirase_kesi();
  // The failed rank match: its text stays in the rank mode's panel, over the box.
  game.OSIRASE(13);
  order = drawOrder(engine.scene);
  EXPECT_GT(order.at(game.document_fail), order.at(game.osirase_back));
  EXPECT_GT(order.at(game.button_kakunin_dialog), order.at(game.osirase_back));
}

// A chi offered at the table during a match: its button is attached to the canvas, last.
GameObject* offerChi(platform::Scene& scene, GameController& game) {
  GameObject* chi = scene.find("button_ten2");
  if (chi == nullptr) return nullptr;
  chi->setParent(scene.find("Canvas"));
  chi->image()->enabled = true;
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  return chi;
}

// A call offered at the table (entry of the offer's kinds), through the action panel: its
// button, shown.
const GameObject* offerCall(platform::Scene& scene, GameController& game, int entry,
                            const char* button) {
  game.JyanTaku->NakiKind[static_cast<std::size_t>(entry)] = 1;
  game.Tentou_routine();
  const GameObject* shown = scene.find(button);
  EXPECT_TRUE(isShown(shown)) << button;
  return shown;
}

TEST_F(BootFixture, ThePauseMenuCoversTheActionButtonsOfferedBeforeAndWhileItIsOpen) {
  GameObject* chi = offerChi(engine.scene, game);
  ASSERT_NE(chi, nullptr);
  game.Click_right_button(1);
  ASSERT_TRUE(game.cyudan_flag);
  const auto order = drawOrder(engine.scene);
  EXPECT_GT(order.at(game.cyudan_back), order.at(chi));
  for (const GameObject* b : game.button_config) {
    if (b != nullptr && isShown(b)) {
      EXPECT_GT(order.at(b), order.at(game.cyudan_back)) << b->name();
    }
  }
  // A pon offered while the menu is open waits under it.
  const GameObject* pon = offerCall(engine.scene, game, 2, "button_ten3");
  const auto later = drawOrder(engine.scene);
  EXPECT_LT(later.at(pon), later.at(game.cyudan_back));
  // The environment page opened from the menu covers both, and so does a kan offered while the
  // page is open; the page's own buttons still take the touches at their places.
  game.Click_button_config(0);
  const GameObject* kan = offerCall(engine.scene, game, 3, "button_ten4");
  const auto page = drawOrder(engine.scene);
  for (const GameObject* offered : {static_cast<const GameObject*>(chi), pon, kan}) {
    EXPECT_LT(page.at(offered), page.at(game.r_back)) << offered->name();
    const platform::Rect area = platform::Input::area(*offered);
    EXPECT_NE(engine.input.hit({area.x, area.y}), offered) << offered->name();
  }
  for (const GameObject* b : {game.button_decide, game.button_torikesi, game.rconfig9_button[3]}) {
    ASSERT_TRUE(isShown(b)) << b->name();
    const platform::Rect area = platform::Input::area(*b);
    EXPECT_EQ(engine.input.hit({area.x, area.y}), b) << b->name();
  }
}

TEST_F(BootFixture, TheRankConditionsWindowCoversTheTableAndHoldsItsTextsAndButtons) {
  // Opened from the table during a match, over a chi offered there, and opened twice.
  const GameObject* chi = offerChi(engine.scene, game);
  ASSERT_NE(chi, nullptr);
  game.levelkun = 13;  // a level whose window offers the yaku list
  for (int opened = 1; opened <= 2; ++opened) {
    SCOPED_TRACE(opened);
    game.jyoken_hyouji();
    const auto order = drawOrder(engine.scene);
    EXPECT_GT(order.at(game.jyoken_frame), order.at(chi));
    for (const GameObject* o : {game.syoukakujyoken, game.genzai, game.jyoken[13], game.kyoun[13],
                                game.kyoun_dan, game.rule_yaku, game.button_jyoken_kakunin}) {
      ASSERT_TRUE(isShown(o)) << o->name();
      EXPECT_GT(order.at(o), order.at(game.jyoken_frame)) << o->name();
    }
    for (const GameObject* b : {game.rule_yaku, game.button_jyoken_kakunin}) {
      const platform::Rect area = platform::Input::area(*b);
      EXPECT_EQ(engine.input.hit({area.x, area.y}), b) << b->name();
    }
  }
  // A kan offered while the window is open waits under it: it neither covers the window nor
  // crowds the window's OK button, whose touch area keeps the least size.
  const GameObject* kan = offerCall(engine.scene, game, 3, "button_ten4");
  const auto order = drawOrder(engine.scene);
  EXPECT_LT(order.at(kan), order.at(game.jyoken_frame));
  const platform::Rect ok = engine.input.touchArea(*game.button_jyoken_kakunin);
  EXPECT_GE(ok.width, platform::Input::kMinimumTouch - 0.01f);
  EXPECT_GE(ok.height, platform::Input::kMinimumTouch - 0.01f);
  game.Click_button_jyoken_kakunin(0);
  const platform::Rect area = platform::Input::area(*kan);
  EXPECT_EQ(engine.input.hit({area.x, area.y}), kan);
}

TEST_F(BootFixture, TheTopRankEndingShowsItsAnnouncementOverFireworksAndNoTile) {
  game.SYOUKAKU_ENDING();
  game.timercount_yaku_back = 0.0f;  // the flash has faded
  game.ontimer_jansin_syoukaku_back();
  ASSERT_TRUE(game.firework_object->activeInHierarchy());
  // With the table, the centre box and its plate gone, no tile or other 3D object is left to
  // be seen: the tile pools that only lend their faces never draw.
  for (std::size_t i = 0; i < engine.scene.size(); ++i) {
    const GameObject& o = engine.scene.at(i);
    if (o.renderer() != nullptr && o.renderer()->enabled && o.activeInHierarchy()) {
      ADD_FAILURE() << o.name() << " draws in 3D";
    }
  }
  const auto order = drawOrder(engine.scene);
  EXPECT_GT(order.at(game.jyu.jansin2), order.at(game.firework_object));
}

TEST_F(BootFixture, TheRankWelcomeDrawsOverItsBackdrop) {
  game.youkoso_hyouji();
  const auto order = drawOrder(engine.scene);
  for (const GameObject* o :
       {game.document_youkoso0, game.document_youkoso1, game.document_youkoso2,
        game.button_sinki[0], game.button_sinki[1], game.tori1, game.decorate[0]}) {
    EXPECT_TRUE(isShown(o)) << o->name();
    EXPECT_GT(order.at(o), order.at(game.yaku_back)) << o->name();
  }
}

TEST_F(BootFixture, TheDrawnHandScreenDrawsOverItsPanel) {
  game.JyanTaku->Message_Ryukyoku = 2;
  game.ryukyoku_back->image()->enabled = true;
  game.timer_taikyoku_kaisi_expansion_flag = 4;
  game.timercount_ryukyoku_back = 1.0f;  // the fade is done
  game.ontimer_yaku_back();
  ASSERT_EQ(game.SCREEN_PROCESS, game.SCREEN_RYUKYOKU);
  const auto order = drawOrder(engine.scene);
  int kinds = 0;
  for (const GameObject* o : game.ryukyoku_n) {
    if (o == nullptr || !isShown(o)) continue;
    ++kinds;
    EXPECT_GT(order.at(o), order.at(game.ryukyoku_back)) << o->name();
  }
  EXPECT_EQ(kinds, 1);
  EXPECT_GT(order.at(game.ryukyoku_moji), order.at(game.ryukyoku_back));
  EXPECT_GT(order.at(game.button_ok), order.at(game.ryukyoku_back));
}

// The canvas box an image covers (its size scaled, placed by its pivot).
struct Box {
  float left, right, bottom, top;
};
Box boxOf(const GameObject* o) {
  const platform::Image& im = *o->image();
  const float w = im.rect.width * o->localScale.x, h = im.rect.height * o->localScale.y;
  const float left = im.rect.x - im.pivot.x * w, bottom = im.rect.y - im.pivot.y * h;
  return {left, left + w, bottom, bottom + h};
}
bool inside(float x, float y, const Box& b) {
  return x >= b.left && x <= b.right && y >= b.bottom && y <= b.top;
}

TEST_F(BootFixture, TheWebPageFrameCoversTheScreenItOpensOverWithItsCloseButtonOnTop) {
  const auto hitAt = [&](const GameObject* o) {
    const platform::Rect area = platform::Input::area(*o);
    return engine.input.hit({area.x, area.y});
  };
  // From the title's guide button: over the title's buttons.
  game.TITLEN();
  game.Click_button_decide(13);
  for (int b = 1; b <= 8; ++b) {
    EXPECT_NE(hitAt(game.title_button[b]), game.title_button[b]) << b;
  }
  EXPECT_EQ(hitAt(game.button_vertical_tojiru), game.button_vertical_tojiru);
  EXPECT_LE(boxOf(game.button_vertical_tojiru).right, 640.0f);
  game.Click_button_decide(5);
  EXPECT_EQ(hitAt(game.title_button[7]), game.title_button[7]);
  // From the yaku screen's list button: its close button over the screen's OK, which takes the
  // touch again once the page is closed.
  game.TITLE_KESI();
  game.yaku_back->image()->enabled = true;
  results::showAt(game.button_ok, game.ok_button_x, game.ok_button_y);
  results::showAt(game.rule_yaku, game.ok_button_x, game.ok_button_y + 217);
  game.Click_button_decide(14);
  EXPECT_EQ(hitAt(game.button_ok), game.button_vertical_tojiru);
  EXPECT_NE(hitAt(game.rule_yaku), game.rule_yaku);
  game.Click_button_decide(5);
  EXPECT_EQ(hitAt(game.button_ok), game.button_ok);
}

TEST_F(BootFixture, EveryNoticeKeepsItsButtonsInsideItsBoxBorder) {
  const GameObject* buttons[] = {
      game.button_kakunin_dialog, game.button_yes,       game.button_no,
      game.button_record_yes,     game.button_record_no, game.button_review_yes,
      game.button_review_no,      game.button_siteopen,  game.button_kousinsinai,
      game.button_miru,           game.button_minai,     game.button_kyun_syoukyo_yes,
      game.button_kyun_syoukyo_no};
  for (const int kind : {0, 1, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14}) {
    SCOPED_TRACE(kind);
    game.TITLEN();
    game.OSIRASE(kind);
    ASSERT_TRUE(isShown(game.osirase_back));
    const Box box = boxOf(game.osirase_back);
    const float border = 20.0f;
    int shown = 0;
    for (const GameObject* b : buttons) {
      if (!isShown(b)) continue;
      ++shown;
      const Box button = boxOf(b);
      EXPECT_GE(button.left, box.left + border) << b->name();
      EXPECT_LE(button.right, box.right - border) << b->name();
      EXPECT_GE(button.bottom, box.bottom + border) << b->name();
      EXPECT_LE(button.top, box.top - border) << b->name();
    }
    EXPECT_GE(shown, 1);
    game.osirase_kesi();
  }
}

TEST_F(BootFixture, ThePromotionDrawsOverTheRankingBackdropAndItsCloseButtonStaysOnScreen) {
  // The ranking of a rank match that earned the promotion, its backdrop shown.
  game.GAME_MODE = GameController::MODE_DANKYUISEN;
  game.jyoken_clear = 2;
  game.levelkun = 11;
  game.SCREEN_PROCESS = game.SCREEN_JYUNI;
  game.yaku_back->image()->enabled = true;
  game.Click_button_kakunin();
  ASSERT_EQ(game.SCREEN_PROCESS, game.SCREEN_SYOUKAKU_PRE);
  game.timercount_syoukaku = 1.0f;  // the fade is done
  game.ontimer_syoukaku_back();
  ASSERT_EQ(game.SCREEN_PROCESS, game.SCREEN_SYOUKAKU);
  const auto order = drawOrder(engine.scene);
  EXPECT_TRUE(isShown(game.yaku_back));
  EXPECT_GT(order.at(game.syoukaku_back), order.at(game.yaku_back));
  for (const GameObject* o :
       {game.syoukaku_moji_omedetou0, game.syoukaku_moji_omedetou1, game.kyun[11], game.dan}) {
    ASSERT_TRUE(isShown(o)) << o->name();
    EXPECT_GT(order.at(o), order.at(game.syoukaku_back)) << o->name();
  }
  const Box close = boxOf(game.button_syoukaku_tojiru);
  EXPECT_LE(close.right, 640.0f);
  EXPECT_GE(close.left, -640.0f);
}

TEST_F(BootFixture, ScorePanelFramesSitApartEachHoldingItsSeat) {
  game.hito = 4;
  for (int s = 1; s <= 4; ++s) {
    game.CharDataSetting[s].charno = s + 1;
    game.JyanTaku->Kyoku_Syuusi_Houraten[1][s] = s == 2 ? 8000 : -2000;
    game.JyanTaku->Kyoku_Syuusi_Mototen[1][s] = 25000;
  }
  game.SYUSI_HYOUJI(0);
  const ObjectRows<6>* points[5] = {nullptr, &game.tensu1, &game.tensu2, &game.tensu3,
                                    &game.tensu4};
  std::array<Box, 5> frames{};
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    ASSERT_TRUE(isShown(game.kyoku_frame_waku[s]));
    frames[s] = boxOf(game.kyoku_frame_waku[s]);
    EXPECT_GE(frames[s].left, -640.0f);
    EXPECT_LE(frames[s].right, 640.0f);
    EXPECT_LE(frames[s].top, 360.0f);
    const Box back = boxOf(game.kyoku_frame_back[s]);
    EXPECT_NEAR(back.left, frames[s].left, 8.0f);
    EXPECT_NEAR(back.top, frames[s].top, 8.0f);
    // The seat's points digits and its name plate's middle lie inside its frame.
    int digits = 0;
    for (const auto& place : *points[s]) {
      for (const GameObject* d : place) {
        if (!isShown(d)) continue;
        ++digits;
        EXPECT_TRUE(inside(d->image()->rect.x, d->image()->rect.y, frames[s])) << d->name();
      }
    }
    EXPECT_EQ(digits, 5);
    const GameObject* plate = game.compname[s == 1 ? 0 : s + 1];
    EXPECT_TRUE(inside(plate->image()->rect.x, plate->image()->rect.y, frames[s]));
  }
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      const bool apart = frames[a].right <= frames[b].left || frames[b].right <= frames[a].left ||
                         frames[a].top <= frames[b].bottom || frames[b].top <= frames[a].bottom;
      EXPECT_TRUE(apart) << "frames " << a << " and " << b << " overlap";
    }
  }
}

TEST_F(BootFixture, TheOpeningCardHoldsEachSeatInItsFrameAndLeavesTheTitleRowFree) {
  game.hito = 4;
  for (int s = 1; s <= 4; ++s) game.CharDataSetting[s].charno = s + 4;
  game.hostShowOpeningSeats(false);
  const auto order = drawOrder(engine.scene);
  std::array<Box, 5> frames{};
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    frames[s] = boxOf(game.kaisi_frame_waku[s]);
    EXPECT_GE(frames[s].bottom, -360.0f);
    EXPECT_LE(frames[s].top, 360.0f);
    const GameObject* plate = game.compname[s == 1 ? 0 : s + 4];
    const GameObject* portrait = game.model[game.CharDataSetting[s].charno];
    for (const GameObject* o : {plate, portrait}) {
      EXPECT_GT(order.at(o), order.at(game.kaisi_frame_back[s])) << o->name();
      EXPECT_GT(order.at(o), order.at(game.kaisi_frame_waku[s])) << o->name();
    }
    EXPECT_TRUE(inside(plate->image()->rect.x, plate->image()->rect.y, frames[s]));
  }
  // The title letters' row (y 0, x -159 to 159) lies between the frames.
  for (int s = 1; s <= 4; ++s) {
    const Box& f = frames[s];
    const bool clear = f.bottom > 60.0f || f.top < -60.0f || f.left > 215.0f || f.right < -215.0f;
    EXPECT_TRUE(clear) << "frame " << s << " covers the title row";
  }
}

TEST_F(BootFixture, SeriesResultsHoldEachPortraitInItsOwnFrameOverTheBackdrop) {
  game.mycharno = 3;
  game.jyu_kind = 102;
  game.jyu_senme = 2;
  game.GAME_JOIN = true;
  game.rule[RULE_SERIES_BEST_FOUR] = 5;
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "win" : "loss");
    game.Click_button_tuginotaisen(0);
    if (won) {
      game.JYUSASIUMASEN_SUCCESS();
    } else {
      game.JYUSASIUMASEN_FAIL();
    }
    const GameObject* backdrop = won ? game.yaku_back_yusyou : game.yaku_back;
    const GameObject* me = game.model[3];
    const GameObject* rival = game.model[102];
    const auto order = drawOrder(engine.scene);
    // Two frames side by side, apart, under the captions.
    const Box left = boxOf(game.jyu.frame), right = boxOf(game.jyu.frame2);
    EXPECT_LE(left.right, right.left);
    EXPECT_GE(left.left, -640.0f);
    EXPECT_LE(right.right, 640.0f);
    for (const GameObject* caption :
         {game.jyu.taikyokukekka, won ? game.jyu.syouri : game.jyu.haiboku,
          won ? game.button_tuginotaisen : game.button_kakunin_dialog}) {
      const Box c = boxOf(caption);
      EXPECT_TRUE(c.bottom >= left.top || c.top <= left.bottom) << caption->name();
    }
    // The winner in the left frame, the loser in the right, each over its frame and the tint.
    const GameObject* winner = won ? me : rival;
    const GameObject* loser = won ? rival : me;
    const Box w = boxOf(winner), l = boxOf(loser);
    EXPECT_TRUE(inside((w.left + w.right) / 2, (w.bottom + w.top) / 2, left));
    EXPECT_TRUE(inside((l.left + l.right) / 2, (l.bottom + l.top) / 2, right));
    for (const GameObject* portrait : {me, rival}) {
      ASSERT_TRUE(isShown(portrait));
      EXPECT_GT(order.at(portrait), order.at(game.jyu.frame)) << portrait->name();
      EXPECT_GT(order.at(portrait), order.at(game.jyu.frame2)) << portrait->name();
      EXPECT_GT(order.at(portrait), order.at(game.jyu.framy_back)) << portrait->name();
      EXPECT_GT(order.at(game.jyu.win), order.at(portrait));
      EXPECT_GT(order.at(game.jyu.lose), order.at(portrait));
    }
    std::vector<const GameObject*> screen = {game.jyu.taikyokukekka, game.jyu.frame,
                                             game.jyu.framy_back,    game.jyu.frame2,
                                             game.jyu.senme,         game.senme_n[2][2]};
    if (won) {
      screen.insert(screen.end(), {game.jyu.syouri, game.button_tuginotaisen});
    } else {
      screen.insert(screen.end(),
                    {game.jyu.haiboku, game.jyu.konkainokiroku, game.jyu.syou,
                     game.jyu.saikoukiroku, game.jyu.yonma, game.jyu.saikou, game.decorate[0],
                     game.kiroku_n[2][1], game.saikoukiroku_n[2][5]});
      // The records stand beside the right frame, not on it.
      for (const GameObject* record :
           {game.jyu.konkainokiroku, game.jyu.saikoukiroku, game.jyu.yonma, game.jyu.saikou}) {
        const Box r = boxOf(record);
        EXPECT_TRUE(r.bottom >= right.top || r.left >= right.right) << record->name();
      }
    }
    for (const GameObject* o : screen) {
      ASSERT_TRUE(isShown(o)) << o->name();
      EXPECT_GT(order.at(o), order.at(backdrop)) << o->name();
    }
  }
}

}  // namespace
}  // namespace mahjong::testing
