#pragma once

#include "state/field_types.h"

namespace mahjong {

// The computer players' input block (the table as a deciding seat sees it), their work fields
// and their answers, with the two tile tables only they read. The host fills the input block
// and reads the answers; the computer players write the rest (the controller's constructor fills
// the tile tables).
struct ComputerPlayerState {
  Ints<20> THINK_rule{}, comp_rule{};
  Ints<5> SITUATION_dora{};
  Ints<4> PLAYER_tokuten{}, PLAYER_REACH_on{}, PLAYER_kaze{}, RESULT_PLAYER_action{},
      RESULT_PLAYER_chikind{}, comp_REACH{}, comp_FUROED{}, comp_NAKI{}, comp_TOKUTEN{},
      comp_furokazu{}, comp_CHITOI_ON{}, comp_TOITOI_ON{}, comp_PLAYER_ykponed{},
      comp_PLAYER_yakuhaipon{}, comp_PLAYER_CHIN{}, comp_PLAYER_Old_toitu{},
      comp_PLAYER_TEHAI_dora_n{}, comp_PLAYER_ORI{}, comp_IE_feature{};
  Ints<4> comp_PLAYER_backdrop{}, comp_PLAYER_kuitan{}, comp_TE_FURO_n_aka{};  // stay 0
  Ints<4> RICHKO{};
  Ints<5> comp_Tenpaikun{}, comp_Tenpaikun_zenkai{}, comp_DORA{};
  IntTable<4, 8> PLAYER_action{};
  IntTable<4, 30> PLAYER_SUTEPAI_paikind{};
  IntTable<4, 15> PLAYER_TEHAI_paikind{};
  IntTable<4, 120> PLAYER_SUTEPAI_paicount{};
  Ints<14> TEBAN_TEHAI_paikind{}, TEBAN_TEHAI_aka{};
  Ints<38> comp_Q{}, comp_DQ{}, comp_YKNQ{}, comp_EQ{}, comp_NOPAI{}, compQ_Aka{}, comp_KABE{},
      comp_ODPN10{}, comp_SUTEJI{}, comp_CHITOJI{}, comp_HIKAKE_SUTEJI{};
  Ints<15> comp_KRON{}, comp_ODP1{}, comp_ODPN{}, comp_french{}, comp_PENCYAN{};
  IntTable<16, 16> comp_pRON{}, comp_nop{};
  IntTable<16, 15> comp_JONGTO_KOHO{};
  IntTable<8, 11> comp_FN_DECIDE{}, comp_FN{};
  IntTable<4, 38> comp_SUTEPAI{};
  IntTable<6, 50> comp_MO{}, comp_Mf{};
  IntTable<3, 50> comp_MORI{}, MMO{}, Mf{};
  IntTable<4, 41> comp_LOCKEN{}, comp_LOCKEN_p{};
  IntTable<5, 4> comp_PLAYER_MF{};
  IntTable<6, 10> YK_KOKE{};
  IntTable<5, 38> comp_IE_FUROKIND{};
  IntTable<8, 8> nop{}, noko{};
  Ints<200> comp_YK{}, comp_YN{};
  Ints<3> comp_menn{};
  Ints<10> YK_MA{}, YK_PI{}, YK_SO{};
  IntTable<5, 31> ORIHO{};
  IntTable<5, 5> rTOCK{};
  int THINK_kind = 0, THINK_SUTEPAI_turn = 0, THINK_SUTEPAI_paikind = 0, SITUATION_nokori = 0,
      SITUATION_ba = 0, TEBAN_turn = 0, compaka = 0, RESULT_SUTEPAI_paikind = 0,
      RESULT_SUTEPAI_reach = 0, RESULT_SUTEPAI_tennpai = 0, NOKORIN_ZENBU = 0, NINZU = 0,
      PLUSTEN = 0, JYUNMOKU = 0;
  int comp_Mn = 0, comp_ho = 0, comp_reech_ho = 0, comp_muni = 0, comp_futa = 0, comp_futa5 = 0,
      comp_toitu = 0, comp_fan = 0, comp_reechplus = 0, comp_RONNPAI = 0, comp_Kcoro1 = 0,
      comp_JONGTO = 0, comp_NOKORI = 0, comp_in_tennpai = 0, comp_SANKA = 0, comp_SAN2 = 0,
      comp_BAFU = 0, comp_MYFU = 0, comp_pokemon = 0, comp_pokemon_p = 0, comp_RC_MCNOKORI = 0,
      comp_RC_FURITEN = 0, comp_RC_damten = 0, comp_RC_KOKUSI_MACHI = 0, comp_tenp = 0,
      comp_d_ODPN = 0, comp_d_ODPN10 = 0, comp_mowhere = 0, comp_reach_last_sutecount = 0;
  int comp_cyonbo_kind = 0;  // stays 0
  int comp_RC_PENCYAN = 0, comp_noreaction = 0, comp_compureech = 0, comp_TONKYOKU = 0,
      comp_TOK = 0, comp_KOK = 0, comp_preKOK = 0, comp_RNYN = 0;
  int comp_FROMTENP = 0;  // set to 1 by every fresh decision
  Ints<5> comp_URADORA{};
  Ints<14> comp_TE_Q_kind{};
  Ints<4> comp_PLAYER_tenp{}, comp_PLAYER_TOITOI{};
  Ints<15> comp_ODFRITEN{};
  IntTable<4, 4> sutehon{};
  int Reachkun = 0, keiten_ikeru = 0, MENZEN_NAITEMOYOI = 0, kokusi_machi = 0, RASKAKU = 0;
  int YK_pinfu = 0, YK_iipe = 0, YK_nn = 0, YK_KOSU = 0, YK_ma = 0, YK_pi = 0, YK_so = 0, YK_ji = 0,
      YK_JONGTO = 0, YK_rya = 0, YK_tann = 0, YK_kan = 0, YK_sha = 0, YK_pen = 0, YK_DHIKI = 0,
      YK_yakuman = 0, YK_pinfuda = 0, YK_iip = 0, YK_fu = 0, YK_Tumo = 0, YK_DOR = 0, YK_CHU = 0;
  double nper = 0.0;  // 1.0 at the four-player table, 0.8 at the three-player table
  // Suji partners of tile code c in entries 2c - 1 and 2c.
  Ints<75> sujii{};
  // Centrality of a suited tile: the smaller of its digit and 10 minus its digit.
  Ints<35> ODPK{};
};

}  // namespace mahjong
