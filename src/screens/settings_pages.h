#pragma once

// The rows of the three settings pages: which saved entry each row edits, which option set
// of the scene shows it, and what each column stores. The pages, the decide button and the
// tests read the same table.

#include <span>
#include <vector>

#include "state/game_controller.h"

namespace mahjong::screens {

enum class RowKind {
  TwoOption,  // highlights [0], [1]; buttons [2], [3]; a value other than column 0's shows 1
  Music,      // the button under the highlight is hidden; an unknown value shows none
  Strength,   // an unknown value shows no highlight
  Speed,      // an unknown value leaves the highlights as they were
};

struct SettingsRow {
  int entry;  // index into rule / k_rule, also the saved key "rule<entry>"
  RowKind kind;
  std::span<platform::GameObject* const> set;  // highlights and buttons of the row
  platform::GameObject* label;
  std::vector<int> values;      // what each column stores
  std::vector<int> highlights;  // index in `set` of each column's highlight
  std::vector<int> buttons;     // index in `set` of each column's button
  bool wide;                    // the music and strength rows use the narrower pitch
};

enum class Page { Environment, Rules, Difficulty };

std::vector<SettingsRow> settingsRows(const GameController& g, Page page);

// The page open in SCREEN_PROCESS or SCREEN_OVER, if any.
bool openPage(const GameController& g, Page& page);

}  // namespace mahjong::screens
