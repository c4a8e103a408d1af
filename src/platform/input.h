#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/types.h"

namespace platform {

// Implemented by components that take pointer events of the object they sit on.
// An object takes pointer events only while it is active in the hierarchy and its
// image is enabled (and is a raycast target).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // The pointer went down on the object.
  virtual void onPointerDown() {}
  // The pointer that went down on the object came up, wherever it was lifted.
  virtual void onPointerUp() {}
  // The pointer came up over the object that it went down on.
  virtual void onPointerClick() {}
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

// The area of one object that takes touches, on the canvas.
struct TouchArea {
  const GameObject* object;
  Rect rect;  // about its middle
  // Under a backdrop drawn after it (a nearly opaque picture that lets touches through, as a
  // menu's dims the screen below it): out of the player's sight. It still takes the touch, and
  // its area grows among the screen's below the backdrop as if no menu were over them.
  bool hidden = false;
};

// Pointer input on the 2D canvas (reference 1280 x 720, origin at the centre, y up).
//
// A press goes to the top-most enabled image under it: the one drawn last, where the
// scene is drawn root by root in creation order and each object before its children,
// children in sibling order. An image is under the press where its touch area is: its
// picture's area, grown for a small picture that acts on a touch (see touchAreas). The release goes
// to the object that took the press; a release over that same object is also a click, which runs
// the object's button (when it is interactable) and then its handlers' onPointerClick. The backends
// feed the events; tests inject them.
class Input {
 public:
  explicit Input(Scene& scene) : scene_(scene) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void press(int pointer, Vec2 position);
  void move(int pointer, Vec2 position);
  void release(int pointer, Vec2 position);

  // The same events aimed at one object, as if the pointer were over it and it were
  // the top-most image there. Refused (false) when the object takes no pointer input.
  bool pressOn(GameObject& object, int pointer = 0);
  bool releaseOn(GameObject& object, int pointer = 0);

  // The top-most object under the position that takes pointer input, or nullptr.
  GameObject* hit(Vec2 position) const;
  // Whether the object takes pointer events now.
  static bool takesPointer(const GameObject& object);
  // The area an object's image covers on the canvas, as a rect about its middle: its rect,
  // scaled by the object's and its ancestors' scales and moved off its pivot.
  static Rect area(const GameObject& object);

  // The least width and height of a touch area, in canvas units: 44 CSS pixels on a phone
  // 390 pixels high held sideways, where the canvas's 720 units fill those 390 pixels (81.2
  // units), rounded up for the letterbox's whole pixels.
  static constexpr float kMinimumTouch = 82.0f;
  // The touch area of every object that takes pointer input now, in drawing order. An image
  // that acts on a touch (a button or a pointer handler) and is smaller than kMinimumTouch
  // either way grows to it about its middle, but never over a neighbour: it stops at a
  // neighbour's picture when that one is large enough, and halfway between them when both
  // grow, and grows further on its other side instead. One that halfway leaves short grows up
  // to the small neighbour's picture instead, when that gives it the least size, and the
  // neighbour then grows away from it, into the room on its other side. The areas grow apart
  // along the axis on which their pictures lie further apart; where a picture overlaps a large
  // one drawn before it, it grows over that one (it is on top there already); two small ones
  // that overlap do not grow towards each other. An area never shrinks below its picture. An
  // image whose picture holds the other's (a background area behind buttons) is no neighbour
  // of it, nor is one wholly under a later picture that takes the touch (out of the player's
  // reach; it does not grow). The buttons over a backdrop and those hidden under it grow each
  // among their own: neither holds back the other.
  std::vector<TouchArea> touchAreas() const;
  // The object's touch area now; its picture's area when it takes no pointer input.
  Rect touchArea(const GameObject& object) const;

  // The pointers that are down or came up since the last endFrame.
  const std::vector<Touch>& touches() const { return touches_; }
  std::size_t touchCount() const { return touches_.size(); }
  // Drops ended touches and makes the rest stationary; the backend calls it after each frame.
  void endFrame();

 private:
  struct Pressed {
    int pointer;
    GameObject* object;
  };
  Touch* touch(int pointer);
  GameObject* takePressed(int pointer);
  void deliverPress(int pointer, GameObject* object);
  void deliverRelease(GameObject* pressed, GameObject* over);

  Scene& scene_;
  std::vector<Touch> touches_;
  std::vector<Pressed> pressed_;
};

}  // namespace platform
