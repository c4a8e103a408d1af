// Bindings of the score-balance panel, the final ranking, the end-of-hand and drawn-hand
// screens, the backdrops and the dialog buttons.

#include "startup/binder.h"
#include "startup/listeners.h"
#include "state/game_controller.h"

namespace mahjong {

using startup::Handler;
using startup::kImageOn;
using startup::kNotReparented;
using startup::numbered;
using V3 = platform::Vec3;

namespace {

// Returns the slot by reference so that callers can assign into it. The row must already be sized
// past k, because operator[] does not check the index.
platform::GameObject*& at(std::vector<platform::GameObject*>& row, int k) {
  return row[static_cast<std::size_t>(k)];
}

}  // namespace

// Each object comes from Binder::bind, which returns nullptr when the name is missing, so a slot
// may be null after this call. The four-entry tables are filled from slot 1 to slot 4 and leave
// slot 0 alone.
void GameController::BindScorePanelFrames() {
  auto& b = *binder;
  for (int k = 1; k <= 4; ++k) {
    // The number sits in the middle of the name, so it is joined by hand, while numbered() can
    // only add it at the end. For k = 2 the name is "kyoku_frame2_waku".
    kyoku_frame_waku[k] = b.bind("kyoku_frame" + std::to_string(k) + "_waku", kyoku_frame_scale);
  }
  for (int k = 1; k <= 4; ++k) {
    kyoku_frame_back[k] =
        b.bind("kyoku_frame" + std::to_string(k) + "_back", kyoku_frame_back_scale);
  }
  for (int k = 1; k <= 4; ++k) {
    juni_frame_waku[k] = b.bind("juni_frame" + std::to_string(k) + "_waku", juni_frame_scale);
  }
  for (int k = 1; k <= 4; ++k) {
    juni_frame_back[k] = b.bind("juni_frame" + std::to_string(k) + "_back", juni_frame_scale);
  }
  juni_frame_yusyou = b.bind("juni_frame_yusyou", V3{1.3f, 1.46f, 1.0f});
  for (int k = 0; k <= 1; ++k) {
    kyoku_taku_button[k] = b.bind(numbered("kyoku_taku_button", k), kyoku_frame_scale);
    // Both buttons share one handler; k is registered with it to tell button 0 from button 1.
    startup::listen(b, *listenerRecord, kyoku_taku_button[k], Handler::Click_kyoku_taku_button, k);
  }
  oukan = b.bind("oukan", juni_oukan_scale);
  for (int k = 1; k <= 4; ++k) {
    // Slots count from 1 but the object names count from 0: slot 1 takes "jyuni_0" and slot 4
    // takes "jyuni_3". Slot 1 alone gets juni_1_scale.
    juni_cg[k] = b.bind(numbered("jyuni_", k - 1), k == 1 ? juni_1_scale : juni_n_scale);
  }
  juni_result = b.bind("juni_result", juni_frame_scale);
}

void GameController::BindScorePanelPortraits() {
  for (int k = 0; k <= 3; ++k) {
    // numbered() adds the closing bracket when the prefix ends in an opening one, so k = 2 looks
    // up "kyoku_juni_cg (2)".
    kyoku_juni_cg[k] = binder->bind(numbered("kyoku_juni_cg (", k), kyoku_juni_cg_scale);
  }
}

// Named originals are bound first and the repeated digits are then cloned from them, so a source
// row has to be filled before the loop that copies it. A missing original stays null, and since
// clone() and apply() both accept null, its copies become null too and the rest of the screen is
// still bound.
void GameController::BindHandResult() {
  auto& b = *binder;
  auto& L = *listenerRecord;
  // The table is shifted by one against the names: "yku_0" goes to slot 1 and "yku_55" to slot 56,
  // so the table needs at least 57 entries.
  for (int k = 0; k <= 55; ++k) yaku[k + 1] = b.bind(numbered("yku_", k), yku_scale);
  // Row 0 holds the originals found by name. The loops below clone from it, for this table and for
  // others.
  for (int k = 0; k <= 9; ++k) at(fan_n[0], k) = b.bind(numbered("fan_n", k), yku_scale);
  // Yaku lines 1..19, each with its own units and tens digits.
  for (int j = 1; j <= 19; ++j) {
    for (int k = 0; k <= 9; ++k) {
      // clone() only duplicates the object; the apply() that follows gives the copy its disabled
      // image, Canvas parent and scale by the same rule as the original. For 19 lines this makes
      // 190 units digits and as many tens digits.
      at(fan_n[static_cast<std::size_t>(j)], k) = b.clone(at(fan_n[0], k));
      b.apply(at(fan_n[static_cast<std::size_t>(j)], k), yku_scale);
      at(fan_n_tens[static_cast<std::size_t>(j)], k) = b.clone(at(fan_n[0], k));
      b.apply(at(fan_n_tens[static_cast<std::size_t>(j)], k), yku_scale);
    }
  }
  dfan[0] = b.bind("kfan", yku_scale);
  for (int k = 1; k <= 19; ++k) {
    dfan[k] = b.clone(dfan[0]);
    b.apply(dfan[k], yku_scale);
  }
  for (int k = 0; k <= 9; ++k) at(dfan_n[0], k) = b.bind(numbered("fan_u", k), yku_scale);
  for (int j = 1; j <= 3; ++j) {
    for (int k = 0; k <= 9; ++k) {
      // These copies are made from fan_n[0], so that row must be bound before this loop runs.
      at(dfan_n[static_cast<std::size_t>(j)], k) = b.clone(at(fan_n[0], k));
      b.apply(at(dfan_n[static_cast<std::size_t>(j)], k), yku_scale);
    }
  }
  for (int k = 0; k <= 9; ++k) at(dfu_n[0], k) = b.bind(numbered("fan_u", k), yku_scale);
  for (int j = 1; j <= 3; ++j) {
    for (int k = 0; k <= 9; ++k) {
      at(dfu_n[static_cast<std::size_t>(j)], k) = b.clone(at(fan_n[0], k));
      b.apply(at(dfu_n[static_cast<std::size_t>(j)], k), yku_scale);
    }
  }
  for (int k = 0; k <= 9; ++k) {
    // The originals keep their own parent, whereas the copies made below get the rule without
    // departures and move under Canvas.
    at(dtensu_n[0], k) = b.bind(numbered("dtensu_n", k), yku_scale, kNotReparented);
  }
  for (int j = 1; j <= 6; ++j) {
    for (int k = 0; k <= 9; ++k) {
      at(dtensu_n[static_cast<std::size_t>(j)], k) = b.clone(at(dtensu_n[0], k));
      b.apply(at(dtensu_n[static_cast<std::size_t>(j)], k), yku_scale);
    }
  }
  ryukyoku_back = b.bind("ryukyoku_back", yku_scale);
  ryukyoku_moji = b.bind("ryukyoku_moji", yku_scale);
  for (int k = 0; k <= 5; ++k) ryukyoku_n[k] = b.bind(numbered("ryukyoku_n (", k), yku_scale);
  for (int k = 1; k <= 8; ++k) kyoku_tonkyoku[k] = b.bind(numbered("kyoku_tonkyoku", k), yku_scale);
  for (int k = 1; k <= 4; ++k) kyoku_cya[k] = b.bind(numbered("kyoku_cya", k), yku_scale);
  for (int k = 0; k <= 1; ++k) kyoku_tumoho[k] = b.bind(numbered("kyoku_tumoho", k), yku_scale);
  for (int k = 0; k <= 1; ++k) kyoku_deco[k] = b.bind(numbered("kyoku_deco", k), yku_scale);
  // The name was already looked up for dfan[0]. Applying the rule again to one object is harmless,
  // because it assigns the scale instead of multiplying it.
  kfan = b.bind("kfan", yku_scale);
  kfu = b.bind("kfu", yku_scale);
  dtensu = b.bind("dtensu", yku_scale);
  // kImageOn leaves the image's enabled flag as the scene has it; the backdrop is still moved
  // under Canvas and scaled.
  yaku_back = b.bind("yaku_back0", 2.6f, kImageOn);
  yaku_back1 = b.bind("yaku_back1", 2.6f, kImageOn);
  yaku_back_yusyou = b.bind("yaku_back_yusyou", V3{1.89f, 1.94f, 1.85f}, kImageOn);
  cyudan_back = b.bind("cyudan_back", 2.6f, kImageOn);
  // Entries 4 and 5 take mangan_hyouji_scale2 and the other five take mangan_hyouji_scale.
  for (int k = 0; k <= 6; ++k) {
    mangan_hyouji[k] = b.bind(numbered("mangan_", k),
                              k == 4 || k == 5 ? mangan_hyouji_scale2 : mangan_hyouji_scale);
  }
  for (int k = 0; k <= 1; ++k) hourframe[k] = b.bind(numbered("hourframe_", k), hourframe_scale);
  for (int k = 0; k <= 4; ++k) {
    button_config[k] = b.bind(numbered("button_config", k), button_config_scale);
    startup::listen(b, L, button_config[k], Handler::Click_button_config, k);
  }
  button_syoukaku_tojiru = b.bind("button_syoukaku_tojiru", button_decide_scale, kNotReparented);
  startup::listen(b, L, button_syoukaku_tojiru, Handler::Click_button_syoukaku_tojiru, 0);
  button_firework_tojiru = b.bind("button_firework_tojiru", button_decide_scale, kNotReparented);
  startup::listen(b, L, button_firework_tojiru, Handler::Click_button_firework_tojiru, 0);

  // One row per button. The member pointer says which controller field receives the object, so a
  // single loop can bind and register buttons that live in separate fields.
  struct Decide {
    const char* name;
    platform::GameObject* GameController::*field;
    // Passed to the shared click handler as its argument, which is how the handler can tell the
    // buttons apart.
    int kind;
    unsigned departures;
  };
  // The kinds must stay distinct across this table, the notices table and the single registration
  // with 15 between them, since all of them use Click_button_decide. Object and field names need
  // not match: "button_syoukyo_yes" fills button_record_yes.
  const Decide decides[] = {
      {"button_torikesi", &GameController::button_torikesi, 0, 0},
      {"button_decide", &GameController::button_decide, 1, 0},
      {"button_yes", &GameController::button_yes, 2, 0},
      {"button_no", &GameController::button_no, 3, 0},
      {"button_syoukyo_yes", &GameController::button_record_yes, 7, 0},
      {"button_syoukyo_no", &GameController::button_record_no, 8, 0},
      {"button_ryoukai", &GameController::button_ryoukai, 4, 0},
      {"button_syoukyo", &GameController::button_syoukyo, 6, 0},
      {"button_kyun_syoukyo_yes", &GameController::button_kyun_syoukyo_yes, 16, kNotReparented},
      {"button_kyun_syoukyo_no", &GameController::button_kyun_syoukyo_no, 17, kNotReparented},
  };
  for (const Decide& d : decides) {
    // The field is assigned before listen() reads it back on the next line, so the two steps
    // cannot be swapped.
    this->*d.field = b.bind(d.name, button_decide_scale, d.departures);
    startup::listen(b, L, this->*d.field, Handler::Click_button_decide, d.kind);
  }
  button_kyun_syoukyo = b.bind("30_7", jyoken_scale, kNotReparented);
  startup::listen(b, L, button_kyun_syoukyo, Handler::Click_button_decide, 15);
  button_config_tojiru = b.bind("button_tojiru", button_decide_scale);
  startup::listen(b, L, button_config_tojiru, Handler::Click_config_tojiru);
  button_ok = b.bind("button_ok", button_ok_scale);
  button_kakunin = b.bind("button_kakunin", button_kakunin_scale);
  button_kakunin_dialog = b.bind("button_kakunin_dialog", button_kakunin_scale);
  button_jyoken_kakunin = b.bind("button_jyoken_kakunin", button_kakunin_scale);
  startup::listen(b, L, button_jyoken_kakunin, Handler::Click_button_jyoken_kakunin, 0);
  // This table reuses Decide, but its loop does not pass departures to bind(). The rows hold 0,
  // which equals the default; a nonzero value entered here would have no effect.
  const Decide notices[] = {
      {"button_siteopen", &GameController::button_siteopen, 9, 0},
      {"button_kousinsinai", &GameController::button_kousinsinai, 12, 0},
      {"button_review_yes", &GameController::button_review_yes, 10, 0},
      {"button_review_no", &GameController::button_review_no, 11, 0},
  };
  for (const Decide& d : notices) {
    this->*d.field = b.bind(d.name, button_kakunin_scale);
    startup::listen(b, L, this->*d.field, Handler::Click_button_decide, d.kind);
  }
}

}  // namespace mahjong
