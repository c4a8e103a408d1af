// The records screen: three pages of the loaded statistics set (match and hand figures with
// their rates, then the wins per yaku), switched by tabs, closed by OK.

#include <cmath>
#include <string>

#include "presentation/draw_order.h"
#include "results/results_internal.h"

namespace mahjong {

namespace results {

// One decimal place with a comma between thousands and a point before the decimal, the same
// on every machine whatever its locale.
std::string formatN1(double value) {
  // NaN and infinity have no meaningful rounding through llround, so they print as 0.0.
  if (!std::isfinite(value)) value = 0.0;
  // Everything after this works on whole tenths, so the rounding happens once: 1234.56 becomes
  // 12346 and prints as "1,234.6".
  long long tenths = std::llround(value * 10.0);
  // The sign comes from the rounded tenths, not from the input, so -0.04 prints as "0.0" and not
  // "-0.0".
  const bool negative = tenths < 0;
  if (negative) tenths = -tenths;
  std::string whole = std::to_string(tenths / 10);
  // Commas go in from the right, so an insertion never shifts a position still to come: "1234567"
  // takes one at 4, then one at 1. Stopping above 0 keeps "123" from getting a leading comma.
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) {
    whole.insert(static_cast<std::size_t>(at), ",");
  }
  return (negative ? "-" : "") + whole + "." + std::to_string(tenths % 10);
}

}  // namespace results

namespace {

using results::at;

// a / b x scale, or 0 while b is 0.
double ratio(long long a, long long b, double scale) {
  // Both counts become doubles before the division; dividing as integers would turn 1 of 3 at
  // scale 100 into 0 instead of 33.3.
  return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b) * scale;
}

// The integer quotient a / b truncated towards zero, or 0 while b is 0.
std::string quotient(long long a, long long b) {
  return std::to_string(b == 0 ? 0 : a / b);
}

// A text's position as given to showAt. Entry 0 of the table below is filler, because the texts
// count from 1.
struct Spot {
  float x;
  float y;
};

// Page 1: where each text 1..22 stands.
// The placings' counts (1..4) and rates (5..8) stand under their column headings.
constexpr Spot kPage1[23] = {{0, 0},
                             {-372, 267.6f},
                             {-372, 204.2f},
                             {-372, 140.8f},
                             {-372, 77.4f},
                             {-535, 267.6f},
                             {-535, 204.2f},
                             {-535, 140.8f},
                             {-535, 77.4f},
                             {-73, 253},
                             {-40, 139},
                             {-421, 12.3f},
                             {-451.2f, -51.1f},
                             {-451.2f, -114.5f},
                             {-421, -177.9f},
                             {-421, -241.3f},
                             {-451.2f, -304.7f},
                             {-69.2f, 12.3f},
                             {-69.2f, -51.1f},
                             {-69.2f, -114.5f},
                             {-69.2f, -177.9f},
                             {-39, -241.3f},
                             {-69.2f, -304.7f}};

}  // namespace

// Opens the records with first == 1, which also places the backdrop and the tabs, or only changes
// the page with any other value. While the notice behind osirase_back is shown the call does
// nothing.
void GameController::RECORD_HYOUJI_ROUTINE(int kind, int first) {
  if (results::shown(osirase_back)) return;
  // The three pages write into the same text objects but use 22, 29 and 15 of them, so all are
  // hidden first; otherwise texts 16 to 29 of page 2 would stay on page 3.
  results::hideRange(score_object, 1, 29);
  if (first == 1) {
    // The title's guide button would stand over the records; closing them shows it again.
    results::hide(nyumon);
    results::showAt(record_back, 0, 0);
    results::showAt(at(record_option, 0), 418, 300);
    for (int k = 1; k <= 3; ++k) {
      results::showAt(at(record_option, k), 433, static_cast<float>(329 - 114 * k));
    }
  }
  results::showAt(button_kakunin, kakunin_button_x + 4, kakunin_button_y);
  drawOver(button_kakunin,
           {record_back, at(record_object, 0), at(record_object, 1), at(record_object, 2)});
  // An unknown page leaves the frame and OK in place, with no values and SCREEN_PROCESS unchanged.
  if (kind < 1 || kind > 3) return;
  const int screens[4] = {0, SCREEN_SCORE1, SCREEN_SCORE2, SCREEN_SCORE3};
  // Click_button_kakunin recognises the records by these three values, so OK can close the screen
  // only once one of them is set.
  SCREEN_PROCESS = screens[kind];
  for (int k = 1; k <= 3; ++k) {
    // record_option holds the tabs in 1..3 and their highlights in 4..6, while the pages are
    // record_object 0..2. A highlight takes its tab's own position, for example y = 329 - 228 =
    // 101 for tab 2.
    platform::GameObject* highlight = at(record_option, k + 3);
    platform::GameObject* page = at(record_object, k - 1);
    if (k == kind) {
      results::showAt(highlight, 433, static_cast<float>(329 - 114 * k));
      results::showAt(page, -134, 0);
    } else {
      results::hide(highlight);
      results::hide(page);
    }
  }
  if (kind == 3) {
    results::showAt(button_syoukyo, 56, kakunin_button_y);
    drawOver(button_syoukyo,
             {record_back, at(record_object, 0), at(record_object, 1), at(record_object, 2)});
  } else {
    results::hide(button_syoukyo);
  }
  platform::GameObject* cover = at(record_object, 3);
  // The cover belongs to page 1 with RECORD_KIND false, the same case in which RECORD_SCORE_HYOUJI
  // leaves out the fourth-place texts 4 and 8.
  if (kind == 1 && !RECORD_KIND) {
    results::showAt(cover, -300, 74);
    drawOver(cover, {at(record_object, 0)});
  } else {
    results::hide(cover);
  }
  RECORD_SCORE_HYOUJI(kind);
}

void GameController::Click_record_option(int kind) {
  RECORD_HYOUJI_ROUTINE(kind, 0);
}

// Fills and places the texts of one page, from option for page 1 and from ykun for pages 2 and 3.
// It hides nothing itself and relies on RECORD_HYOUJI_ROUTINE having cleared the previous page.
void GameController::RECORD_SCORE_HYOUJI(int kind) {
  auto write = [this](int k, const std::string& value, float x, float y) {
    platform::GameObject* o = at(score_object, k);
    if (!o) return;
    if (platform::Text* t = o->text()) t->text = value;
    results::showAt(o, x, y);
  };
  if (kind == 1) {
    const auto& o = option;
    const bool four = RECORD_KIND;
    auto n1 = [](double v) { return results::formatN1(v); };
    for (int k = 1; k <= 22; ++k) {
      if (!four && (k == 4 || k == 8)) continue;
      std::string value;
      switch (k) {
        case 1:
        case 2:
        case 3:
        case 4:
          value = std::to_string(o[k]);
          break;
        case 5:
        case 6:
        case 7:
        case 8:
          // Text k is the rate of placing k - 4 among o[0]: 30 first places in 120 give 25.0%.
          value = n1(ratio(o[k - 4], o[0], 100.0)) + "%";
          break;
        case 9:
          value = std::to_string(o[0]);
          break;
        case 10: {
          // The average placing. Counts of 3, 2, 4 and 1 in 10 matches weigh 3 + 4 + 12 + 4 = 23
          // and show 2.3. The long long factors widen each product before it is summed.
          long long weighted = 1LL * o[1] + 2LL * o[2] + 3LL * o[3];
          if (four) weighted += 4LL * o[4];
          value = n1(ratio(weighted, o[0], 1.0));
          break;
        }
        case 11:
          value = quotient(o[14], o[0]);
          break;
        case 12:
          // Unlike texts 5 to 8, the percentages from here on are written without a percent sign.
          value = n1(ratio(o[5], o[12], 100.0));
          break;
        case 13:
          value = n1(ratio(o[6], o[12], 100.0));
          break;
        case 14:
          value = quotient(o[7], o[5]);
          break;
        case 15:
          value = quotient(o[8], o[6]);
          break;
        case 16:
          value = n1(ratio(o[9], o[12], 100.0));
          break;
        case 17:
          value = n1(ratio(o[15], o[9], 100.0));
          break;
        case 18:
          value = n1(ratio(o[10], o[12], 100.0));
          break;
        case 19:
          value = n1(ratio(o[16], o[10], 100.0));
          break;
        case 20:
          value = n1(ratio(o[11], o[5], 100.0));
          break;
        case 21:
          // Scale 1 makes this an average per o[5] and not a percentage: 45 over 10 shows 4.5.
          value = n1(ratio(o[17], o[5], 1.0));
          break;
        case 22:
          value = n1(ratio(o[18], o[19], 100.0));
          break;
        default:
          break;
      }
      write(k, value, kPage1[k].x, kPage1[k].y);
    }
    return;
  }
  // The y of row n in a column, counted from 1: row 1 stands at 302 and row 11 at -306.
  auto column = [](int n) { return 302.0f - 60.8f * static_cast<float>(n - 1); };
  if (kind == 2) {
    for (int k = 1; k <= 29; ++k) {
      // Columns of 11, 11 and 7 entries; k = 23 starts the third one at x = 2 with n = 1.
      const float x = k <= 11 ? -550.0f : (k <= 22 ? -274.0f : 2.0f);
      const int n = k <= 11 ? k : (k <= 22 ? k - 11 : k - 22);
      write(k, std::to_string(ykun[k]), x, column(n));
    }
  } else if (kind == 3) {
    for (int k = 1; k <= 15; ++k) {
      const float x = k <= 11 ? -440.0f : -87.0f;
      const int n = k <= 11 ? k : k - 11;
      // This page shows ykun 35 to 49, so k = 12 writes ykun[46] at the top of the second column.
      write(k, std::to_string(ykun[34 + k]), x, column(n));
    }
  }
}

}  // namespace mahjong
