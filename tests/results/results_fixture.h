#pragma once

// The result screens' scene objects as start-up binds them (each image disabled until a
// screen shows it), the frame-paced backdrop fades stood in for by their hand-overs, and
// readers of what the screens show.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "state/game_controller.h"

namespace mahjong::testing {

// Creates and binds every object the result screens, the score panel, the ranking and the
// records screen draw. Objects are named after their field and indices ("fan_n_3_7").
void buildResultScene(platform::Scene& scene, GameController& game);

// Stands in for the frame driver's backdrop fades: once a result backdrop has been asked for
// (overlay 3 or 4) and 0.39 s of frames have passed, opens the screen the fade leads to, as
// the frame driver does (yaku screen, drawn-hand screen, or the ranking with the statistics
// saved).
void standInForBackdropFades(platform::Platform& engine, GameController& game);

// Whether an object is shown (its image or text enabled).
bool isShown(const platform::GameObject* o);
// The digit images of a table of digit sets [place][0..11 or 0..9] that are shown, left to
// right by x, as text: "+", "-" and the digits.
template <class Rows>
std::string shownDigits(const Rows& rows) {
  std::vector<std::pair<float, char>> seen;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (!isShown(row[i])) continue;
      const char c = i == 10 ? '+' : (i == 11 ? '-' : static_cast<char>('0' + i));
      seen.emplace_back(row[i]->image()->rect.x, c);
    }
  }
  std::sort(seen.begin(), seen.end());
  std::string out;
  for (const auto& entry : seen) out += entry.second;
  return out;
}

}  // namespace mahjong::testing
