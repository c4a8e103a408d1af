// The global reset between screens: the timer stop, the full-scene eraser and the small
// erasers of the settings pages, the notice box, the opponent grid and the title.

#include "platform/web_view.h"
#include "results/results_internal.h"

namespace mahjong {

using results::deactivate;
using results::hide;
using results::hideEvery;
using results::hideRange;
using results::hideRows;

// Timers are stopped near the start, so no pending routine can bring back what the later steps
// hide. falsen does most of the hiding, but not all of it: the docun texts are left to
// osirase_kesi and the premium marks to member_kesi. Code that starts a new screen's animation
// must do so after this call.
void GameController::zenbu_kesi() {
  button_disable();
  timer_kesi();
  osirase_kesi();
  config_kesi();
  JYUNI_KESI();
  CENTER_TEXT_KESI();
  taku_button_kesi(0);
  tehai_kesi(1);
  big_tehai_kesi();
  falsen_tehai();
  falsen();
  member_kesi(0);
  hide(results::at(right_button, 1));
  hide(cyudan_back);
  jyoken_kesi();
}

// Stops the delayed routines first and then zeroes the counters that drive per-frame animation. A
// new timed routine has to be added to the table below, or it will outlive a screen change.
void GameController::timer_kesi() {
  // Every routine the controller keeps a handle for, the riichi auto-discard and the riichi
  // music's start included: once stopped, none of them runs again.
  struct Slot {
    // References, so that the loop below stops the controller's own handles and clears its own
    // flags rather than copies.
    platform::RoutineHandle& handle;
    bool& on;
  };
  const Slot slots[] = {
      {timer_kanoutou, timer_kanoutou_on},
      {timer_action, timer_action_on},
      {timer_voice, timer_voice_on},
      {timer_mwho, timer_mwho_on},
      {timer_pChange, timer_pChange_on},
      {timer_network, timer_network_on},
      {timer_reach, timer_reach_on},
      {timer_oumsg, timer_oumsg_on},
      {timer_kyoku, timer_kyoku_on},
      {timer_kakuninclick, timer_kakuninclick_on},
      {timer_furen_change, timer_furen_change_on},
      {timer_jyoukenhyouji, timer_jyoukenhyouji_on},
      {timer_yaku_kakunin_click, timer_yaku_kakunin_click_on},
      {timer_syusi_done, timer_syusi_done_on},
      {timer_syusi_kakunin_click, timer_syusi_kakunin_click_on},
      {timer_juni_kakunin_click, timer_juni_kakunin_click_on},
      {timer_reachbou_sound, timer_reachbou_sound_on},
      {timer_homo, timer_homo_on},
      {timer_nkgon, timer_nkgon_on},
      {timer_syoukaku_release, timer_syoukaku_release_on},
      {timer_taikyoku_kaisi, timer_taikyoku_kaisi_on},
      {timer_taikyoku_kaisi_limit, timer_taikyoku_kaisi_limit_on},
      {timer_kaisi_tonkyoku, timer_kaisi_tonkyoku_on},
      {timer_kaisi_tonkyoku_limit, timer_kaisi_tonkyoku_limit_on},
      {timer_sasiumasen_kaisi, timer_sasiumasen_kaisi_on},
      {timer_start, timer_start_on},
      {timer_haipai, timer_haipai_on},
      {timer_bgm_reach, timer_bgm_reach_on},
      {timer_koukoku, timer_koukoku_on},
      {kaisi_moji1, kaisi_moji1_on},
      {kaisi_moji2, kaisi_moji2_on},
      {kaisi_moji3, kaisi_moji3_on},
      {kaisi_moji4, kaisi_moji4_on},
      {kaisi_moji5, kaisi_moji5_on},
      {prefreshen1, prefreshen1_on},
      {prefreshen2, prefreshen2_on},
      {prefreshen3, prefreshen3_on},
      {prefreshen4, prefreshen4_on},
      {timer_win, timer_win_on},
  };
  // A handle is stopped whatever its flag says: a routine whose flag was cleared early by a
  // step of the flow must not survive the reset either. Stopping a finished routine is a no-op.
  for (const Slot& s : slots) {
    engine.routines.stop(s.handle);
    s.on = false;
  }
  // The frame-paced steps: with these at 0 the per-frame operation animates nothing.
  timer_center_light = 0;
  // SYOUKAKU_ENDING starts its animation by setting this flag to 9, so a timer reset after it
  // would cancel the ending.
  timer_taikyoku_kaisi_expansion_flag = 0;
  timer_furen_flag = 0;
  timer_pairefresh = 0;
  timer_pairefresh2 = 0;
  timer_pairefresh3 = 0;
  timer_pairefresh4 = 0;
  timer_kiru = 0;
  timer_yaku_back_flag = 0;
  timer_ryukyoku_back_flag = 0;
  timer_furen_kesi_flag = 0;
  timer_kaisi_tonkyoku_expansion_flag = 0;
  timer_syoukaku_back_flag = 0;
}

// Hides by full index ranges without asking what is on screen, so it can be called from any state.
// Objects of the 3D table are deactivated, while pictures are mostly hidden. Running timers are
// not touched; zenbu_kesi stops those beforehand.
void GameController::falsen() {
  // Rank-mode screens.
  jyoken_kesi();
  hide(syoukaku_moji_omedetou0);
  hide(syoukaku_moji_omedetou1);
  hideRange(kyun, 1, 19);
  hide(kyu);
  hide(dan);
  hide(document_jyudan);
  hide(button_syoukaku_tojiru);
  hide(button_firework_tojiru);
  hide(syoukaku_back);
  // Rules pages.
  if (webViewObject != nullptr) webViewObject->setVisible(false);
  hide(rule_back);
  hide(button_vertical_tojiru);
  hide(rule_online);
  hide(rule_unshown);
  hide(rule_yaku);
  hide(nyumon);
  // Title.
  hide(title_back);
  hide(title_ryu);
  hide(title_vemolt);
  deactivate(title_tojiru);
  hideRange(title_button, 1, 12);
  // Home bar.
  hide(cume0);
  hideRange(homebar, 0, 2);
  // The 3D table.
  for (platform::GameObject* o : nokori) deactivate(o);
  for (int s = 1; s <= 4; ++s) deactivate(results::at(reachbou_object, s));
  // Both tables are indexed from 1, with 37 kinds of four copies, so this pair of loops covers 148
  // entries in each.
  for (int c = 1; c <= 37; ++c) {
    for (int u = 1; u <= 4; ++u) {
      deactivate(results::at2(pai, c, u));
      deactivate(results::at2(tehai, c, u));
    }
  }
  deactivate(center_light_object);
  deactivate(center_tonkyoku);
  deactivate(zan);
  for (int s = 1; s <= 4; ++s) {
    for (int p = 0; p <= 7; ++p) deactivate(results::at2(tensu, s, p));
  }
  for (int s = 1; s <= hito; ++s) deactivate(results::at(tnsp, s));
  // Result and ranking frames.
  hideRange(kyoku_frame_waku, 1, 4);
  hideRange(kyoku_frame_back, 1, 4);
  hideRange(juni_frame_waku, 1, 4);
  hideRange(juni_frame_back, 1, 4);
  hideRange(kyoku_taku_button, 0, 1);
  hide(oukan);
  hideRange(juni_cg, 1, 4);
  hide(juni_result);
  hideRange(kyoku_juni_cg, 0, 3);
  // Name plates, back to opaque white whatever a fade left on them.
  results::hideNamePlates(*this);
  // Challenge series.
  Click_button_tuginotaisen(0);
  // Match opening.
  hideRange(taikyoku_kaisi, 1, 4);
  hideRange(kaisi_frame_waku, 0, 4);
  hideRange(kaisi_frame_back, 0, 4);
  // Opponent selection.
  hideRange(document_taikyoku, 0, 4);
  hideRange(model, 1, 36);
  // The table continues past the grid with entries 101 to 106. member_kesi stops at 36, so these
  // are hidden here.
  hideRange(model, 101, 106);
  hideRange(model_back0, 0, 36);
  hideRange(model_back1, 0, 36);
  hide(member_frame0);
  hideRange(member_frame, 1, 3);
  hideRange(member_num, 1, 3);
  hideRange(member_cg, 0, 8);
  hideRange(kaihou, 0, 2);
  // 2D tiles.
  hideRows(tehaikun, 1, 37, 1, 4);
  hideRows(kyoku_tehai, 1, 37, 1, 4);
  hideRange(osirase_tehai, 0, 2);
  hideRows(d_tehai1, 1, 37, 1, 4);
  hideRows(d_tehai2, 1, 37, 1, 4);
  hideRange(d_paise, 0, 10);
  hideRange(d_paise1, 0, 10);
  hideRange(dorahyouji_text, 0, 1);
  hideRows(furo_tehai, 1, 37, 1, 4);
  hideRows(kyoku_furo_tehai, 1, 37, 1, 4);
  hideRows(furo_tehai_right, 1, 37, 1, 4);
  hideRows(kyoku_furo_tehai_right, 1, 37, 1, 4);
  hideRows(dorahyouji_pai, 1, 37, 1, 4);
  hideRange(paise_dorahyouji, 0, 5);
  hideRange(paise_dorahyouji1, 0, 5);
  hideRange(furo_paise, 0, 8);
  hideRange(furo_paise1, 0, 8);
  hideRange(kyoku_furo_paise, 0, 8);
  hideRange(kyoku_furo_paise1, 0, 8);
  // Side panel and centre text.
  hideRange(tenbou, 0, 1);
  hideEvery(tenbou_n);
  hide(leftwaku);
  hide(leftwaku_in);
  hideRange(chitext, 1, 6);
  hide(chitext_back);
  hide(results::at(right_button, 1));
  // Yaku screen and drawn hand.
  results::hideYakuPanel(*this);
  hide(yaku_back);
  hide(yaku_back_yusyou);
  // Pause menu and settings.
  hide(cyudan_back);
  hideRange(button_config, 0, 4);
  config_kesi();
  // Dialog buttons.
  for (platform::GameObject* o :
       {button_torikesi, button_decide, button_yes, button_no, button_ryoukai, button_syoukyo,
        button_vertical_tojiru, button_config_tojiru, button_ok, button_kakunin,
        button_kakunin_dialog}) {
    hide(o);
  }
  // Score panel and ranking digits.
  for (const auto* rows : {&tokuten1, &tokuten2, &tokuten3, &tokuten4}) hideEvery(*rows);
  // The list holds pointers, so no table is copied. A braced list in a range loop needs one
  // element type, so a table with other dimensions would need its own loop.
  for (const auto* rows :
       {&uma1, &uma2, &uma3, &uma4, &tensu1, &tensu2, &tensu3, &tensu4, &zougen1, &zougen2,
        &zougen3, &zougen4, &kensyou1, &kensyou2, &kensyou3, &kensyou4}) {
    hideEvery(*rows);
  }
  // Cut-ins and banners.
  hideRange(furen, 0, 5);
  hideRange(kaisi_tonkyoku, 1, 8);
  // Notice.
  hide(osirase_back);
  hideRange(osirase_moji, 0, 8);
  hideRange(osirase_finger, 0, 3);
  // Records screen.
  hide(record_back);
  hideRange(record_object, 0, 3);
  hideRange(record_option, 0, 6);
}

// Closes the settings pages whichever of them is open. Nine button tables share the range 0 to 3;
// rconfig5, rconfig10 and rconfig100 have longer rows and are hidden separately.
void GameController::config_kesi() {
  hide(r_back);
  hideRange(rconfig, 0, 11);
  for (const auto* row :
       {&rconfig0_button, &rconfig1_button, &rconfig2_button, &rconfig3_button, &rconfig4_button,
        &rconfig6_button, &rconfig8_button, &rconfig9_button, &rconfig101_button}) {
    hideRange(*row, 0, 3);
  }
  hideRange(rconfig5_button, 0, 9);
  hideRange(rconfig10_button, 0, 5);
  hideRange(rconfig100_button, 0, 7);
  hide(button_torikesi);
  // This button also serves the screen for changing the own character, so calling config_kesi
  // while that screen is open removes its button too.
  hide(button_decide);
  hide(button_ryoukai);
  hide(button_config_tojiru);
}

void GameController::osirase_kesi() {
  // Click_right_button refuses to act while this object is shown, so hiding it is also what lets
  // the pause menu open and close again.
  hide(osirase_back);
  hideRange(osirase_moji, 0, 8);
  hideRange(docun, 1, 7);
  hideRange(osirase_finger, 0, 3);
  // The answer buttons of the different notices are hidden together, so the caller need not know
  // which question was open.
  for (platform::GameObject* o :
       {button_kakunin_dialog, button_yes, button_no, button_record_yes, button_record_no,
        button_siteopen, button_kousinsinai, button_review_yes, button_review_no, button_miru,
        button_minai, jyu.jyouken, document_fail}) {
    hide(o);
  }
}

// Kind 0 leaves the opponent screen completely. Kind 1 clears the portraits and marks for a page
// turn and keeps button_decide, the member_cg buttons and the heading. Neither kind clears menber,
// so the picks themselves remain.
void GameController::member_kesi(int kind) {
  hide(member_frame0);
  if (kind == 0) hide(button_decide);
  hideRange(model_back0, 1, 36);
  hideRange(model_back1, 1, 36);
  hideRange(member_frame, 1, 3);
  hideRange(member_num, 1, 3);
  hideRange(model, 1, 36);
  if (kind == 0) {
    hideRange(member_cg, 0, 8);
    hideRange(document_taikyoku, 0, 4);
  }
  hideRange(kaihou, 0, 2);
  hideRange(premium, 1, 18);
}

// Hides the title's pictures and buttons but neither stops timers nor changes SCREEN_PROCESS
// itself. title_button_back is not in its list, which is why jyoken_hyouji_timer hides that one
// separately.
void GameController::TITLE_KESI() {
  hide(title_back);
  hide(title_ryu);
  hide(title_vemolt);
  hide(title_tojiru);
  hideRange(title_button, 1, 12);
  GOLD_KESI();
  hide(nyumon);
}

// True while the pause menu is open: Click_right_button sets the flag on opening and clears it on
// closing, and closePauseMenu clears it as well.
bool GameController::function_disable() const {
  return cyudan_flag;
}

}  // namespace mahjong
