// The centre panel (seat winds, scores, tiles left, round indicator, turn light) and the side
// panel (dora column, honba and riichi-stick counters, frame and buttons).

#include <algorithm>
#include <cstdlib>

#include "presentation/draw_order.h"
#include "presentation/presentation_internal.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

// Banner number 1..8 and round face 0..7 of a hand, or false for a hand out of range.
bool roundOf(const GameController& g, int hand, int& banner, int& face) {
  if (g.GAME_JOIN) {
    if (hand < 1 || hand > 8) return false;
    const bool last = g.rule[RULE_LENGTH] == 0 && hand == 4;
    banner = last ? 8 : hand;
    face = last ? 7 : hand - 1;
    return true;
  }
  if (hand < 1 || hand > 6) return false;
  const bool last = (g.rule[RULE_LENGTH] == 0 && hand == 3) ||
                    (g.rule[RULE_LENGTH] == 1 && hand == 6) ||
                    (g.GAME_MODE == GameController::MODE_RASUMAESEN && hand == 6);
  if (last) {
    banner = 8;
    face = 7;
  } else {
    banner = hand <= 3 ? hand : hand + 1;
    face = hand <= 3 ? hand - 1 : hand;
  }
  return true;
}

// A seat's score stands in the band between the centre plate and the box's rim on the seat's
// side, centred on that side for a five-digit score (columns 1 to 5); the rarer longer scores
// reach further to the seat's left. The digit boards are stretched to the band's depth.
constexpr float kScorePitch = 0.27f, kScoreMiddleColumn = 3.0f, kScoreZ = -1.16f;
constexpr platform::Vec3 kScoreDigitScale{1.15f, 1.0f, 1.2f};

void placeScoreDigit(GameController& g, platform::GameObject* digit, int seat, int column,
                     int face) {
  if (digit == nullptr) return;
  poseOnSeat(digit,
             platform::Vec3{(static_cast<float>(column) - kScoreMiddleColumn) * kScorePitch,
                            g.center_floating + g.offset_y, kScoreZ},
             platform::Vec3{0.0f, 180.0f, 0.0f}, seat);
  activate(digit, true);
  showFace(digit, g.tensu_mats, g.tensu_dammy_mats, face);
}

// The two-digit counters of the side panel: tens image at x + 24, units at x + 29 (one digit)
// or x + 46 (two digits).
void showCounter(GameController& g, int tensRow, int unitsRow, int value, float y) {
  const float x = g.tenbouhyouji_x;
  const int tens = value / 10;
  if (tens >= 1 && tens <= 9) show2D(poolObject(g.tenbou_n, tensRow, tens), x + 24.0f, y - 4.0f);
  const int units = value - 10 * tens;
  if (units >= 0 && units <= 9) {
    show2D(poolObject(g.tenbou_n, unitsRow, units), value <= 9 ? x + 29.0f : x + 46.0f, y - 4.0f);
  }
}

// A revealed indicator draws over every face-down slot of the column (the slots are bound after
// the indicators); the stick icons likewise over the side panel's frame.
void raiseAboveFaceDown(const GameController& g, platform::GameObject* indicator) {
  for (const auto* slots : {&g.paise_dorahyouji, &g.paise_dorahyouji1}) {
    for (const platform::GameObject* slot : *slots) drawOver(indicator, {slot});
  }
}

}  // namespace

void GameController::kyoku_kaisi_prepare() {
  tnsp_henkou();
  if (JyanTaku == nullptr) return;
  auto& model = *JyanTaku;
  for (int seat = 1; seat <= hito && seat <= 4; ++seat) model.Tehai_Tokuten[seat] = TOKUU[seat];
  tokuten_hyouji();
  activate(entry(nokori, 1), true);
  activate(entry(nokori, 2), true);
  model.Situation_Kyoku = TONKYOKU;
  int banner = 0, face = 0;
  if (roundOf(*this, TONKYOKU, banner, face)) {
    n_tonkyoku = banner;
    showFace(center_tonkyoku, center_tonkyoku_mats, center_tonkyoku_dammy_mats, face);
  }
  Hyouji_nokori();
}

void GameController::tnsp_henkou() {
  const int seats = GAME_JOIN ? 4 : 3;
  if (MYOY < 1 || MYOY > seats) return;
  for (int plate = 1; plate <= seats; ++plate) {
    showFace(entry(tnsp, plate), tnsp_mats, tnsp_dammy_mats, mod(plate - MYOY, seats));
  }
}

void GameController::tokuten_hyouji() {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int c = 0; c <= 7; ++c) activate(poolObject(tensu, seat, c), false);
  }
  if (JyanTaku == nullptr) return;
  for (int seat = 1; seat <= hito && seat <= 4; ++seat) {
    tensu_rotate = seatAngle(seat);
    const int s = JyanTaku->Tehai_Tokuten[seat];
    const long long magnitude = std::llabs(static_cast<long long>(s));
    if (s < 0) {
      const int column = s < -99999 ? -1 : (s <= -10000 ? 0 : (s <= -1000 ? 1 : 2));
      placeScoreDigit(*this, poolObject(tensu, seat, 0), seat, column, 10);
    }
    long long rest = magnitude;
    bool shown = false;
    static constexpr long long kPlaces[4] = {100000, 10000, 1000, 100};
    for (int c = 0; c <= 3; ++c) {
      if (magnitude >= kPlaces[c] || shown) {
        const int digit = static_cast<int>((rest / kPlaces[c]) % 10);
        placeScoreDigit(*this, poolObject(tensu, seat, c + 1), seat, c, digit);
        rest %= kPlaces[c];
        shown = true;
      }
    }
    if (magnitude >= 10) placeScoreDigit(*this, poolObject(tensu, seat, 5), seat, 4, 0);
    placeScoreDigit(*this, poolObject(tensu, seat, 6), seat, 5, 0);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    for (int c = 0; c <= 6; ++c) {
      if (platform::GameObject* digit = poolObject(tensu, seat, c)) {
        digit->localScale = kScoreDigitScale;
      }
    }
  }
}

void GameController::Hyouji_nokori() {
  if (JyanTaku == nullptr) return;
  const int left = JyanTaku->Situation_Nokori;
  if (left >= 10) {
    showFace(entry(nokori, 1), nokori_mats, nokori_dammy_mats, (left / 10) % 10);
  } else {
    activate(entry(nokori, 1), false);
  }
  if (left >= 0) showFace(entry(nokori, 2), nokori_mats, nokori_dammy_mats, left % 10);
}

void GameController::YMDORA(int kind) {
  if (JyanTaku == nullptr) return;
  auto& model = *JyanTaku;
  if (kind == -1) {
    show2D(leftwaku, leftwaku_x, leftwaku_y);
    show2D(leftwaku_in, leftwaku_x, leftwaku_y);
    show2D(cume0, cume0_x, cume0_y);
    if (GAME_MODE == MODE_DANKYUISEN) show2D(entry(homebar, 2), homebar_x, homebar_y);
    // The layout button of the current layout, in its own place.
    show2D(entry(homebar, homebar_kind == 1 ? 1 : 0), homebar_x, homebarLayoutY(*this));
    show2D(entry(tenbou, 0), tenbouhyouji_x, tenbouhyouji_y);
    show2D(entry(tenbou, 1), tenbouhyouji_x, tenbouhyouji_y - 60.0f);
    for (int k = 0; k <= 1; ++k) drawOver(entry(tenbou, k), {leftwaku, leftwaku_in});
    for (int d = 0; d <= 9; ++d) {
      hide2D(poolObject(tenbou_n, 2, d));
      hide2D(poolObject(tenbou_n, 4, d));
      if (d >= 1) {
        hide2D(poolObject(tenbou_n, 1, d));
        hide2D(poolObject(tenbou_n, 3, d));
      }
    }
    showCounter(*this, 1, 2, model.Situation_Honba, tenbouhyouji_y);
    showCounter(*this, 3, 4, model.Situation_Reachbou, tenbouhyouji_y - 62.0f);
    return;
  }
  const float pitch = 92.0f * paise_dorahyouji_scale;
  if (kind == 0) {
    for (int c = 1; c <= 37; ++c) {
      for (int u = 1; u <= 4; ++u) hide2D(poolObject(dorahyouji_pai, c, u));
    }
    for (int slot = 1; slot <= 5; ++slot) {
      show2D(rule[RULE_TILE_DESIGN] != 0 ? entry(paise_dorahyouji1, slot)
                                         : entry(paise_dorahyouji, slot),
             dorahyouji_x, dorahyouji_y - pitch * static_cast<float>(slot - 1));
    }
    return;
  }
  if (kind < 1 || kind > 5) return;
  const int at = 2 * kind - 1;
  const int code =
      displayCode(pM_Kind[static_cast<std::size_t>(at)], pM_Aka[static_cast<std::size_t>(at)]);
  if (code < 1 || code > 37) return;
  if (kind == 1) {
    dorahyouji_pai_u[code][1] = 1;
    show2D(poolObject(dorahyouji_pai, code, 1), dorahyouji_x, dorahyouji_y);
    raiseAboveFaceDown(*this, poolObject(dorahyouji_pai, code, 1));
    return;
  }
  const int copy = takeCopy(*this, dorahyouji_pai_u, code, "dora indicator");
  if (copy == 0) return;
  show2D(poolObject(dorahyouji_pai, code, copy), dorahyouji_x,
         dorahyouji_y - pitch * static_cast<float>(kind - 1));
  raiseAboveFaceDown(*this, poolObject(dorahyouji_pai, code, copy));
}

void GameController::timer_center_light_routine() {
  if (center_light_object != nullptr) {
    if (center_light_object->renderer() == nullptr) center_light_object->addRenderer();
    center_light_object->renderer()->color = clamped(platform::Color{0.46f, 0.46f, 0.46f, 1.0f});
  }
  timercount_center_light = 0.0f;
  timer_center_light = 0;
}

}  // namespace mahjong
