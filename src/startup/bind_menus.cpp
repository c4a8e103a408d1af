// Bindings of the rules page, the rank mode, the title, the name plates and the match-start
// banner, the opponent selection and the promotion screen.

#include "startup/binder.h"
#include "startup/listeners.h"
#include "state/game_controller.h"

namespace mahjong {

using startup::Handler;
using startup::kImageOn;
using startup::kNoScale;
using startup::kNotReparented;
using startup::numbered;
using V3 = platform::Vec3;

// Click_button_decide is shared by several buttons, so the number passed with it tells them apart:
// 5 here for closing the page, 13 and 14 in BindRulePageButtons. button_decide_scale must already
// hold its value when this runs.
void GameController::BindRulePage() {
  rule_back = binder->bind("rule_back", V3{1.42f, 1.325f, 1.325f});
  button_vertical_tojiru = binder->bind("button_vertical_tojiru", button_decide_scale);
  startup::listen(*binder, *listenerRecord, button_vertical_tojiru, Handler::Click_button_decide,
                  5);
}

void GameController::BindRulePageButtons() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  nyumon = b.bind("nyumon", 0.8f);
  startup::listen(b, L, nyumon, Handler::Click_button_decide, 13);
  rule_online = b.bind("rule_online", 0.67f);
  // This object is looked up with find, which is given no scale, so the scale follows in a
  // separate apply call.
  rule_unshown = b.find("rule_unshown", startup::kText);  // a text, with no image
  b.apply(rule_unshown, 1.0f);
  rule_yaku = b.bind("rule_yaku", 1.3f);
  startup::listen(b, L, rule_yaku, Handler::Click_button_decide, 14);
}

// jyoken_scale is a field used here as a working value: 1.0, then 0.79, 0.4 and 0.62. Each bind
// takes the value current at that moment, so moving a bind across one of the assignments changes
// its size. The field is left at 0.62 when the method ends.
void GameController::BindRankMode() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  jyoken_scale = 1.0f;
  // The names count from 1 and the slots from 0: slot 0 takes number 1 and slot 18 takes number
  // 19.
  for (int k = 0; k <= 18; ++k) jyoken[k] = b.bind(numbered("jyouken", k + 1), jyoken_scale);
  // Here slot and name number agree, and slot 0 is not filled.
  for (int k = 1; k <= 5; ++k) cpulevel_jyoken[k] = b.bind(numbered("cpulevel", k), jyoken_scale);
  jyoken_frame = b.bind("jyouken_frame2", jyoken_scale);
  syoukakujyoken = b.bind("syoukakujyouken", jyoken_scale);
  jyoken_scale = 0.79f;
  genzai = b.bind("genzai", jyoken_scale);
  for (int k = 0; k <= 19; ++k) kyoun[k] = b.bind(numbered("kyoun", k), jyoken_scale);
  kyoun10_0 = b.bind("kyoun10_0", jyoken_scale, kNotReparented);
  kyoun_dan = b.bind("kyoun_dan", jyoken_scale);
  document_youkoso0 = b.bind("30_31", jyoken_scale);
  document_youkoso1 = b.bind("37_0", jyoken_scale);
  document_youkoso2 = b.bind("30_2", jyoken_scale);
  document_youkoso3 = b.bind("30_1", jyoken_scale, kNotReparented);
  document_youkoso4 = b.bind("30_3", jyoken_scale, kNotReparented);
  // Only x and y shrink with docun_scale, while z stays 1. docun_scale must be set before this
  // method runs.
  const V3 doc{0.86f * docun_scale, 0.86f * docun_scale, 1.0f};
  document_fail = b.bind("39_0", doc, kNotReparented);
  document_jyudan = b.bind("39_3", doc, kNotReparented);
  // The names start at 11, past the other "30_" images bound in this method: slot 0 takes number
  // 11 and slot 19 takes number 30. The handler gets the slot, 0 to 19, not the number in the
  // name.
  for (int k = 0; k <= 19; ++k) {
    hikyun[k] = b.bind(numbered("30_", k + 11), jyoken_scale, kNotReparented);
    startup::listen(b, L, hikyun[k], Handler::Click_button_hikyun, k);
  }
  jyoken_scale = 0.4f;
  tori1 = b.bind("tori1", jyoken_scale, kNotReparented);
  tori1_r = b.bind("tori1_r", jyoken_scale, kNotReparented);
  tori0 = b.bind("tori0", jyoken_scale, kNotReparented);
  tori0_r = b.bind("tori0_r", jyoken_scale, kNotReparented);
  button_kakunin_hikyun_complete =
      b.bind("button_kakunin_hikyun_complete", button_kakunin_scale, kNotReparented);
  startup::listen(b, L, button_kakunin_hikyun_complete,
                  Handler::Click_button_kakunin_hikyun_complete);
  jyoken_scale = 0.62f;
  // Slots 0 and 1 take numbers 8 and 9, and the handler gets 0 or 1.
  for (int k = 0; k <= 1; ++k) {
    button_sinki[k] = b.bind(numbered("30_", k + 8), jyoken_scale, kNotReparented);
    startup::listen(b, L, button_sinki[k], Handler::Click_button_sinki, k);
  }
  // The lookup may give null, hence the check. When the object exists it is switched off here, so
  // it stays unseen until something activates it.
  firework_object = b.find("firework");
  if (firework_object != nullptr) firework_object->setActive(false);
}

void GameController::BindTitle() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  title_back = b.bind("title_back", V3{1.42f, 1.325f, 1.325f}, kImageOn);
  title_ryu = b.bind("title_ryu", 0.66f, kImageOn);
  // The close button's listener is given the titleClose member instead of a fixed number, so the
  // field is set before the listener is attached.
  L.titleClose = 0;
  title_tojiru = b.bind("title_tojiru", 0.35f, kImageOn);
  startup::listenRecord(b, L, title_tojiru, Handler::Click_button_title,
                        &startup::ListenerRecord::titleClose);
  title_vemolt = b.bind("title_vemolt", 1.03f, kImageOn);
  // The handler gets the button's own index, and the touch walk's scripts use the same indices: 1
  // or 2 for the table size, 6 for the environment page, 9 to 12 for the mode. Renumbering the
  // slots would break both.
  for (int k = 1; k <= 12; ++k) {
    title_button[k] = b.bind(numbered("title_button", k), 0.7f, kNotReparented);
    startup::listen(b, L, title_button[k], Handler::Click_button_title, k);
  }
  const float s = title_button_back_scale;
  title_button_back = b.bind("title_button_back", V3{s, 1.18f * s, s});
}

void GameController::BindOpeningObjects() {
  auto& b = *binder;
  for (int k = 0; k <= 36; ++k) compname[k] = b.bind(numbered("n (", k), 1.0f, kNoScale);
  for (int k = 1; k <= 4; ++k) {
    taikyoku_kaisi[k] = b.bind(numbered("taikyoku_kaisi", k), taikyoku_kaisi_scale);
  }
  // Slot 0 is the source of the clones in slots 1 to 4, so it must be bound before the loop. The
  // clones get their own scale through apply.
  kaisi_frame_waku[0] = b.bind("kaisi_frame_waku", 1.0f, kNoScale);
  for (int k = 1; k <= 4; ++k) {
    kaisi_frame_waku[k] = b.clone(kaisi_frame_waku[0]);
    b.apply(kaisi_frame_waku[k], kaisi_frame_waku_scale);
  }
  kaisi_frame_back[0] = b.bind("kaisi_frame_back", 1.0f, kNoScale);
  for (int k = 1; k <= 4; ++k) {
    kaisi_frame_back[k] = b.clone(kaisi_frame_back[0]);
    b.apply(kaisi_frame_back[k], kaisi_frame_back_scale);
  }
  for (int k = 0; k <= 4; ++k) {
    document_taikyoku[k] = b.bind(numbered("d_t (", k), document_taikyoku_scale);
  }
}

void GameController::BindOpponentSelection() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  // The portrait and its model_back0 plate, bound below, pass the same arguments to Click_Member,
  // so a touch on either one selects the same k.
  for (int k = 1; k <= 36; ++k) {
    model[k] = b.bind(numbered("f (", k), 1.0f, kNoScale);
    startup::listen(b, L, model[k], Handler::Click_Member, k, 1);
  }
  model_back0[0] = b.bind("model_back0", 1.0f, kNoScale);
  for (int k = 1; k <= 36; ++k) {
    model_back0[k] = b.clone(model_back0[0]);
    b.apply(model_back0[k], model_back_scale);
    startup::listen(b, L, model_back0[k], Handler::Click_Member, k, 1);
  }
  // These second plates are cloned like the first ones but get no listener.
  model_back1[0] = b.bind("model_back1", 1.0f, kNoScale);
  for (int k = 1; k <= 36; ++k) {
    model_back1[k] = b.clone(model_back1[0]);
    b.apply(model_back1[k], model_back_scale);
  }
  // member_frame0 is an object of its own, not the clone source member_frame[0] bound on the next
  // line.
  member_frame0 = b.bind("member_frame0", member_frame_scale);
  member_frame[0] = b.bind("member_frame", 1.0f, kNoScale);
  for (int k = 1; k <= 3; ++k) {
    member_frame[k] = b.clone(member_frame[0]);
    b.apply(member_frame[k], member_frame_scale);
  }
  // Slots 1 to 3 take numbers 6 to 8, names that the next loop binds again as member_cg[6] to
  // member_cg[8].
  for (int k = 1; k <= 3; ++k)
    member_num[k] = b.bind(numbered("member (", k + 5), member_cg_scale2);
  for (int k = 0; k <= 8; ++k) {
    // Numbers 6 to 8 already got member_cg_scale2 through member_num, so they are bound with
    // kNoScale here to keep member_cg_scale off them. Only slots 0 to 3 react to a touch.
    member_cg[k] = b.bind(numbered("member (", k), member_cg_scale, k <= 5 ? 0u : kNoScale);
    if (k <= 3) startup::listen(b, L, member_cg[k], Handler::RANDOM_MEMBER, k);
  }
  for (int k = 0; k <= 2; ++k) kaihou[k] = b.bind(numbered("kaihou (", k), kaihou_scale);
}

// The scales are written to fields, not locals, so their last values remain after the method. The
// background is stretched by different amounts in x and y, and so needs a vector.
void GameController::BindPromotion() {
  auto& b = *binder;
  syoukaku_scale_x = 1.41f;
  syoukaku_scale_y = 1.59f;
  syoukaku_back = b.bind("syoukaku_back", V3{syoukaku_scale_x, syoukaku_scale_y, 1.0f});
  syoukaku_scale = 0.7f;
  syoukaku_moji_omedetou0 = b.bind("syoukaku_moji_omedetou0", syoukaku_scale);
  syoukaku_moji_omedetou1 = b.bind("syoukaku_moji_omedetou1", syoukaku_scale);
  syoukaku_scale = 0.7f;
  // The grade images use slots 1 to 19, matching the numbers in their names; slot 0 is not filled.
  for (int k = 1; k <= 19; ++k) kyun[k] = b.bind(numbered("kyun", k), syoukaku_scale);
  kyu = b.bind("kyu", syoukaku_scale);
  dan = b.bind("dan", syoukaku_scale);
}

}  // namespace mahjong
