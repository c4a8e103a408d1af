#pragma once

// Small helpers of the result screens and the erasers: showing, hiding and placing the bound
// 2D images and texts. Every helper accepts an unbound (null) object and then does nothing, so
// a scene that lacks an object never crashes a screen.

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "presentation/sound_components.h"
#include "state/codes.h"
#include "state/game_controller.h"

namespace mahjong::results {

// The effects component, or null while sound effects are off or no sound object is bound.
inline AudioScript* effects(const GameController& g) {
  if (g.rule[RULE_SOUND] < 1 || g.sound_object == nullptr) return nullptr;
  return g.sound_object->getComponent<AudioScript>();
}

// Hands the result screen just put away over to the screens, through the step start-up bound.
// True while an interstitial holds the next hand. A step left unbound is logged as the fault it
// is, and the screens are left as they are.
inline bool leaveToScreens(GameController& g, int screen) {
  if (g.resultScreenLeft == nullptr) {
    g.engine.log.error("no screens step follows result screen " + std::to_string(screen));
    return false;
  }
  return (g.*g.resultScreenLeft)(screen);
}

// Opens the screens' notice box on the notice of that kind, through the step start-up bound.
inline void showNotice(GameController& g, int kind) {
  if (g.openNotice == nullptr) {
    g.engine.log.error("no screens step opens notice " + std::to_string(kind));
    return;
  }
  (g.*g.openNotice)(kind);
}

// Disables the object's image and text.
inline void hide(platform::GameObject* o) {
  if (!o) return;
  if (platform::Image* im = o->image()) im->enabled = false;
  if (platform::Text* tx = o->text()) tx->enabled = false;
}

// Enables the object's image and text.
inline void show(platform::GameObject* o) {
  if (!o) return;
  if (platform::Image* im = o->image()) im->enabled = true;
  if (platform::Text* tx = o->text()) tx->enabled = true;
}

inline bool shown(const platform::GameObject* o) {
  if (!o) return false;
  if (const platform::Image* im = o->image()) return im->enabled;
  if (const platform::Text* tx = o->text()) return tx->enabled;
  return false;
}

// Sets the anchored position of the object's image (and its local position, where a text
// without an image is placed).
inline void place(platform::GameObject* o, float x, float y) {
  if (!o) return;
  if (platform::Image* im = o->image()) {
    im->rect.x = x;
    im->rect.y = y;
  }
  o->localPosition.x = x;
  o->localPosition.y = y;
}

// Places the object, then shows it.
inline void showAt(platform::GameObject* o, float x, float y) {
  place(o, x, y);
  show(o);
}

inline void setColor(platform::GameObject* o, platform::Color c) {
  if (!o) return;
  if (platform::Image* im = o->image()) im->color = c;
  if (platform::Text* tx = o->text()) tx->color = c;
}

inline platform::Color colorOf(const platform::GameObject* o) {
  if (o) {
    if (const platform::Image* im = o->image()) return im->color;
  }
  return {};
}

inline void setScale(platform::GameObject* o, float x, float y, float z) {
  if (o) o->localScale = {x, y, z};
}

inline void deactivate(platform::GameObject* o) {
  if (o) o->setActive(false);
}

// The entry of a table, or null when the index lies outside it.
template <class Table>
platform::GameObject* at(const Table& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return table[static_cast<std::size_t>(index)];
}

// The entry [row][column] of a table of rows, or null outside it.
template <class Rows>
platform::GameObject* at2(const Rows& rows, int row, int column) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  const auto& r = rows[static_cast<std::size_t>(row)];
  if (column < 0 || static_cast<std::size_t>(column) >= r.size()) return nullptr;
  return r[static_cast<std::size_t>(column)];
}

// Hides entries first..last of a table (entries outside it are passed over).
template <class Table>
void hideRange(const Table& table, int first, int last) {
  for (int i = first; i <= last; ++i) hide(at(table, i));
}

// Hides rows first..last, columns from..to of a table of rows.
template <class Rows>
void hideRows(const Rows& rows, int first, int last, int from, int to) {
  for (int r = first; r <= last; ++r) {
    for (int c = from; c <= to; ++c) hide(at2(rows, r, c));
  }
}

// Hides every object of every row.
template <class Rows>
void hideEvery(const Rows& rows) {
  for (const auto& row : rows) {
    for (platform::GameObject* o : row) hide(o);
  }
}

inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kGrey{0.9f, 0.9f, 0.9f, 1.0f};
inline constexpr platform::Color kYellow{0.95f, 0.95f, 0.0f, 1.0f};
inline constexpr platform::Color kRed{0.95f, 0.0f, 0.0f, 1.0f};

// Draws v on a row of six digit places (100000 down to the units), place p at x0 + pitch x p.
// `imageAt(p, i)` is image i of place p (0..9 the digits, 10 the plus, 11 the minus). A place is
// drawn when |v| reaches its value, the units always; the units digit is always 0 (points are
// multiples of 100). One sign goes a place to the left of the first digit of ten or more: the
// minus for a negative v, else the plus in `plus` when given.
template <class ImageAt>
void drawDigitRow(ImageAt imageAt, int v, float x0, float pitch, float y, platform::Color colour,
                  std::optional<platform::Color> plus) {
  constexpr int kPlaceValue[6] = {100000, 10000, 1000, 100, 10, 1};
  const int magnitude = std::abs(v);
  int rest = v;
  bool signPlaced = false;
  for (int p = 0; p < 6; ++p) {
    const int value = kPlaceValue[p];
    if (p < 5 && magnitude < value) continue;
    int digit = 0;
    if (p < 4) {
      digit = std::abs(rest / value);
      rest %= value;
    } else if (p == 4) {
      digit = std::abs(rest / 10);
    }
    const float x = x0 + pitch * static_cast<float>(p);
    platform::GameObject* image = imageAt(p, digit);
    setColor(image, colour);
    showAt(image, x, y);
    if (signPlaced || value < 10) continue;
    signPlaced = true;
    if (v < 0) {
      platform::GameObject* minus = imageAt(p, 11);
      setColor(minus, kRed);
      showAt(minus, x - pitch, y);
    } else if (plus) {
      platform::GameObject* sign = imageAt(p, 10);
      setColor(sign, *plus);
      showAt(sign, x - pitch, y);
    }
  }
}

// Hides the yaku and points panel and the drawn-hand panel (not their backdrop).
void hideYakuPanel(GameController& g);
// Hides every name plate and turns it back to opaque white.
void hideNamePlates(GameController& g);
// The statistics slot a yaku id counts into (0: none).
int yakuSlot(int id);
// The rank-mode marks and the human's statistics of a won hand, as the yaku screen records
// them with the limit class it drew.
void recordWin(GameController& g, int limitClass);
// A number with one decimal place and a comma between thousands, whatever the locale.
std::string formatN1(double value);

}  // namespace mahjong::results
