#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"
#include "state/field_types.h"

namespace mahjong {

// A colour with 8-bit channels.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

// The table drawing's own state: the camera view and its controls, the timers and fades, the
// tile placements and meld images, the visual values and the screen fit. The table drawing,
// the camera and the frame driver write it; the client, the host, start-up and the screens set
// the views, timers and placements of what they start.
struct PresentationState {
  int ukind = 3;  // camera view preset until the saved one is read
  int ukind_back = 0, VIEW_HENKOU = 0, homebar_kind = 0;
  float from_angle = 0.0f;
  platform::Vec3 motoScale{}, roteuler{};
  float motoScale_x = 0.0f, motoScale_y = 0.0f, motoScale_z = 0.0f;
  float backDist = 0.0f;
  int idoun = 0;
  Floats<5> fromn0{}, fromn1{}, fromn2{}, fromn3{};
  Floats<20> nori{};
  float alfa = 0.0f, red = 0.0f, green = 0.0f, blue = 0.0f;
  float timeElapsed = 0.0f, voice_wait = 0.0f, speedkun = 0.0f, timespan_furen = 0.0f;
  float timercount_center_light = 0.0f, timercount_yaku_back = 0.0f,
        timercount_ryukyoku_back = 0.0f, timercount_furen = 0.0f, timercount_syoukaku = 0.0f,
        totalTimerCount = 0.0f, count_timer_pairefresh = 0.0f, count_timer_pairefresh2 = 0.0f,
        count_timer_pairefresh3 = 0.0f, count_timer_pairefresh4 = 0.0f, count_timer_kiru = 0.0f;
  float timercount_furen_kesi = 1.0f;  // fade-out progress of the call cut-in
  int timer_center_light = 0, timer_pairefresh = 0, timer_pairefresh2 = 0, timer_pairefresh3 = 0,
      timer_pairefresh4 = 0, timer_kiru = 0, timer_ryukyoku_back_flag = 0, timer_furen_flag = 0,
      timer_taikyoku_kaisi_moji_flag = 0, taikyoku_kaisi_moji_hyouji = 0,
      timer_taikyoku_kaisi_expansion_flag = 0, timer_furen_kesi_flag = 0,
      timer_kaisi_tonkyoku_expansion_flag = 0, timer_syoukaku_back_flag = 0,
      timer_yaku_back_flag = 0;
  float time_taikyoku_kaisi = 0.11f;   // seconds per step of the match-opening letters
  float TIME_REFRESH_DURING = 0.294f;  // seconds before a hand is re-sorted after a discard
  float limit_syusi_timer = 0.1f;      // wait of the next-hand routine
  float alfhagen = 0.965f;             // alpha at which darkened backdrops stop fading in
  float pai_up = 35.0f;                // rise of a marked hand tile during a choice
  // The human's 2D meld images by meld 1..4 (set 0 upright, 1 sideways, 2 face down; display
  // code and copy), so that a meld drawn again gives back the images it held.
  struct MeldRowImage {
    int set = -1;
    int k = 0;
    int u = 0;
  };
  std::array<std::array<MeldRowImage, 4>, 5> furo_row_images{};
  // Position of the orbiting touch at the last frame of the table view.
  platform::Vec2 idou_last{};
  bool idou_tracking = false;
  // Place of the two home-bar layout buttons below the camera button, and in rank mode below
  // the rank-mode conditions button, far enough for both to take touches over the least size.
  float homebar_layout_y = 78.0f, homebar_rank_layout_y = 55.0f;
  // 3D meld-tile records per view seat (pose, display code, copy; the fourth only cleared).
  Ints<41> furo_front_p{}, furo_front_k{}, furo_front_u{}, furo_front_e{};
  Ints<41> furo_right_p{}, furo_right_k{}, furo_right_u{}, furo_right_e{};
  Ints<41> furo_rear_p{}, furo_rear_k{}, furo_rear_u{}, furo_rear_e{};
  Ints<41> furo_left_p{}, furo_left_k{}, furo_left_u{}, furo_left_e{};
  Ints<5> furo1{}, furo2{}, furo3{}, furo4{};
  IntTable<38, 5> dorahyouji_pai_u{};
  Ints<4> fpoint_x{}, fpoint_y{};
  Ints<5> boxy_x{}, boxy_y{};
  std::array<platform::Vec2, 37> pos_face{};
  // Placement fields.
  float offset_x = 0.0f, offset_z = 0.0f;
  float KYOKU_TEHAI_Y = 0.0f, tumo_p = 0.0f, PAI_POSI_FURO_X = 0.0f, PAI_POSI_FURO_Z = 0.0f;
  float PAI_POSI_FURO_DURING = 2.4804745f;  // pitch between table melds
  float sutepai_x = 0.0f, sutepai_y = 0.0f, sutepai_z = 0.0f, open_rotation = 0.0f, plus_x = 0.0f,
        houra_plus_z1 = 0.0f, houra_plus_z2 = 0.0f, houra_plus_z3 = 0.0f, tensu_rotate = 0.0f;
  int BUTTON_TEN_Y0_up = 0, BUTTON_TEN_Y1_up = 0;
  float moto_kaisi_tonkyoku_scale = 0.0f, moto_taikyoku_kaisi_scale = 0.0f,
        model_taikyokukaisi_jyu_scale = 0.0f, model_juni_jyu_scale = 0.0f, syoukaku_scale_x = 0.0f,
        syoukaku_scale_y = 0.0f;
  int DFU_N_SIZE_X = 0, Position_x = 0, Position_y = 0, yaku_banner_y = 0, syusi_banner_y = 0,
      during_x = 0, during_y = 0, cyousei_x = 0, cyousei_y = 0;
  int n_tonkyoku = 0, furen_kind = 0, model_kind = 0, nkgon_k = 0, nkgon_u = 0, nkgon_vector = 0,
      hozon_ff = 0, hozon_ghomsg_RIICHIFF = 0, dore = 0, nkgon_p = 0, nkgon_r = 0;
  float nkgon_time = 0.0f;
  Ints<5> g_dore{};
  int DBRN_HANE_OY_NORENCYAN = 0;  // stays 0
  // (jyoken_hyouji_timer is the rank mode's operation; this float keeps the old field's place.)
  float jyoken_hyouji_timer_limit = 0.0f;
  // Visual values.
  Color32 backgroundColor{0, 0, 0, 255};
  float RotateSpeed = 0.12f, UpDownSpeed = 0.012f;
  float druf = 0.68f;   // blue channel of the dora and red-five tint
  float kuron = 0.73f;  // grey of dimmed settings rows
  float center_floating = 0.1588f;

  // Screen matrix of the 16:9 fit.
  float m_DrawScaleRate = 0.0f;
  int m_DrawOffset_x = 0, m_DrawOffset_y = 0;
};

}  // namespace mahjong
