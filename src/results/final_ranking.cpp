// The final ranking at match end: one row per placing with portrait, name plate, placing
// image, final points and uma; the crown on the top row and the highlight on the human's.

#include "presentation/draw_order.h"
#include "results/results_internal.h"
#include "state/messages.h"
#include "state/table_model.h"

namespace mahjong {

namespace {

using results::at;
using results::at2;
using results::hide;
using results::showAt;

struct Portrait {
  float scale;
  float x;
  float dy;
};

// A challenge-series opponent's portrait on the ranking, by character 101..106.
constexpr Portrait kSeriesPortrait[6] = {{0.43f, -6, 3},  {0.53f, 0, 5},    {0.39f, -15, 5},
                                         {0.47f, -15, 5}, {0.44f, -27, -2}, {0.51f, -13, 4}};

float rowY(int placing) {
  return static_cast<float>(373 - 158 * placing);
}

// Draws a ranking row: place k (0..5 for 100000 down to the units) at x 57 + 27k; red digits
// below zero, grey else. The final points keep their digit sets in rows 1..6 of their table.
void drawPoints(const ObjectRows<7>& row, int v, float y) {
  results::drawDigitRow([&row](int p, int i) { return at2(row, p + 1, i); }, v, 57.0f, 27.0f, y,
                        v <= -10 ? results::kRed : results::kGrey, std::nullopt);
}

// The uma carries a grey plus as well; its digit sets are rows 0..5.
void drawUma(const ObjectRows<6>& row, int v, float y) {
  results::drawDigitRow([&row](int p, int i) { return at2(row, p, i); }, v, 57.0f, 27.0f, y,
                        v <= -10 ? results::kRed : results::kGrey, results::kGrey);
}

}  // namespace

void GameController::JUNI_HYOUJI(int kind) {
  const int seats = hito < 4 ? hito : 4;
  for (int s = 1; s <= seats; ++s) {
    const int v = ntCUNIT(s);
    if (v < 1 || v > 4) continue;
    JyanTaku->Hancyan_Juni[v] = goumsg->Hancyan_Juni[s];
    JyanTaku->Hancyan_Tensu[v] = goumsg->Hancyan_Tensu[s];
    JyanTaku->Hancyan_UMtensu[v] = goumsg->Hancyan_UMtensu[s];
    JyanTaku->Hancyan_Uma[v] = goumsg->Hancyan_Uma[s];
    JyanTaku->Hancyan_Ruike[v] = goumsg->Hancyan_Ruike[s];
  }
  if (kind == 1) return;
  const auto shownBefore = drawnChildren(yaku_back != nullptr ? yaku_back->parent() : nullptr);

  for (int r = 1; r <= seats; ++r) jyunikun[r] = 0;
  for (int r = 1; r <= seats; ++r) {
    for (int s = 1; s <= seats; ++s) {
      if (JyanTaku->Hancyan_Juni[s] == r) jyunikun[r] = s;
    }
  }
  for (int r = 1; r <= seats; ++r) {
    const int s = jyunikun[r];
    if (s < 1) continue;
    const int charno = CharDataSetting[s].charno;
    platform::GameObject* portrait = at(model, charno);
    if (charno >= 101 && charno <= 106) {
      const Portrait& look = kSeriesPortrait[charno - 101];
      model_juni_jyu_scale = look.scale;
      results::setScale(portrait, look.scale, look.scale, 1.0f);
      showAt(portrait, look.x, rowY(r) + look.dy);
    } else {
      results::setScale(portrait, model_juni_scale, model_juni_scale, model_juni_scale);
      showAt(portrait, -15.0f, rowY(r) - 64.0f);
    }
    charn = s == 1 ? 0 : charno;
    platform::GameObject* plate = at(compname, charn);
    results::setScale(plate, compname_juni_scale, compname_juni_scale, compname_juni_scale);
    showAt(plate, 137.0f, rowY(r) + 40.5f);
  }
  showAt(juni_result, 0.0f, 323.0f);
  for (int r = 1; r <= seats; ++r) {
    platform::GameObject* back = at(juni_frame_back, r);
    const platform::Color c = results::colorOf(back);
    red = c.r;
    green = c.g;
    blue = c.b;
    results::setColor(back, {red, green, blue, alfhagen});
    showAt(back, 0.0f, rowY(r));
    showAt(at(juni_frame_waku, r), 0.0f, rowY(r));
    if (r == JyanTaku->Hancyan_Juni[1]) showAt(juni_frame_yusyou, 0.0f, rowY(r));
    if (r == 1) {
      showAt(oukan, -160.0f, rowY(1));
      showAt(at(juni_cg, 1), -162.0f, rowY(1));
    } else {
      showAt(at(juni_cg, r), -158.0f, rowY(r));
    }
  }
  platform::GameObject* backdrop = yaku_back;
  if (GAME_MODE != MODE_DANKYUISEN && GAME_MODE != MODE_SASIUMASEN &&
      JyanTaku->Hancyan_Juni[1] == 1) {
    backdrop = yaku_back_yusyou;
    hide(yaku_back);
  }
  results::setColor(backdrop, results::kWhite);
  showAt(backdrop, 0.0f, 0.0f);
  results::setColor(backdrop, {red, green, blue, alfhagen});

  const ObjectRows<7>* pointRows[5] = {nullptr, &tokuten1, &tokuten2, &tokuten3, &tokuten4};
  const ObjectRows<6>* umaRows[5] = {nullptr, &uma1, &uma2, &uma3, &uma4};
  for (int r = 1; r <= seats; ++r) {
    const int s = jyunikun[r];
    if (s < 1) continue;
    tokun[s] = JyanTaku->Hancyan_Tensu[s];
    Position_x = 30;
    Position_y = static_cast<int>(rowY(r)) - 2 * boxy_moji_during_y;
    drawPoints(*pointRows[s], tokun[s], static_cast<float>(Position_y));
  }
  for (int r = 1; r <= seats; ++r) {
    const int s = jyunikun[r];
    if (s < 1) continue;
    tokun[s] = JyanTaku->Hancyan_Uma[s];
    Position_y = 333 - 158 * r - 2 * boxy_moji_during_y;
    drawUma(*umaRows[s], tokun[s], static_cast<float>(Position_y));
  }
  showAt(button_kakunin, 450.0f, -290.0f);
  // The ranking draws over its backdrop.
  liftOver(backdrop, shownBefore);
  // Earlier screens (the match opening, the hand results, an earlier ranking) leave the
  // portraits and name plates anywhere in the drawing order: each stands over every row.
  std::vector<const platform::GameObject*> rows{juni_frame_yusyou};
  for (int r = 1; r <= seats; ++r) {
    rows.push_back(at(juni_frame_back, r));
    rows.push_back(at(juni_frame_waku, r));
  }
  for (int r = 1; r <= seats; ++r) {
    const int s = jyunikun[r];
    if (s < 1) continue;
    drawOverAll(at(model, CharDataSetting[s].charno), rows);
    drawOverAll(at(compname, s == 1 ? 0 : CharDataSetting[s].charno), rows);
  }
}

void GameController::showFinalRanking() {
  JUNI_HYOUJI(0);
  OPTION_ROUTINE();
  if (AudioScript* s = results::effects(*this)) {
    const bool first = JyanTaku != nullptr && JyanTaku->Hancyan_Juni[1] == 1;
    if (GAME_MODE == MODE_DANKYUISEN || GAME_MODE == MODE_SASIUMASEN || !first) {
      s->JYUNI_SOUND_();
    } else {
      s->JYUNI_SOUND1_();
    }
  }
  autoConfirmResult();
}

void GameController::JYUNI_KESI() {
  results::hideRange(model, 1, 36);
  results::hideRange(model, 101, 106);
  const int seats = hito < 4 ? hito : 4;
  for (int r = 1; r <= seats; ++r) {
    hide(at(juni_frame_back, r));
    hide(at(juni_frame_waku, r));
    hide(at(juni_cg, r));
  }
  hide(oukan);
  hide(juni_frame_yusyou);
  hide(juni_result);
  for (const auto* rows : {&tokuten1, &tokuten2, &tokuten3, &tokuten4}) {
    results::hideRows(*rows, 1, 6, 0, 11);
  }
  for (const auto* rows : {&uma1, &uma2, &uma3, &uma4}) results::hideRows(*rows, 1, 5, 0, 11);
  for (int s = 1; s <= seats; ++s) {
    hide(at(compname, s == 1 ? 0 : CharDataSetting[s].charno));
  }
}

}  // namespace mahjong
