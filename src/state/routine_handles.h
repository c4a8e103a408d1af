/*
 * Keeps a handle and a running flag for each timed routine as plain members, with no code to tie
 * the two together. Code that starts or stops a routine therefore has to update both itself, and a
 * flag tells only what was last written to it. A pair has room for a single run: storing a new
 * handle while the earlier routine still runs overwrites the old one, which can then no longer be
 * stopped through this struct.
 */
#pragma once

#include "platform/platform.h"

namespace mahjong {

// The handles of the controller's timed routines, each with its running flag. Whichever
// subsystem starts a routine sets its pair; the global reset stops them all.
struct RoutineHandles {
  platform::RoutineHandle timer_kanoutou;
  // Starts false like the other flags, so a newly built struct reports nothing as running before a
  // handle has been stored.
  bool timer_kanoutou_on = false;
  platform::RoutineHandle timer_action;
  bool timer_action_on = false;
  platform::RoutineHandle timer_voice;
  bool timer_voice_on = false;
  platform::RoutineHandle timer_mwho;
  bool timer_mwho_on = false;
  platform::RoutineHandle timer_pChange;
  bool timer_pChange_on = false;
  platform::RoutineHandle timer_network;
  bool timer_network_on = false;
  platform::RoutineHandle timer_reach;
  bool timer_reach_on = false;
  platform::RoutineHandle timer_oumsg;
  bool timer_oumsg_on = false;
  platform::RoutineHandle timer_kyoku;
  bool timer_kyoku_on = false;
  platform::RoutineHandle timer_kakuninclick;
  bool timer_kakuninclick_on = false;
  platform::RoutineHandle timer_furen_change;
  bool timer_furen_change_on = false;
  platform::RoutineHandle timer_jyoukenhyouji;
  bool timer_jyoukenhyouji_on = false;
  platform::RoutineHandle timer_yaku_kakunin_click;
  bool timer_yaku_kakunin_click_on = false;
  platform::RoutineHandle timer_syusi_done;
  bool timer_syusi_done_on = false;
  platform::RoutineHandle timer_syusi_kakunin_click;
  bool timer_syusi_kakunin_click_on = false;
  platform::RoutineHandle timer_juni_kakunin_click;
  bool timer_juni_kakunin_click_on = false;
  platform::RoutineHandle timer_reachbou_sound;
  bool timer_reachbou_sound_on = false;
  platform::RoutineHandle timer_homo;
  bool timer_homo_on = false;
  platform::RoutineHandle timer_nkgon;
  bool timer_nkgon_on = false;
  platform::RoutineHandle timer_syoukaku_release;  // nothing starts it
  bool timer_syoukaku_release_on = false;
  platform::RoutineHandle timer_taikyoku_kaisi;
  bool timer_taikyoku_kaisi_on = false;
  platform::RoutineHandle timer_taikyoku_kaisi_limit;  // nothing starts it
  bool timer_taikyoku_kaisi_limit_on = false;
  platform::RoutineHandle timer_kaisi_tonkyoku;
  bool timer_kaisi_tonkyoku_on = false;
  platform::RoutineHandle timer_kaisi_tonkyoku_limit;
  bool timer_kaisi_tonkyoku_limit_on = false;
  platform::RoutineHandle timer_start;
  bool timer_start_on = false;
  platform::RoutineHandle timer_haipai;
  bool timer_haipai_on = false;
  platform::RoutineHandle timer_bgm_reach;
  bool timer_bgm_reach_on = false;
  platform::RoutineHandle timer_koukoku;  // nothing starts it
  bool timer_koukoku_on = false;
  platform::RoutineHandle kaisi_moji1, kaisi_moji2, kaisi_moji3, kaisi_moji4, kaisi_moji5;
  // The flags follow the order of the handles above; one more routine in this group needs an entry
  // in both declarations.
  bool kaisi_moji1_on = false, kaisi_moji2_on = false, kaisi_moji3_on = false,
       kaisi_moji4_on = false, kaisi_moji5_on = false;
  // The group begins at 2 here because prefreshen1 is declared below, so code that stops the whole
  // group must name that one as well.
  platform::RoutineHandle prefreshen2, prefreshen3, prefreshen4;
  bool prefreshen2_on = false, prefreshen3_on = false, prefreshen4_on = false;
  // The human's re-sort keeps its handle too, so the global reset can stop it (client).
  platform::RoutineHandle prefreshen1;
  bool prefreshen1_on = false;
  platform::RoutineHandle timer_sasiumasen_kaisi;
  bool timer_sasiumasen_kaisi_on = false;
  platform::RoutineHandle timer_win;
  // Members can't be looped over by name, so a pair added to this struct is stopped by the global
  // reset only once the reset names it.
  bool timer_win_on = false;
};

}  // namespace mahjong
