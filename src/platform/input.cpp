#include "platform/input.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool contains(const Rect& r, Vec2 p) {
  return std::fabs(p.x - r.x) <= r.width / 2.0f && std::fabs(p.y - r.y) <= r.height / 2.0f;
}

// Visits the object and then its children, in drawing order; the last object that
// takes pointer input and covers the position wins.
void hitWalk(const GameObject& object, Vec2 position, GameObject*& found) {
  if (!object.activeSelf()) return;
  if (Input::takesPointer(object) && contains(Input::area(object), position)) {
    found = const_cast<GameObject*>(&object);
  }
  for (const GameObject* child : object.children()) hitWalk(*child, position, found);
}

}  // namespace

bool Input::takesPointer(const GameObject& object) {
  const Image* image = object.image();
  return image != nullptr && image->enabled && image->raycastTarget && object.activeInHierarchy();
}

Rect Input::area(const GameObject& object) {
  Rect r = object.image() != nullptr ? object.image()->rect : Rect{};
  float sx = 1.0f;
  float sy = 1.0f;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    sx *= o->localScale.x;
    sy *= o->localScale.y;
  }
  // The area is centred: move it from the picture's pivot to its middle.
  if (object.image() != nullptr) {
    r.x += (0.5f - object.image()->pivot.x) * r.width * sx;
    r.y += (0.5f - object.image()->pivot.y) * r.height * sy;
  }
  r.width *= std::fabs(sx);
  r.height *= std::fabs(sy);
  return r;
}

GameObject* Input::hit(Vec2 position) const {
  GameObject* found = nullptr;
  for (const GameObject* root : scene_.roots()) hitWalk(*root, position, found);
  return found;
}

Touch* Input::touch(int pointer) {
  for (Touch& t : touches_) {
    if (t.id == pointer) return &t;
  }
  return nullptr;
}

GameObject* Input::takePressed(int pointer) {
  for (auto it = pressed_.begin(); it != pressed_.end(); ++it) {
    if (it->pointer == pointer) {
      GameObject* object = it->object;
      pressed_.erase(it);
      return object;
    }
  }
  return nullptr;
}

void Input::deliverPress(int pointer, GameObject* object) {
  takePressed(pointer);  // a pointer holds at most one press
  if (object == nullptr) return;
  pressed_.push_back(Pressed{pointer, object});
  if (auto* handler = object->getComponent<PointerHandler>()) handler->onPointerDown();
}

void Input::deliverRelease(GameObject* pressed, GameObject* over) {
  if (pressed == nullptr) return;
  if (auto* handler = pressed->getComponent<PointerHandler>()) handler->onPointerUp();
  // The press's object must still take input for the release to count as a click.
  if (over != pressed || !takesPointer(*pressed)) return;
  if (Button* button = pressed->button(); button != nullptr && button->interactable) {
    button->click();
  }
  if (auto* handler = pressed->getComponent<PointerHandler>()) handler->onPointerClick();
}

void Input::press(int pointer, Vec2 position) {
  if (Touch* t = touch(pointer)) {
    *t = Touch{pointer, position, TouchPhase::Began};
  } else {
    touches_.push_back(Touch{pointer, position, TouchPhase::Began});
  }
  deliverPress(pointer, hit(position));
}

void Input::move(int pointer, Vec2 position) {
  if (Touch* t = touch(pointer)) {
    t->position = position;
    t->phase = TouchPhase::Moved;
  }
}

void Input::release(int pointer, Vec2 position) {
  if (Touch* t = touch(pointer)) {
    t->position = position;
    t->phase = TouchPhase::Ended;
  }
  GameObject* pressed = takePressed(pointer);
  deliverRelease(pressed, pressed != nullptr ? hit(position) : nullptr);
}

bool Input::pressOn(GameObject& object, int pointer) {
  if (!takesPointer(object)) return false;
  const Rect r = area(object);
  if (Touch* t = touch(pointer)) {
    *t = Touch{pointer, Vec2{r.x, r.y}, TouchPhase::Began};
  } else {
    touches_.push_back(Touch{pointer, Vec2{r.x, r.y}, TouchPhase::Began});
  }
  deliverPress(pointer, &object);
  return true;
}

bool Input::releaseOn(GameObject& object, int pointer) {
  const Rect r = area(object);
  if (Touch* t = touch(pointer)) {
    t->position = Vec2{r.x, r.y};
    t->phase = TouchPhase::Ended;
  }
  GameObject* pressed = takePressed(pointer);
  if (pressed == nullptr) return false;
  deliverRelease(pressed, &object);
  return true;
}

void Input::endFrame() {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

}  // namespace platform
