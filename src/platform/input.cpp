#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

bool contains(const Rect& r, Vec2 p) {
  return std::fabs(p.x - r.x) <= r.width / 2.0f && std::fabs(p.y - r.y) <= r.height / 2.0f;
}

// A picture drawn nearly opaque that lets touches through: a backdrop that dims the screen
// below a menu. `after` counts the touch areas drawn before it.
struct Backdrop {
  std::size_t after;
  Rect rect;
};

// Visits the object and then its children, in drawing order, and lists those that take
// pointer input with their pictures' areas, and the backdrops.
void collect(const GameObject& object, std::vector<TouchArea>& out,
             std::vector<Backdrop>& backdrops) {
  if (!object.activeSelf()) return;
  if (Input::takesPointer(object)) {
    out.push_back({&object, Input::area(object)});
  } else if (const Image* image = object.image(); image != nullptr && image->enabled &&
                                                  !image->raycastTarget && image->color.a >= 0.9f) {
    backdrops.push_back({out.size(), Input::area(object)});
  }
  for (const GameObject* child : object.children()) collect(*child, out, backdrops);
}

bool acts(const GameObject& object) {
  return object.button() != nullptr || object.getComponent<PointerHandler>() != nullptr;
}

bool small(const Rect& r) {
  return r.width < Input::kMinimumTouch || r.height < Input::kMinimumTouch;
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.x - outer.width / 2 <= inner.x - inner.width / 2 &&
         outer.x + outer.width / 2 >= inner.x + inner.width / 2 &&
         outer.y - outer.height / 2 <= inner.y - inner.height / 2 &&
         outer.y + outer.height / 2 >= inner.y + inner.height / 2;
}

// One axis of a growing area: the picture's extent [low, high] and how far the area may go.
// It never shrinks below the picture.
struct Span {
  float low;
  float high;
  float least;
  float most;

  Span(float from, float to)
      : low(from),
        high(to),
        least(-std::numeric_limits<float>::infinity()),
        most(std::numeric_limits<float>::infinity()) {}

  // Grows to `size` about the middle, moved off a limit it would cross, then cut to both
  // limits (but not into the picture).
  void grow(float size) {
    const float top = std::max(most, high);
    const float bottom = std::min(least, low);
    const float middle = (low + high) / 2;
    float from = middle - size / 2;
    float to = middle + size / 2;
    if (to > top) {
      from -= to - top;
      to = top;
    }
    if (from < bottom) {
      to = std::min(top, to + (bottom - from));
      from = bottom;
    }
    low = std::min(low, from);
    high = std::max(high, to);
  }
};

// Pictures closer than this to each other touch: a shared edge (up to rounding) is no overlap.
constexpr float kTouching = 0.01f;

// How a small acting picture grows past one of its neighbours.
enum class Past : char {
  Halfway,  // both grow: each up to halfway between the pictures
  Picture,  // up to the neighbour's picture, leaving it only the room on its other side
  Settled,  // the neighbour's area is settled: up to that area
};

// The pictures that take touches, in drawing order, and what each is to the others.
struct Pictures {
  std::vector<TouchArea> all;
  std::vector<char> neighbour;  // holds back the others of its layer
  std::vector<char> grows;      // a small acting one a player can reach
  // How many backdrops drawn after it hold it: the buttons of a menu drawn over a backdrop
  // and those of the screen below it grow each among their own.
  std::vector<int> layer;
};

// The touch area of the small acting picture `all[own]` among the other acting pictures a
// player can reach; `past[i]` says how it grows past a neighbour that grows too, `settled[i]`
// that neighbour's area where it is settled.
Rect grown(std::size_t own, const Pictures& p, const std::vector<Past>& past,
           const std::vector<Rect>& settled) {
  const std::vector<TouchArea>& all = p.all;
  const std::vector<char>& grows = p.grows;
  const Rect& a = all[own].rect;
  Span x(a.x - a.width / 2, a.x + a.width / 2);
  Span y(a.y - a.height / 2, a.y + a.height / 2);
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i == own || !p.neighbour[i] || p.layer[i] != p.layer[own]) continue;
    const bool asSettled = grows[i] && past[i] == Past::Settled;
    const Rect& picture = all[i].rect;
    if (holds(a, picture) || holds(picture, a)) continue;
    const Rect& b = asSettled ? settled[i] : picture;
    const float gapX = std::fabs(a.x - b.x) - (a.width + b.width) / 2;
    const float gapY = std::fabs(a.y - b.y) - (a.height + b.height) / 2;
    // A picture drawn before it that it partly covers (a menu's button over the screen below)
    // is under it there already: it grows over that one too, unless that one is a small
    // button growing as well (two such pictures that touch keep to their own sides).
    if (i < own && !grows[i] && gapX < -kTouching && gapY < -kTouching) continue;
    const bool alongX = gapX >= gapY;
    const float gap = alongX ? gapX : gapY;
    const float mine = alongX ? a.x : a.y;
    const float theirs = alongX ? b.x : b.y;
    const float half = (alongX ? b.width : b.height) / 2;
    Span& span = alongX ? x : y;
    // Halfway between when both grow, else up to the neighbour's picture or settled area.
    // Where the pictures overlap that is inside both: neither grows towards the other.
    const float keep = grows[i] && past[i] == Past::Halfway ? gap / 2 : 0.0f;
    if (theirs >= mine) {
      span.most = std::min(span.most, theirs - half - keep);
    } else {
      span.least = std::max(span.least, theirs + half + keep);
    }
  }
  x.grow(std::max(a.width, Input::kMinimumTouch));
  y.grow(std::max(a.height, Input::kMinimumTouch));
  return Rect{(x.low + x.high) / 2, (y.low + y.high) / 2, x.high - x.low, y.high - y.low};
}

bool shortOf(const Rect& area) {
  return area.width < Input::kMinimumTouch - kTouching ||
         area.height < Input::kMinimumTouch - kTouching;
}

bool overlaps(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) * 2 < a.width + b.width - kTouching &&
         std::fabs(a.y - b.y) * 2 < a.height + b.height - kTouching;
}

}  // namespace

std::vector<TouchArea> Input::touchAreas() const {
  Pictures p;
  std::vector<TouchArea>& all = p.all;
  std::vector<Backdrop> backdrops;
  for (const GameObject* root : scene_.roots()) collect(*root, all, backdrops);
  // A picture wholly under a backdrop drawn after it is out of the player's sight; the buttons
  // over the backdrop and under it grow each among their own. One wholly under a later picture
  // that takes the touch is out of his reach: it neither grows nor holds back the others.
  const std::size_t n = all.size();
  std::vector<char>& neighbour = p.neighbour;
  std::vector<char>& grows = p.grows;
  neighbour.assign(n, 0);
  grows.assign(n, 0);
  p.layer.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (const Backdrop& b : backdrops) {
      if (b.after > i && holds(b.rect, all[i].rect)) ++p.layer[i];
    }
    all[i].hidden = p.layer[i] > 0;
    if (!acts(*all[i].object)) continue;
    bool covered = false;
    for (std::size_t j = i + 1; j < n && !covered; ++j) {
      covered = holds(all[j].rect, all[i].rect) && !acts(*all[j].object);
    }
    neighbour[i] = !covered;
    grows[i] = !covered && small(all[i].rect);
  }
  // First each grows halfway towards the small neighbours growing too. One that falls short
  // where a neighbour has room on its other side then grows up to that neighbour's picture,
  // when that gives it the least size; its area is then settled, and the neighbours it grew
  // towards grow again, away from it (and so on along a row). Each is settled at most once.
  std::vector<std::vector<Past>> past(n);
  std::vector<Rect> area(n);
  std::vector<char> settled(n);
  for (std::size_t i = 0; i < n; ++i) {
    area[i] = all[i].rect;
    if (!grows[i]) continue;
    past[i].assign(n, Past::Halfway);
    area[i] = grown(i, p, past[i], area);
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (!grows[i] || settled[i] || !shortOf(area[i])) continue;
      std::vector<Past> wider = past[i];
      for (std::size_t j = 0; j < n; ++j) {
        if (wider[j] == Past::Halfway) wider[j] = settled[j] ? Past::Settled : Past::Picture;
      }
      const Rect wide = grown(i, p, wider, area);
      if (shortOf(wide)) continue;
      settled[i] = 1;
      past[i] = std::move(wider);
      area[i] = wide;
      changed = true;
      for (std::size_t j = 0; j < n; ++j) {
        if (j == i || !grows[j] || settled[j] || !overlaps(area[j], wide)) continue;
        past[j][i] = Past::Settled;
        area[j] = grown(j, p, past[j], area);
      }
    }
  }
  std::vector<TouchArea> out = all;
  for (std::size_t i = 0; i < n; ++i) out[i].rect = area[i];
  return out;
}

Rect Input::touchArea(const GameObject& object) const {
  if (!takesPointer(object)) return area(object);
  for (const TouchArea& t : touchAreas()) {
    if (t.object == &object) return t.rect;
  }
  return area(object);
}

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
  const std::vector<TouchArea> areas = touchAreas();
  for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
    if (contains(it->rect, position)) return const_cast<GameObject*>(it->object);
  }
  return nullptr;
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
