#pragma once

// Small scene helpers of the human's input: placing, showing and tinting the 2D images of
// the hand row and the action panel. Not part of the controller's interface.

#include <cstddef>
#include <string>

#include "platform/scene/scene.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"

namespace mahjong::input_detail {

// The anchored position of a 2D element is the centre of its image's rect.
inline void placeImage(platform::GameObject* object, float x, float y) {
  if (object == nullptr || object->image() == nullptr) return;
  object->image()->rect.x = x;
  object->image()->rect.y = y;
}

inline void enableImage(platform::GameObject* object, bool enabled) {
  if (object != nullptr && object->image() != nullptr) object->image()->enabled = enabled;
}

inline void tintImage(platform::GameObject* object, const platform::Color& color) {
  if (object != nullptr && object->image() != nullptr) object->image()->color = color;
}

inline constexpr platform::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Entry (code, copy) of a table of scene objects by display code and copy 1..4, or nullptr
// while start-up has not filled that row.
template <class Rows>
platform::GameObject* tableObject(const Rows& rows, int code, int copy) {
  if (code < 1 || code > 37 || copy < 1 || copy > 4) return nullptr;
  const auto& row = rows[static_cast<std::size_t>(code)];
  return static_cast<std::size_t>(copy) < row.size() ? row[static_cast<std::size_t>(copy)]
                                                     : nullptr;
}

// The drawn tile's slot, and the number of slots the human's hand uses.
inline int humanSlots(const GameController& g) {
  return drawSlot(g.furokazu[0]);
}

// The hand-row image shown in slot s, or nullptr for an empty slot.
inline platform::GameObject* slotImage(const GameController& g, int s) {
  const auto& p = g.poin0[s];
  return tableObject(g.tehaikun, p.k, p.u);
}

// The first hand slot 1..last whose image is (k, u), 0 when none.
inline int slotOfImage(const ClientState& g, int k, int u, int last) {
  for (int s = 1; s <= last; ++s) {
    if (g.poin0[s].k == k && g.poin0[s].u == u) return s;
  }
  return 0;
}

// Moves the image of slot s to height y and records it.
inline void setSlotHeight(GameController& g, int s, float y) {
  placeImage(slotImage(g, s), g.poin0[s].x, y);
  g.poin0[s].y = y;
}

// The three chi shapes around the offered discard h: 1 = (h-2, h-1), 2 = (h-1, h+1),
// 3 = (h+1, h+2). Whether shape j fits the tile counts in Q; the codes 10, 20 and 30 are
// never held, so no shape runs across two suits.
inline bool chiShapeFits(const GameController& g, int shape) {
  const int h = g.pHO;
  auto held = [&g](int c) { return c >= 1 && c <= 37 && g.Q[c] >= 1; };
  switch (shape) {
    case 1:
      return h >= 3 && held(h - 2) && held(h - 1);
    case 2:
      return h >= 2 && held(h - 1) && held(h + 1);
    case 3:
      return held(h + 1) && held(h + 2);
    default:
      return false;
  }
}

// The tiles (a, b) of chi shape j around h.
inline int chiShapeTile(int h, int shape, int which) {
  static constexpr int kOffsets[4][2] = {{0, 0}, {-2, -1}, {-1, 1}, {1, 2}};
  return h + kOffsets[shape][which];
}

// The end of a committed discard, whoever made it: the input state goes back to idle and the
// action panel is hidden, since the offers it showed went with the discard.
void closeDiscardInput(GameController& g);

// Ends the blink of the discard on offer and shows its tile again.
void endCallBlink(GameController& g);

// Re-attaches a button under "Canvas", places it and scales it uniformly, and shows it.
void showButton(GameController& g, const std::string& name, float x, float y, float scale);

}  // namespace mahjong::input_detail
