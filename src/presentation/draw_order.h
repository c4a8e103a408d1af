#pragma once

// The canvas draws its children in order, so a later sibling covers an earlier one. The
// start-up binds (and re-attaches to the canvas) in its own order, which can leave a frame or a
// face-down slot after the picture that belongs on top of it.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "platform/scene/scene.h"

namespace mahjong {

// Moves `o` just past the last of `under` that shares its parent, so it draws over them; an
// object already past them all keeps its place.
template <class Objects>
void drawOverAll(platform::GameObject* o, const Objects& under) {
  if (o == nullptr || o->parent() == nullptr) return;
  std::size_t last = 0;
  bool any = false;
  for (const platform::GameObject* u : under) {
    if (u == nullptr || u->parent() != o->parent()) continue;
    last = std::max(last, u->siblingIndex());
    any = true;
  }
  if (any && o->siblingIndex() < last) o->setSiblingIndex(last);
}

inline void drawOver(platform::GameObject* o,
                     std::initializer_list<const platform::GameObject*> under) {
  drawOverAll(o, under);
}

// Whether the object draws now: active, with its image or text enabled.
inline bool drawsNow(const platform::GameObject* o) {
  if (o == nullptr || !o->activeInHierarchy()) return false;
  if (const platform::Image* im = o->image()) return im->enabled;
  if (const platform::Text* tx = o->text()) return tx->enabled;
  return false;
}

// The children of `parent` that draw now.
inline std::vector<const platform::GameObject*> drawnChildren(const platform::GameObject* parent) {
  std::vector<const platform::GameObject*> out;
  if (parent == nullptr) return out;
  for (const platform::GameObject* c : parent->children()) {
    if (drawsNow(c)) out.push_back(c);
  }
  return out;
}

// Moves the siblings before `backdrop` that `pick` chooses just over it, in their order.
template <class Pick>
void liftOverIf(platform::GameObject* backdrop, Pick pick) {
  if (backdrop == nullptr || backdrop->parent() == nullptr) return;
  std::vector<platform::GameObject*> lift;
  for (platform::GameObject* c : backdrop->parent()->children()) {
    if (c == backdrop) break;
    if (pick(c)) lift.push_back(c);
  }
  std::size_t lifted = 0;
  for (platform::GameObject* c : lift) c->setSiblingIndex(backdrop->siblingIndex() + lifted++);
}

// A screen over a darkening backdrop: every sibling before the backdrop that draws now but did
// not draw before the screen opened (`before`) moves just over the backdrop, in its order, so the
// screen's pictures are not darkened with the table under it.
inline void liftOver(platform::GameObject* backdrop,
                     const std::vector<const platform::GameObject*>& before) {
  const std::unordered_set<const platform::GameObject*> old(before.begin(), before.end());
  liftOverIf(backdrop,
             [&](const platform::GameObject* c) { return drawsNow(c) && old.count(c) == 0; });
}

// A page on a background: the page's pictures (shown now or later) move just over the
// background, in their order.
inline void liftPageOver(platform::GameObject* background,
                         const std::unordered_set<const platform::GameObject*>& page) {
  liftOverIf(background, [&](const platform::GameObject* c) { return page.count(c) != 0; });
}

// A box that opens over whatever is on screen: the box and everything it showed among `from`'s
// children (what draws now but did not before it opened) move into the root `front`, drawn after
// the others, just after its child `after`, the box first, the rest in their order. So the box
// covers what `front` holds up to `after` (pictures that stay where the scene puts them, such
// as the title's buttons) and stays under the panels that follow, which may hold its texts.
inline void bringToFront(platform::GameObject* box, const platform::GameObject* from,
                         const std::vector<const platform::GameObject*>& before,
                         platform::GameObject* front, const platform::GameObject* after) {
  if (box == nullptr || from == nullptr || front == nullptr || after == nullptr ||
      after->parent() != front) {
    return;
  }
  const std::unordered_set<const platform::GameObject*> old(before.begin(), before.end());
  std::vector<platform::GameObject*> moving{box};
  for (platform::GameObject* c : from->children()) {
    if (c != box && drawsNow(c) && old.count(c) == 0) moving.push_back(c);
  }
  for (platform::GameObject* o : moving) o->setParent(nullptr);
  std::size_t at = after->siblingIndex() + 1;
  for (platform::GameObject* o : moving) {
    o->setParent(front);
    o->setSiblingIndex(at++);
  }
}

}  // namespace mahjong
