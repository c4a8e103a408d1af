// The settings pages (environment, rules, difficulty): opening them from the title or the
// pause menu, their layout and highlights, and the option buttons that edit the working copy.

#include <algorithm>
#include <unordered_set>

#include "presentation/draw_order.h"
#include "screens/screens_internal.h"
#include "screens/settings_pages.h"

namespace mahjong {

using screens::at;
using screens::hide;
using screens::hideRange;
using screens::Page;
using screens::place;
using screens::placeShow;
using screens::playSound;
using screens::RowKind;
using screens::SettingsRow;
using screens::show;
using screens::Sound;

namespace screens {

// Each row lists entry, kind, set, label, values, highlights, buttons and wide. The three lists
// run in parallel: column c stores values[c], lights set[highlights[c]] and is pressed through
// set[buttons[c]], so they must keep the same length and order. The set is a span over the
// controller's own objects, so a row must not outlive g.
std::vector<SettingsRow> settingsRows(const GameController& g, Page page) {
  const std::vector<int> two{0, 1};
  const std::vector<int> twoButtons{2, 3};
  switch (page) {
    case Page::Environment:
      // The music row's fourth column stores 0 and uses set indices 6 and 7, because 0 to 5 are
      // taken by the first three highlights and buttons. Click_button_econfig repeats this mapping
      // from button index to value, so the two must change together.
      return {
          {7,
           RowKind::Music,
           g.rconfig100_button,
           at(g.rconfig, 10),
           {1, 2, 3, 0},
           {0, 1, 2, 6},
           {3, 4, 5, 7},
           true},
          {8,
           RowKind::TwoOption,
           g.rconfig8_button,
           at(g.rconfig, 5),
           {1, 0},
           two,
           twoButtons,
           false},
          {9,
           RowKind::TwoOption,
           g.rconfig9_button,
           at(g.rconfig, 6),
           {0, 1},
           two,
           twoButtons,
           false},
          {10,
           RowKind::Speed,
           g.rconfig10_button,
           at(g.rconfig, 7),
           {0, 1, 2},
           {0, 1, 2},
           {3, 4, 5},
           false},
          {26,
           RowKind::TwoOption,
           g.rconfig101_button,
           at(g.rconfig, 11),
           {0, 1},
           two,
           twoButtons,
           false},
      };
    // Entry 0 stores its column number, while entries 1 to 3 store 1 in the left column and 0 in
    // the right. Click_button_rconfig does the same inversion with 1 - u.
    case Page::Rules:
      return {
          {0,
           RowKind::TwoOption,
           g.rconfig0_button,
           at(g.rconfig, 0),
           {0, 1},
           two,
           twoButtons,
           false},
          {1,
           RowKind::TwoOption,
           g.rconfig1_button,
           at(g.rconfig, 1),
           {1, 0},
           two,
           twoButtons,
           false},
          {2,
           RowKind::TwoOption,
           g.rconfig2_button,
           at(g.rconfig, 2),
           {1, 0},
           two,
           twoButtons,
           false},
          {3,
           RowKind::TwoOption,
           g.rconfig3_button,
           at(g.rconfig, 3),
           {1, 0},
           two,
           twoButtons,
           false},
      };
    // Entry 5 stores the column number from 0 to 4; entry 6 is inverted like most of the rules,
    // which Click_button_dconfig has to match.
    case Page::Difficulty:
      return {
          {5,
           RowKind::Strength,
           g.rconfig5_button,
           at(g.rconfig, 8),
           {0, 1, 2, 3, 4},
           {0, 1, 2, 3, 4},
           {5, 6, 7, 8, 9},
           true},
          {6,
           RowKind::TwoOption,
           g.rconfig6_button,
           at(g.rconfig, 9),
           {1, 0},
           two,
           twoButtons,
           false},
      };
  }
  // Reached only for a value outside the enum; callers then loop over no rows.
  return {};
}

// SCREEN_PROCESS is looked at before SCREEN_OVER, so it wins if both name a page. When neither
// does, page is left as it was and the caller must go by the result.
bool openPage(const GameController& g, Page& page) {
  for (const int screen : {g.SCREEN_PROCESS, g.SCREEN_OVER}) {
    if (screen == g.SCREEN_CONFIG_ENVIRONMENT) {
      page = Page::Environment;
      return true;
    }
    if (screen == g.SCREEN_CONFIG_RULE) {
      page = Page::Rules;
      return true;
    }
    if (screen == g.SCREEN_CONFIG_DIFFICULT) {
      page = Page::Difficulty;
      return true;
    }
  }
  return false;
}

}  // namespace screens

namespace {

// An index outside the set gives null, so a set shorter than the table expects is not read past
// its end.
platform::GameObject* member(const SettingsRow& row, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < row.set.size()
             ? row.set[static_cast<std::size_t>(index)]
             : nullptr;
}

// Column 0 sits at the base position and each further column one pitch to the right, with a
// separate base and pitch for wide rows.
float columnX(const GameController& g, const SettingsRow& row, int c) {
  return row.wide ? g.rule_posi_b_difficult_x + g.rule_during_difficult_x * static_cast<float>(c)
                  : g.rule_posi_b_x + g.rule_during_x * static_cast<float>(c);
}

// Rows go downwards by subtracting from y. The top is a parameter because labels and buttons start
// at different heights.
float rowY(const GameController& g, float top, int r) {
  return top - g.rule_during_y * static_cast<float>(r);
}

// Places and shows a page's labels and option buttons, all of them (and their highlights, shown
// later) drawn over the page's background.
void layOut(GameController& g, Page page, float labelX) {
  placeShow(g.r_back, 0.0f, 0.0f);
  // Opened from the pause menu, the page covers the table, the action buttons offered before
  // it opened included.
  if (g.r_back != nullptr) g.r_back->setAsLastSibling();
  const auto rows = screens::settingsRows(g, page);
  // Gathers what belongs on the page: the labels, whole sets including highlights that are not
  // shown yet, and the three closing buttons, which BUTTON_DECIDE_HYOUJI places later. The lift
  // has to follow the background's move to the last place, or the background would end up above
  // them again.
  std::unordered_set<const platform::GameObject*> onPage = {g.button_decide, g.button_torikesi,
                                                            g.button_config_tojiru};
  for (const SettingsRow& row : rows) {
    onPage.insert(row.label);
    onPage.insert(row.set.begin(), row.set.end());
  }
  liftPageOver(g.r_back, onPage);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const SettingsRow& row = rows[r];
    placeShow(row.label, labelX, rowY(g, g.rule_posi_y, static_cast<int>(r)));
    // Only buttons are placed here; redraw places a highlight when its column is chosen.
    for (std::size_t c = 0; c < row.buttons.size(); ++c) {
      placeShow(member(row, row.buttons[c]), columnX(g, row, static_cast<int>(c)),
                rowY(g, g.rule_posi_b_y, static_cast<int>(r)));
    }
  }
}

// Shows the highlight of the column holding the working copy's value.
void redraw(GameController& g, Page page) {
  const auto rows = screens::settingsRows(g, page);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const SettingsRow& row = rows[r];
    // Reads k_rule and not rule, so an edit shows before it is decided.
    const int value = g.k_rule[static_cast<std::size_t>(row.entry)];
    const auto found = std::find(row.values.begin(), row.values.end(), value);
    // The column is the value's position in the list, not the value itself: entry 8 holding 1 with
    // values {1, 0} gives column 0. A value not in the list gives -1.
    int column = found == row.values.end() ? -1 : static_cast<int>(found - row.values.begin());
    if (row.kind == RowKind::TwoOption && column < 0) column = 1;
    // Music and strength rows go on with -1, which matches no column, so the loop below hides all
    // their highlights.
    if (column < 0 && row.kind == RowKind::Speed) continue;
    for (std::size_t c = 0; c < row.highlights.size(); ++c) {
      platform::GameObject* highlight = member(row, row.highlights[c]);
      if (static_cast<int>(c) == column) {
        placeShow(highlight, columnX(g, row, column),
                  rowY(g, g.rule_posi_b_y, static_cast<int>(r)));
        // The chosen column's highlight covers its button.
        for (const int b : row.buttons) drawOver(highlight, {member(row, b)});
      } else {
        hide(highlight);
      }
    }
    // The former choice's button was hidden by an earlier redraw, so the others are shown again
    // each time. With column -1 all four buttons are shown.
    if (row.kind == RowKind::Music) {
      for (std::size_t c = 0; c < row.buttons.size(); ++c) {
        if (static_cast<int>(c) == column) {
          hide(member(row, row.buttons[c]));
        } else {
          show(member(row, row.buttons[c]));
        }
      }
    }
  }
}

// The rules and difficulty pages are read-only while the match is paused: their option
// buttons are shown grey.
void greyWhilePaused(GameController& g, Page page) {
  const platform::Color grey{g.kuron, g.kuron, g.kuron, 1.0f};
  for (const SettingsRow& row : screens::settingsRows(g, page)) {
    // White has to be set again when not paused, since an earlier opening may have left the same
    // objects grey. On the rules page it goes to set members 0 to 3, the highlights as well as the
    // buttons; on the difficulty page only to the buttons.
    if (g.cyudan_flag) {
      for (const int b : row.buttons) screens::tint(member(row, b), grey);
    } else if (page == Page::Rules) {
      for (int i = 0; i <= 3; ++i) screens::tint(member(row, i), screens::kWhite);
    } else {
      for (const int b : row.buttons) screens::tint(member(row, b), screens::kWhite);
    }
  }
}

}  // namespace

// Clears the title buttons and the pause menu for every kind, unknown ones included, before the
// switch. Kinds 0 to 2 open a settings page, 3 a question notice, 4 returns to the match, and 5
// and 6 show the records.
void GameController::Click_button_config(int kind) {
  playSound(*this, Sound::Kon);
  hide(title_button_back);
  // Kind 3 keeps this backdrop under its question; answer 3 of Click_button_decide hides it.
  if (kind != 3) hide(cyudan_back);
  hideRange(title_button, 1, 12);
  // openModePanel does nothing while this flag is set, so it must fall together with the panel.
  TITLE_BUTTON_BACK_HYOUJI = false;
  GOLD_KESI();
  hideRange(button_config, 0, 4);
  // The handlers that go back to a paused match show this button again.
  if (kind >= 0 && kind <= 3) hide(at(right_button, 1));
  switch (kind) {
    case 0:
    case 1:
    case 2:
      // A fresh working copy on each opening drops edits left by a page that was closed undecided.
      // It must come before the page is drawn, because redraw reads it.
      k_rule = rule;
      if (kind == 0) {
        SCREEN_OVER = SCREEN_CONFIG_ENVIRONMENT;
        ENVIRON_HYOUJI_0();
      } else if (kind == 1) {
        SCREEN_OVER = SCREEN_CONFIG_RULE;
        RULE_HYOUJI_0();
      } else {
        SCREEN_OVER = SCREEN_CONFIG_DIFFICULT;
        DIFFICULT_HYOUJI_0();
      }
      break;
    case 3:
      SCREEN_OVER = SCREEN_CONFIG_CYUDAN;
      OSIRASE(3);
      break;
    case 4:
      if (cyudan_flag) cyudan_flag = false;
      SCREEN_OVER = SCREEN_NORMAL;
      break;
    case 5:
    case 6:
      // Kind 5 gives true, the value startMode passes to Getstrage for a four-player table; kind 6
      // gives false, as for three players.
      RECORD_KIND = kind == 5;
      Getstrage(RECORD_KIND);
      RECORD_HYOUJI_ROUTINE(1, 1);
      break;
    default:
      break;
  }
}

// This page is not greyed, and the argument 1 keeps decide and cancel on offer even while paused.
void GameController::ENVIRON_HYOUJI_0() {
  layOut(*this, Page::Environment, rule_posi_x);
  ENVIRON_HYOUJI();
  BUTTON_DECIDE_HYOUJI(1);
}

// The argument 0 leaves a paused player only the close button, in line with the grey options.
void GameController::RULE_HYOUJI_0() {
  layOut(*this, Page::Rules, rule_posi_x);
  greyWhilePaused(*this, Page::Rules);
  RULE_HYOUJI();
  BUTTON_DECIDE_HYOUJI(0);
}

void GameController::DIFFICULT_HYOUJI_0() {
  layOut(*this, Page::Difficulty, rule_posi_x - 5.0f);
  greyWhilePaused(*this, Page::Difficulty);
  DIFFICULT_HYOUJI();
  BUTTON_DECIDE_HYOUJI(0);
}

void GameController::ENVIRON_HYOUJI() {
  redraw(*this, Page::Environment);
}
void GameController::RULE_HYOUJI() {
  redraw(*this, Page::Rules);
}
void GameController::DIFFICULT_HYOUJI() {
  redraw(*this, Page::Difficulty);
}

// u is the pressed column. For kinds 1 to 3 the left column, u = 0, stores 1. The stored value
// must agree with settingsRows, or the highlight lands on the other column. Presses are ignored
// while paused.
void GameController::Click_button_rconfig(int kind, int u) {
  if (cyudan_flag || kind < 0 || kind > 3) return;
  k_rule[static_cast<std::size_t>(kind)] = kind == 0 ? u : 1 - u;
  RULE_HYOUJI();
}

void GameController::Click_button_dconfig(int kind, int u) {
  if (cyudan_flag || (kind != 5 && kind != 6)) return;
  k_rule[static_cast<std::size_t>(kind)] = kind == 6 ? 1 - u : u;
  DIFFICULT_HYOUJI();
}

// Unlike the other two handlers this one also works while paused. Kinds 9, 10 and 26 store u
// unchanged.
void GameController::Click_button_econfig(int kind, int u) {
  int value = u;
  if (kind == 8) {
    value = 1 - u;
  } else if (kind == 7) {
    // For music, u is the button's index in the set, not its column: button 5 stores 3 and button
    // 7 stores 0.
    switch (u) {
      case 3:
        value = 1;
        break;
      case 4:
        value = 2;
        break;
      case 5:
        value = 3;
        break;
      case 7:
        value = 0;
        break;
      default:
        break;  // an unmapped index is stored as it is
    }
  } else if (kind != 9 && kind != 10 && kind != 26) {
    // Leaving here keeps an unknown kind from being used as an index into k_rule.
    return;
  }
  k_rule[static_cast<std::size_t>(kind)] = value;
  ENVIRON_HYOUJI();
}

void GameController::BUTTON_DECIDE_HYOUJI(int kind) {
  if (kind == 0 && cyudan_flag) {
    placeShow(button_config_tojiru, 430.0f, -220.0f);
  } else {
    placeShow(button_torikesi, 430.0f, -119.0f);
    placeShow(button_decide, 430.0f, -244.0f);
  }
}

// Closes the page without copying k_rule back to rule.
void GameController::Click_config_tojiru() {
  const screens::ShowHeldUpdateNotice heldNotice(*this);
  playSound(*this, Sound::Ton);
  config_kesi();
  if (cyudan_flag) {
    show(at(right_button, 1));
    cyudan_flag = false;
    SCREEN_OVER = SCREEN_NORMAL;
  }
}

// Sets up only the frame; Click_button_decide calls loadGamePage afterwards.
void GameController::webrule_hyouji() {
  placeShow(rule_back, 0.0f, 0.0f);
  placeShow(button_vertical_tojiru, ok_button_x, ok_button_y);
  place(rule_online, 535.0f, 220.0f);
  // Said only when the page that opens now cannot be shown (CallOnPageFailed).
  if (platform::Text* notice = rule_unshown ? rule_unshown->text() : nullptr) {
    notice->enabled = false;
  }
  // The page opens over the screen it was asked from: the title's buttons and the result
  // screens' digits, which stay in the overlay drawn after the canvas, included; its close
  // button covers the result screens' OK at the same place.
  if (platform::GameObject* front = engine.scene.find("Overlay")) {
    // The list runs from back to front, since each object in turn becomes the last sibling. The
    // parent is set first because the order counts among the new parent's children.
    for (platform::GameObject* o : {rule_back, button_vertical_tojiru, rule_online, rule_unshown}) {
      if (o == nullptr) continue;
      o->setParent(front);
      o->setAsLastSibling();
    }
  }
  setGamePageVisible(true);
}

namespace {

// A file's path in lines of at most `width` characters, broken after a '/' where it can be.
std::string wrappedPath(const std::string& path, std::size_t width) {
  std::string out;
  std::string line;
  std::size_t start = 0;
  while (start < path.size()) {
    // Searching from start + 1 skips the slash that opens the current part, so "/home/a.html"
    // splits into "/home" and "/a.html", and a wrapped line begins with its slash.
    std::size_t end = path.find('/', start + 1);
    end = end == std::string::npos ? path.size() : end;
    std::string part = path.substr(start, end - start);
    if (!line.empty() && line.size() + part.size() > width) {
      out += line + "\n";
      line.clear();
    }
    // A part too long for one line is cut hard: at width 56, 130 characters give 56, 56 and a rest
    // of 18. The line is empty by then, so no earlier text is overtaken.
    while (part.size() > width) {
      out += part.substr(0, width) + "\n";
      part.erase(0, width);
    }
    line += part;
    start = end;
  }
  return out + line;
}

}  // namespace

void GameController::CallOnPageFailed(const std::string& file, const std::string& why) {
  engine.log.error("web view: cannot show " + file + " (" + why + "); it can be opened by hand");
  platform::Text* notice = rule_unshown ? rule_unshown->text() : nullptr;
  // The failure is logged in any case, but the notice appears only while the page's frame is still
  // up, as the player may have closed it meanwhile.
  if (notice == nullptr || !screens::shown(rule_back)) return;
  notice->text = "ページを表示できませんでした。\nブラウザで次のファイルを開いてください。\n\n" +
                 wrappedPath(file, 56);
  notice->enabled = true;
}

}  // namespace mahjong
