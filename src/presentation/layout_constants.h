/*
 * Gives every layout value a default, so a new object is ready to use without a set-up step. The
 * groups use different units: 2D positions are canvas units, scales are plain factors, and the 3D
 * table has its own world units, so values from two groups should not be mixed without a
 * conversion. Similar names can still work differently: the hand drawing multiplies tehai_posi_x1
 * and tehai_posi_x2 by PAI_POSI_TE_X, but subtracts tehai_posi_x3 and tehai_posi_x4 as distances.
 * The members are not const, so a value can also be changed on a single object while the program
 * runs.
 */
#pragma once

#include "state/field_types.h"

namespace mahjong {

// The layout constants of the table and the screens: positions on the design canvas, scales
// and the 3D table's measures. Set here; the presentation and the screens read them.
struct LayoutConstants {
  // Layout: 2D positions on the 1600 x 900 design canvas.
  float ok_button_x = 600.0f, ok_button_y = -163.0f, gold_x = 501.0f, gold_y = 215.0f,
        koukoku_right_x = 504.0f, koukoku_right_y = 274.0f, kakunin_button_x = 430.0f,
        kakunin_button_y = -270.0f;
  // These three are whole numbers, unlike the float positions around them, so a fraction assigned
  // to one would be cut off. button_ten_y starts equal to BUTTON_TEN_Y1, 24 units from
  // BUTTON_TEN_Y0; a change to one starting value does not carry over to the other.
  int button_ten_y = -146, BUTTON_TEN_Y0 = -170, BUTTON_TEN_Y1 = -146;
  float PAI_POSI_TEHAI_FURO_Y = -303.0f, rule_posi_x = -460.0f, rule_posi_y = 270.0f,
        rule_posi_b_x = -200.0f, rule_posi_b_y = 237.0f, rule_posi_b_difficult_x = -222.0f,
        rule_during_x = 175.0f, rule_during_y = 120.0f, rule_during_difficult_x = 134.5f,
        cume0_x = 596.0f, cume0_y = 221.0f, homebar_x = 597.0f, homebar_y = 137.0f,
        leftwaku_x = -592.0f, leftwaku_y = 147.0f, tenbouhyouji_x = -606.0f,
        tenbouhyouji_y = 312.0f, dorahyouji_x = -592.0f, dorahyouji_y = 181.0f,
        PAI_TE_FRONT_X = -585.0f, PAI_TE_FRONT_Y = -332.7f, PAI_TE_FRONT_SIZE = 92.1f,
        mytumo_blank = 27.6f;
  // Layout: scales.
  float button_ok_scale = 1.16f, paise_dorahyouji_scale = 0.53f, chitext_scale = 0.68f,
        chitext_back_scale = 0.73f, rconfig_scale = 0.87f, r_back_scale = 1.41f,
        leftwaku_scale = 1.0f, tenbou_scale = 0.9f, tenbou_n_scale = 0.63f, homebar_scale = 0.6f,
        kyoku_frame_scale = 1.31f, kyoku_frame_back_scale = 1.33f, kyoku_juni_cg_scale = 0.85f,
        kyoku_zougen_scale = 0.82f, juni_frame_scale = 1.24f, juni_oukan_scale = 0.47f,
        juni_1_scale = 0.76f, juni_n_scale = 0.91f, compname_juni_scale = 0.9f,
        compname_syusi_scale = 1.05f, document_taikyoku_scale = 1.2f, member_cg_scale = 1.42f,
        member_cg_scale2 = 0.42f, model_member_scale = 0.82f, model_back_scale = 1.28f,
        member_frame_scale = 0.42f, model_juni_scale = 0.82f, model_kyoku_scale = 0.94f,
        model_kyoku_jyu_scale = 0.94f, model_furen_scale = 1.2f, model_furen_jyu_scale = 1.062f,
        model_taikyokukaisi_scale = 1.13f, title_button_back_scale = 0.9f,
        kaisi_tonkyoku_scale = 0.88f, furen_scale = 0.84f, taikyoku_kaisi_scale = 0.78f,
        kaihou_scale = 0.6f, jyoken_scale = 1.0f, syoukaku_scale = 1.35f,
        kaisi_frame_waku_scale = 1.21f, kaisi_frame_back_scale = 1.22f, osirase_back_scale = 1.5f,
        osirase_scale = 0.93f, osirase_finger_scale = 0.5f, record_object0_scale = 0.66f,
        record_object_scale = 0.647f, button_miru_scale = 1.24f, docun_scale = 1.0f,
        premium_scale = 0.62f, gold_moji_scale = 0.75f, jyu_scale = 1.25f, jyu_jansin_scale = 1.25f,
        jyu_jyouken_scale = 1.0f, jyu_model_scale = 1.0f, konkaino_kiroku_scale = 0.75f,
        y_scale = 1.0f, right_button_scale = 1.5f, tentou_scale = 0.77f, yohaku_scale = 1.25f,
        tentou_agari_scale = 1.45f, yku_scale = 1.3f, juni_ten_scale = 0.77f, u_tehai_scale = 0.56f,
        furo_tehai_scale = 0.72f, mangan_hyouji_scale = 0.98f, mangan_hyouji_scale2 = 1.3f,
        hourframe_scale = 1.2f, model_hourframe_scale = 1.14f, button_config_scale = 0.6f,
        button_decide_scale = 1.18f, button_kakunin_scale = 1.24f, tehai_scale = 0.931f,
        osirase_tehai_scale = 0.76f;
  // Layout: the 3D table, in world units.
  float offset_y = 0.86f, reachbou_y = 0.08f, reachbou_z = -1.424f, DURING_Y = 0.93948764f,
        pai_x_during = 0.006f, PAI_SIZE_FRONT_SUTE_X = 0.70348567f, PAI_SIZE_FRONT_X = 0.698568f,
        PAI_SIZE_FRONT_Y = 0.814f, PAI_SIZE_FRONT_HEIGHT = 0.5225f, PAI_POSI_SUTE_X = 1.2992951f,
        PAI_POSI_SUTE_Y1 = 2.3054826f, PAI_POSI_SUTE_Y2 = 2.3054826f, PAI_POSI_TE_Z1 = 4.9760723f,
        PAI_POSI_TE_Z2 = 6.0826397f, PAI_POSI_TE_X = 4.158382f, tehai_posi_x1 = -1.21f,
        tehai_posi_x2 = -0.91f, tehai_posi_x3 = 0.65f, tehai_posi_x4 = 1.23f, tumo_blank = 0.178f,
        PAI_TATEYOKOSA = 0.102f, PAI_SUKIMA = 0.0075f, PAI_POSI_FURO_X1 = 4.6f,
        PAI_POSI_FURO_X2 = 3.7f, PAI_POSI_FURO_X3 = 3.6f, PAI_POSI_FURO_X4 = 2.2f,
        PAI_POSI_FURO_Z1 = 5.75f, PAI_POSI_FURO_Z2 = 7.6000004f, PAI_POSI_FURO_Z3 = 5.4f,
        PAI_POSI_FURO_Z4 = 7.6000004f;
  // An int because it counts characters and measures nothing. With 18, the nineteenth character is
  // the first one past that page, so a change here moves the point where the grid breaks.
  int TEKI_N_ORIKAESI = 18;  // characters on the first page of the opponent grid
};

}  // namespace mahjong
