// The end-of-hand panel of a won hand: winner, round, hand and melds, indicators, seat wind,
// win type, limit banner, one line per yaku with its han, the fu and han totals and the
// points.

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "presentation/draw_order.h"
#include "results/results_internal.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "state/util.h"

namespace mahjong {

namespace {

using results::at;
using results::at2;
using results::showAt;

struct Portrait {
  float x;
  float y;
  float scale;
};

constexpr Portrait kSeriesPortrait[6] = {{-494, -39, 0.76f}, {-478, -35, 0.93f},
                                         {-504, -20, 0.58f}, {-504, -20, 0.71f},
                                         {-525, -45, 0.77f}, {-509, -35, 0.86f}};

// The round header (round, seat wind and win type between two sparkles) starts right of the
// side panel, which stays on the screen's left edge under the result.
constexpr float kHeaderShift = 104.0f;

// The top and the pitch of the yaku lines by their count: up to eight lines hang from the
// banner's row; longer lists start from fixed rows and close up.
struct LineLayout {
  int upTo;         // the most lines the layout holds
  bool fromBanner;  // the top is counted from the banner's row
  int top;
  int pitch;
};

constexpr LineLayout kLineLayouts[] = {{6, true, 59, 62},  {7, true, 59, 61},   {8, true, 59, 54},
                                       {9, false, 83, 52}, {10, false, 86, 46}, {11, false, 90, 41},
                                       {19, false, 90, 39}};

const LineLayout& lineLayout(int lines) {
  for (const LineLayout& layout : kLineLayouts) {
    if (lines <= layout.upTo) return layout;
  }
  return kLineLayouts[std::size(kLineLayouts) - 1];
}

}  // namespace

void GameController::KYOKU_HYOUJI() {
  const auto shownBefore = drawnChildren(yaku_back != nullptr ? yaku_back->parent() : nullptr);
  const JyanTakuScript& m = *JyanTaku;
  const int hn = houra_number;
  const int vs = ntCUNIT(goumsg->KYOKU_Jyansi[hn - 1]);
  Kcoro1 = vs - 1;
  const bool nagashi = m.Kyoku_Yaku_Name[hn][1] == YAKU_NAGASI_MANGAN;
  const int limit = m.Kyoku_Mangan[hn];
  const bool yakuman = limit == 5 || limit == 6;

  KYOKU_TEHAI_Y = static_cast<float>(yaku_banner_y + 148);
  yakuPanelWinner(vs);
  yakuPanelRound();
  if (!nagashi) {  // nagashi mangan has no hand on the panel
    kyoku_tehai_hyoujikun(vs);
    for (int meld = 1; meld <= 4; ++meld) Kyoku_hyouji_furo(vs, meld);
  }
  yakuPanelIndicators();
  yakuPanelSeatAndWinType(vs, nagashi);
  yakuPanelLimit(limit);
  results::recordWin(*this, limit);  // what the win leaves for the rank mode and the statistics
  yakuPanelLines(yakuman);
  if (!yakuman) yakuPanelTotals();
  yakuPanelPoints();
  showAt(rule_yaku, ok_button_x, ok_button_y + 217);
  showAt(button_ok, ok_button_x, ok_button_y);
  // The panel draws over its backdrop, and the name plate over the frames' bottom edge.
  liftOver(yaku_back, shownBefore);
  drawOver(at(compname, charn), {at(hourframe, 0), at(hourframe, 1)});
}

// The winner's frame, name plate and portrait (none for a portrait number without a picture).
void GameController::yakuPanelWinner(int vs) {
  showAt(at(hourframe, 0), -504, -45);
  results::setColor(at(hourframe, 1), {1, 1, 1, 0.8f});
  showAt(at(hourframe, 1), -503.4f, -24);
  const int charno = vs >= 1 && vs <= 4 ? CharDataSetting[vs].charno : 0;
  charn = vs == 1 ? 0 : charno;
  showAt(at(compname, charn), -504, -149);
  platform::GameObject* portrait = at(model, charno);
  if (charno >= 1 && charno <= 99) {
    results::setScale(portrait, model_hourframe_scale, model_hourframe_scale, 1);
    showAt(portrait, -504, -126.6f);
  } else if (charno >= 101 && charno <= 106) {
    const Portrait& p = kSeriesPortrait[charno - 101];
    results::setScale(portrait, p.scale, p.scale, 1);
    showAt(portrait, p.x, p.y);
  } else {
    results::setScale(portrait, 0, 0, 1);
    showAt(portrait, -504, -149);
  }
}

// The round's name between its two sparkles.
void GameController::yakuPanelRound() {
  const auto y = static_cast<float>(yaku_banner_y + 330);
  showAt(at(kyoku_deco, 0), -598 + kHeaderShift, y);
  showAt(at(kyoku_deco, 1), -397 + kHeaderShift, y);
  if (KYOKUN >= 1 && KYOKUN <= 8) showAt(at(kyoku_tonkyoku, KYOKUN), -497 + kHeaderShift, y);
}

// The dora and ura-dora indicator rows: each indicator takes the first free copy of its tile
// (a red five its own picture), an empty slot its placeholder. The slot and the code are left
// in the shared counters `j` and `k`.
void GameController::yakuPanelIndicators() {
  JyanTakuScript& m = *JyanTaku;
  const int hn = houra_number;
  const int B = yaku_banner_y;
  const float pitch = 92.0f * u_tehai_scale;
  for (int row = 0; row < 2; ++row) {
    for (j = 1; j <= 5; ++j) {
      k = row == 0 ? m.Kyoku_OmoteDora_Kind[hn][j] : m.Kyoku_UraDora_Kind[hn][j];
      const int red = row == 0 ? m.Kyoku_OmoteDora_Aka[hn][j] : m.Kyoku_UraDora_Aka[hn][j];
      const float x = (row == 0 ? -65.0f : 290.0f) + pitch * static_cast<float>(j - 1);
      if (k >= 1) {
        if (k % 10 == 5 && red >= 1) k += 5;
        int c = 0;
        if (k <= 37) {
          for (int copy = 1; copy <= 4 && c == 0; ++copy) {
            if (m.Kyoku_doran_u[k][copy] == 0) c = copy;
          }
        }
        if (c != 0) {
          m.Kyoku_doran_u[k][c] = 1;
          showAt(at2(row == 0 ? d_tehai1 : d_tehai2, k, c), x, static_cast<float>(B + 292));
        }
      } else {
        const int slot = row == 0 ? j : j + 5;
        showAt(at(rule[RULE_TILE_DESIGN] != 0 ? d_paise1 : d_paise, slot), x,
               static_cast<float>(B + 312));
      }
    }
  }
  showAt(at(dorahyouji_text, 0), -196, static_cast<float>(B + 312));
  showAt(at(dorahyouji_text, 1), 225, static_cast<float>(B + 312));
}

// The winner's seat wind (the dealer's label is 1) and, but for nagashi mangan, self-draw or
// ron.
void GameController::yakuPanelSeatAndWinType(int vs, bool nagashi) {
  const auto y = static_cast<float>(yaku_banner_y + 282);
  if (hito >= 1) showAt(at(kyoku_cya, mod(vs - pMYOY, hito) + 1), -573 + kHeaderShift, y);
  if (!nagashi) {
    showAt(at(kyoku_tumoho, JyanTaku->Kyoku_Tumo[houra_number] >= 1 ? 1 : 0), -443 + kHeaderShift,
           y);
  }
}

// The limit class `limit`: its sound, and its banner for mangan and above.
void GameController::yakuPanelLimit(int limit) {
  if (AudioScript* sound = results::effects(*this)) {
    if (limit == 1) {
      sound->MANGAN_();
    } else if (limit >= 2 && limit <= 4) {
      sound->HANEMAN_();
    } else if (limit >= 5 && limit <= 7) {
      sound->YAKUMAN_();
    } else {
      sound->RYUKYOKU_();
    }
  }
  if (limit >= 1 && limit <= 7) {
    const bool centred = limit == 5 || limit == 6;
    showAt(at(mangan_hyouji, limit - 1), centred ? 0.0f : 377.0f,
           static_cast<float>(centred ? yaku_banner_y - 69 : yaku_banner_y + 10));
  }
}

// One line per yaku (a result holds up to 19), each with its own han digits unless the hand
// is a yakuman. An unknown yaku keeps its row empty. The line is left in the shared counter `i`.
void GameController::yakuPanelLines(bool yakuman) {
  const JyanTakuScript& m = *JyanTaku;
  const int hn = houra_number;
  const int lines = std::min(m.Kyoku_YakuMax[hn], 19);
  const LineLayout& layout = lineLayout(lines);
  const int top = layout.top + (layout.fromBanner ? yaku_banner_y : 0);
  for (i = 1; i <= lines; ++i) {
    const auto Y = static_cast<float>(top - (i - 1) * layout.pitch);
    const int id = m.Kyoku_Yaku_Name[hn][i];
    if (id < 1 || id > 56) continue;
    showAt(at(yaku, id), -90, Y);
    if (yakuman) continue;
    const int h = m.Kyoku_Yaku_Number[hn][i];
    if (h >= 0 && h < 10) {
      showAt(at2(fan_n, i, h), 30, Y - 1);
    } else if (h >= 10) {
      showAt(at2(fan_n_tens, i, (h / 10) % 10), -8, Y - 1);
      showAt(at2(fan_n, i, h % 10), 30, Y - 1);
    }
    showAt(at(dfan, i), 81, Y + 1);
  }
}

// The fu (25 as it is, any other rounded up to tens) and the han totals.
void GameController::yakuPanelTotals() {
  const JyanTakuScript& m = *JyanTaku;
  const int han = m.Kyoku_Fan[houra_number];
  if (han < 1) return;
  const int rawFu = m.Kyoku_Fu[houra_number];
  const int fuShown = rawFu == 25 ? 25 : (rawFu + 9) / 10 * 10;
  if (fuShown < 1) return;
  const auto y = static_cast<float>(yaku_banner_y - 120);
  const float X = han >= 10 ? 318.0f : 354.0f;
  if (fuShown >= 100) showAt(at2(dfu_n, 1, (fuShown / 100) % 10), X - 108, y);
  if (fuShown >= 10) showAt(at2(dfu_n, 2, (fuShown / 10) % 10), X - 72, y);
  showAt(at2(dfu_n, 3, fuShown % 10), X - 36, y);
  showAt(kfu, X + 11, y + 2);
  if (han >= 10) showAt(at2(dfan_n, 1, (han / 10) % 10), 388, y);
  showAt(at2(dfan_n, 2, han % 10), 424, y);
  showAt(kfan, 471, y + 1);
}

// The points, without a sign; the last two places are always 0.
void GameController::yakuPanelPoints() {
  const int magnitude = std::abs(JyanTaku->Kyoku_Syuusi_Houraten[houra_number][0]);
  const auto py = static_cast<float>(yaku_banner_y - 200);
  const int placeValue[7] = {0, 100000, 10000, 1000, 100, 10, 1};
  for (int q = 1; q <= 6; ++q) {
    const bool drawn = q == 6 || magnitude >= placeValue[q];
    if (!drawn) continue;
    const int digit = q <= 4 ? (magnitude / placeValue[q]) % 10 : 0;
    showAt(at2(dtensu_n, q, digit), static_cast<float>(466 - 46 * (7 - q)), py);
  }
  showAt(dtensu, 473, py - 5);
}

namespace results {

void hideYakuPanel(GameController& g) {
  hideRange(g.yaku, 1, 56);
  hideEvery(g.fan_n);
  hideEvery(g.fan_n_tens);
  hideRange(g.dfan, 0, static_cast<int>(g.dfan.size()) - 1);
  hideEvery(g.dfan_n);
  hideEvery(g.dfu_n);
  hideEvery(g.dtensu_n);
  hideRange(g.kyoku_tonkyoku, 1, 8);
  hideRange(g.kyoku_cya, 1, 4);
  hideRange(g.kyoku_tumoho, 0, 1);
  hideRange(g.kyoku_deco, 0, 1);
  hideRange(g.hourframe, 0, 1);
  hide(g.kfan);
  hide(g.kfu);
  hide(g.dtensu);
  hideRange(g.mangan_hyouji, 0, 6);
  hide(g.ryukyoku_back);
  hide(g.ryukyoku_moji);
  hideRange(g.ryukyoku_n, 0, 5);
}

void hideNamePlates(GameController& g) {
  for (int c = 0; c <= 106; ++c) {
    if (c > 36 && c < 101) continue;
    platform::GameObject* plate = at(g.compname, c);
    hide(plate);
    setColor(plate, kWhite);
  }
}

}  // namespace results

}  // namespace mahjong
