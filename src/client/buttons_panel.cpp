// The action button panel over the table and the centre message banner.

#include <string>

#include "client/input_scene.h"

namespace mahjong {

using input_detail::enableImage;
using input_detail::placeImage;

namespace input_detail {

// Finds the button by name and does nothing when it is absent. Without a Canvas it is still
// placed, scaled and enabled, but keeps its current parent and order.
void showButton(GameController& g, const std::string& name, float x, float y, float scale) {
  platform::GameObject* button = g.engine.scene.find(name);
  if (button == nullptr) return;
  if (platform::GameObject* canvas = g.engine.scene.find("Canvas")) {
    button->setParent(canvas);
    // Offered while the pause menu (or a page opened from it) or the rank-mode conditions
    // window is open, the button waits under the menu's backdrop or the window, the lower.
    const platform::GameObject* cover = nullptr;
    if (g.cyudan_flag && g.cyudan_back != nullptr && g.cyudan_back->parent() == canvas) {
      cover = g.cyudan_back;
    }
    // The window counts only while active with its image enabled. If both covers are up, the one
    // with the smaller sibling index wins, so the button ends up beneath both.
    const platform::GameObject* window = g.jyoken_frame;
    if (window != nullptr && window->parent() == canvas && window->activeSelf() &&
        window->image() != nullptr && window->image()->enabled &&
        (cover == nullptr || window->siblingIndex() < cover->siblingIndex())) {
      cover = window;
    }
    if (cover != nullptr) button->setSiblingIndex(cover->siblingIndex());
  }
  placeImage(button, x, y);
  button->localScale = platform::Vec3{scale, scale, scale};
  enableImage(button, true);
}

}  // namespace input_detail

// Rebuilds the panel from NakiKind and REACHPUSHED_COUNT, so both must be set beforehand. It only
// turns images on; the click handlers call button_disable first to clear the old layout.
void GameController::Tentou_routine() {
  if (homebar_kind == 1) {
    button_ten_y = ukind != 0 ? BUTTON_TEN_Y1_up : BUTTON_TEN_Y0_up;
  } else {
    button_ten_y = ukind != 0 ? BUTTON_TEN_Y1 : BUTTON_TEN_Y0;
  }
  const float rowY = static_cast<float>(button_ten_y);
  const auto& offer = JyanTaku->NakiKind;

  if (REACHPUSHED_COUNT >= 1) {
    input_detail::showButton(*this, "button_ten0", 240.0f, rowY, tentou_scale);
    return;
  }
  if (offer[4] >= 1) input_detail::showButton(*this, "button_ten1", 240.0f, rowY, tentou_scale);

  int counted = 0;
  for (int entry : {1, 2, 3, 5, 6, 8}) {
    if (offer[entry] >= 1) ++counted;
  }
  // Buttons run leftwards from x0 in steps of 187. Chi and pon alone count 2, giving -100 and
  // -287. With a win offer as well the count is 3: x0 starts at 50, the win button sits at 0 and
  // moves x0 to -100, and the others land at -287 and -474.
  float x0 = -250.0f;
  if (offer[8] == 0) {
    if (counted == 2) x0 = -100.0f;
    if (counted == 3) x0 = 50.0f;
    if (counted == 4) x0 = 148.0f;
  }

  int slot = 0;
  int position = 0;
  for (int entry : {5, 1, 2, 3, 6, 7, 8}) {
    if (offer[entry] < 1) continue;
    // The kind is also the button's number: entries 1, 2, 3 and 6 become 2, 3, 4 and 7, while both
    // 5 and 8 share the win button.
    const int kind = (entry == 5 || entry == 8) ? 5 : entry == 7 ? 8 : entry + 1;
    Tentou[slot].kind = kind;
    if (kind == 5) {
      placeImage(yohaku[5], 0.0f, rowY);
      enableImage(yohaku[5], true);
      input_detail::showButton(*this, "button_ten5", 0.0f, rowY, tentou_agari_scale);
      x0 -= 150.0f;
      ++position;
    } else if (kind == 8) {
      // The pass only enables its touch area, so it uses a Tentou slot but no place in the row.
      enableImage(cancel_back, true);
    } else {
      const float x = x0 - 187.0f * static_cast<float>(position);
      float y = rowY;
      if (kind != 7 && TEBAN_turn == 3 && NPHO[4] >= 19) y += 140.0f;
      placeImage(yohaku[kind], x, y);
      enableImage(yohaku[kind], true);
      input_detail::showButton(*this, "button_ten" + std::to_string(kind), x, y, tentou_scale);
      ++position;
    }
    ++slot;
  }
}

// Hides images only; the offers stay in NakiKind, which lets Tentou_routine bring the same panel
// back.
void GameController::button_disable() {
  for (int b = 0; b <= 7; ++b) enableImage(yohaku[b], false);
  for (int b = 0; b <= 7; ++b)
    enableImage(engine.scene.find("button_ten" + std::to_string(b)), false);
  enableImage(cancel_back, false);
}

// A kind outside 1 to 6 shows the bare backing. A message already up is not hidden here; that
// takes CENTER_TEXT_KESI.
void GameController::CENTER_TEXT(int kind) {
  placeImage(chitext_back, 0.0f, 220.0f);
  enableImage(chitext_back, true);
  if (kind < 1 || kind > 6) return;
  placeImage(chitext[kind], 0.0f, 220.0f);
  enableImage(chitext[kind], true);
}

void GameController::CENTER_TEXT_KESI() {
  enableImage(chitext_back, false);
  for (int t = 1; t <= 6; ++t) enableImage(chitext[t], false);
}

}  // namespace mahjong
