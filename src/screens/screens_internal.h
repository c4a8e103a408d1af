#pragma once

// Small scene helpers of the screens: showing, hiding, placing and tinting 2D elements, and
// the menu sounds. Not part of the controller's interface. Every helper takes a missing
// object (a table entry start-up left empty) as nothing to do.

#include <cstddef>
#include <initializer_list>

#include "platform/scene/scene.h"
#include "state/game_controller.h"

namespace mahjong::screens {

inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The entry i of a table of scene objects, or nullptr when i is outside it.
template <std::size_t N>
platform::GameObject* at(const Objects<N>& table, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? table[static_cast<std::size_t>(i)] : nullptr;
}

inline void show(platform::GameObject* object) {
  if (object != nullptr && object->image() != nullptr) object->image()->enabled = true;
}
inline void hide(platform::GameObject* object) {
  if (object != nullptr && object->image() != nullptr) object->image()->enabled = false;
}
inline bool shown(const platform::GameObject* object) {
  return object != nullptr && object->image() != nullptr && object->image()->enabled;
}
inline void activate(platform::GameObject* object, bool active) {
  if (object != nullptr) object->setActive(active);
}

// The anchored position of a 2D element is the centre of its image's rect.
inline void place(platform::GameObject* object, float x, float y) {
  if (object == nullptr || object->image() == nullptr) return;
  object->image()->rect.x = x;
  object->image()->rect.y = y;
}
inline void placeShow(platform::GameObject* object, float x, float y) {
  place(object, x, y);
  show(object);
}
inline void tint(platform::GameObject* object, const platform::Color& colour) {
  if (object != nullptr && object->image() != nullptr) object->image()->color = colour;
}
inline void scaleAll(platform::GameObject* object, float s) {
  if (object != nullptr) object->localScale = {s, s, s};
}

template <std::size_t N>
void hideRange(const Objects<N>& table, int first, int last) {
  for (int i = first; i <= last; ++i) hide(at(table, i));
}
template <std::size_t N>
void showRange(const Objects<N>& table, int first, int last) {
  for (int i = first; i <= last; ++i) show(at(table, i));
}

// Shows the update notice held back while a dialog was open, once the answer that closes the
// dialog has run and the title is free (OSIRASE keeps it waiting otherwise).
class ShowHeldUpdateNotice {
 public:
  explicit ShowHeldUpdateNotice(GameController& g) : g_(g) {}
  ~ShowHeldUpdateNotice() {
    if (g_.update_notice_pending) g_.OSIRASE(7);
  }
  ShowHeldUpdateNotice(const ShowHeldUpdateNotice&) = delete;
  ShowHeldUpdateNotice& operator=(const ShowHeldUpdateNotice&) = delete;

 private:
  GameController& g_;
};

// The menu and dialog sounds: played only while sound effects are on (rule[RULE_SOUND] > 0).
enum class Sound { Kon, KonYes, Ton, MenuButton };
void playSound(GameController& g, Sound sound);

// Music: plays match track 1..3 and stops the other two (0 stops all three); restarts the
// riichi music; stops the three tracks and the riichi music.
void playTrack(int track);
void restartRiichiMusic();
void stopAllMusic();

}  // namespace mahjong::screens
