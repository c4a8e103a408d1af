// The score panel between hands: one frame per seat with the portrait, the name plate, the
// placing badge and three digit rows (the hand's change, the sticks-and-honba change and the
// points), drawn in two stages, and the toggle that puts it aside to look at the table.

#include <optional>

#include "results/results_internal.h"
#include "state/table_model.h"

namespace mahjong {

namespace {

using results::at;
using results::at2;
using results::hide;
using results::show;
using results::showAt;

struct Portrait {
  float scale;
  float dx;
  float dy;
};

// A challenge-series opponent's portrait on the panel, by character 101..106.
constexpr Portrait kSeriesPortrait[6] = {{0.63f, -5, -20}, {0.79f, 21, -22},  {0.5f, -10, -21},
                                         {0.62f, 0, -19},  {0.62f, -21, -25}, {0.65f, 1, -24}};

enum class RowRule { Signed, Points };

// Draws v on a six-place row of digit sets ([place 0..5][image 0..11]) with its origin at
// (px, py): the digit of place p at px + 28p + 28. A change row is yellow above zero with a
// plus, red below with a minus, grey at zero; a points row is red below zero and grey else.
void drawRow(const ObjectRows<6>& row, int v, int px, int py, RowRule rule) {
  platform::Color colour = results::kGrey;
  if (v <= -10) {
    colour = results::kRed;
  } else if (rule == RowRule::Signed && v >= 10) {
    colour = results::kYellow;
  }
  std::optional<platform::Color> plus;
  if (rule == RowRule::Signed) plus = results::kYellow;
  results::drawDigitRow([&row](int p, int i) { return at2(row, p, i); }, v,
                        static_cast<float>(px + 28), 28.0f, static_cast<float>(py), colour, plus);
}

}  // namespace

void GameController::SYUSI_HYOUJI(int kind) {
  const ObjectRows<6>* changeRows[5] = {nullptr, &zougen1, &zougen2, &zougen3, &zougen4};
  const ObjectRows<6>* bonusRows[5] = {nullptr, &kensyou1, &kensyou2, &kensyou3, &kensyou4};
  const ObjectRows<6>* pointRows[5] = {nullptr, &tensu1, &tensu2, &tensu3, &tensu4};
  const int B = syusi_banner_y;
  const int seats = hito < 4 ? hito : 4;

  SCREEN_PROCESS = SCREEN_SYUSI;
  const float frameX[5] = {0, 0, 367, 0, -367};
  const float frameY[5] = {0, static_cast<float>(B - 86), static_cast<float>(B + 54),
                           static_cast<float>(B + 194), static_cast<float>(B + 54)};
  if (kind == 0 || kind == 2) {
    for (int s = 1; s <= seats; ++s) {
      platform::GameObject* back = at(kyoku_frame_back, s);
      platform::Color c = results::colorOf(back);
      c.a = alfhagen;
      results::setColor(back, c);
      showAt(back, frameX[s], frameY[s]);
      showAt(at(kyoku_frame_waku, s), frameX[s], frameY[s]);
    }
  }
  const int anchorX[5] = {0, -70, 297, -70, -437};
  const int anchorY[5] = {0, B - 64, B + 76, B + 216, B + 76};
  for (int s = 1; s <= 4; ++s) {
    boxy_x[s] = anchorX[s];
    boxy_y[s] = anchorY[s];
  }
  if (kind == 0 || kind == 2) {
    for (int s = 1; s <= seats; ++s) {
      tokun[s] = JyanTaku->Kyoku_Syuusi_Houraten[1][s];
      drawRow(*changeRows[s], tokun[s], boxy_x[s] + 32, boxy_y[s], RowRule::Signed);
    }
    for (int s = 1; s <= seats; ++s) {
      tokun[s] = JyanTaku->Kyoku_Syuusi_Kensyou[1][s];
      drawRow(*bonusRows[s], tokun[s], boxy_x[s] + 32, boxy_y[s] - 47, RowRule::Signed);
    }
  }
  if (kind == 1) {
    for (int s = 1; s <= 4; ++s) results::hideEvery(*pointRows[s]);
  }
  for (int s = 1; s <= seats; ++s) {
    tokun[s] =
        kind == 0 ? JyanTaku->Kyoku_Syuusi_Mototen[1][s] : JyanTaku->Kyoku_Syuusi_Tensu[1][s];
    Position_x = boxy_x[s] + 32;
    Position_y = boxy_y[s] - 94;
    drawRow(*pointRows[s], tokun[s], Position_x, Position_y, RowRule::Points);
  }
  // Every name plate, seated or not, and the seated characters' portraits.
  for (int c = 0; c <= 106; ++c) {
    if (c > 36 && c < 101) continue;
    results::setScale(at(compname, c), compname_syusi_scale, compname_syusi_scale,
                      compname_syusi_scale);
  }
  for (int s = 1; s <= seats; ++s) {
    const int charno = CharDataSetting[s].charno;
    Portrait look{model_kyoku_scale, 0, -122};
    if (charno >= 101 && charno <= 106) {
      look = kSeriesPortrait[charno - 101];
      model_kyoku_jyu_scale = look.scale;
    }
    platform::GameObject* portrait = at(model, charno);
    results::setScale(portrait, look.scale, look.scale, 1.0f);
    if (kind == 0 || kind == 2) {
      showAt(portrait, boxy_x[s] - 15 + look.dx, boxy_y[s] + look.dy);
      charn = s == 1 ? 0 : charno;
      showAt(at(compname, charn), static_cast<float>(boxy_x[s] + 132),
             static_cast<float>(boxy_y[s] + 47));
    }
  }
  for (int s = 1; s <= seats; ++s) {
    TOKUU[s] =
        kind == 0 ? JyanTaku->Kyoku_Syuusi_Mototen[1][s] : JyanTaku->Kyoku_Syuusi_Tensu[1][s];
  }
  JUNIKETTEI(100);
  for (int s = 1; s <= seats; ++s) {
    const int placing = JYUNK[s];
    if (placing >= 1 && placing <= 4) {
      showAt(at(kyoku_juni_cg, placing - 1), static_cast<float>(boxy_x[s] - 55),
             static_cast<float>(boxy_y[s] + 47));
    }
  }
  if (kind == 1 || kind == 2) {
    if (rule[RULE_SCORE_NOTICE] == 1) {
      SCREEN_PROCESS = SCREEN_OSIRASE0;
      results::showNotice(*this, 0);
    } else {
      SCREEN_SYUSI_BUTTON_HYOUJI();
    }
  }
}

void GameController::SCREEN_SYUSI_BUTTON_HYOUJI() {
  hide(cume0);
  results::hideRange(homebar, 0, 2);
  showAt(at(kyoku_taku_button, 0), 597, 160);
  results::place(at(kyoku_taku_button, 1), 597, 160);
  hide(at(kyoku_taku_button, 1));
  showAt(button_ok, ok_button_x, ok_button_y);
}

void GameController::taku_button_kesi(int kind) {
  if (kind == 1) {
    SYUSI_HYOUJI(2);
    return;
  }
  results::hideRange(kyoku_frame_back, 1, 4);
  results::hideRange(kyoku_frame_waku, 1, 4);
  for (const auto* rows : {&zougen1, &zougen2, &zougen3, &zougen4, &kensyou1, &kensyou2, &kensyou3,
                           &kensyou4, &tensu1, &tensu2, &tensu3, &tensu4}) {
    results::hideEvery(*rows);
  }
  results::hideRange(kyoku_juni_cg, 0, 3);
  const int seats = hito < 4 ? hito : 4;
  for (int s = 1; s <= seats; ++s) {
    const int charno = CharDataSetting[s].charno;
    if (charno < 1 || charno > 106) continue;
    hide(at(model, charno));
    hide(at(compname, s == 1 ? 0 : charno));
  }
}

void GameController::Click_kyoku_taku_button(int /*kind*/) {
  if (cyudan_flag || SCREEN_PROCESS == SCREEN_OSIRASE0) return;
  if (SYUSI_KESITA == 0) {
    taku_button_kesi(0);
    SYUSI_KESITA = 1;
    hide(at(kyoku_taku_button, 0));
    show(at(kyoku_taku_button, 1));
  } else {
    taku_button_kesi(1);
    SYUSI_KESITA = 0;
    hide(at(kyoku_taku_button, 1));
    show(at(kyoku_taku_button, 0));
  }
}

}  // namespace mahjong
