#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/scene.h"

namespace platform {

// An object the frame draws or that holds objects it may draw, in drawing order, with the
// index of its parent's entry (kNoParent for a root).
struct DrawnObject {
  static constexpr std::uint32_t kNoParent = 0xffffffffu;
  const GameObject* object = nullptr;
  std::uint32_t parent = kNoParent;
};

// A record of everything a frame of the scene shows: the drawable's size and, for each active
// object in drawing order (roots in creation order, each before its children) that draws
// something or holds children, its parent's entry, its transform and the fields the renderer
// reads of its enabled image, drawn text, enabled 3D renderer (materials included) and enabled
// camera. What draws nothing (an inactive object and all under it, a disabled image or renderer,
// an empty text) is left out, its fields unread. Two equal records draw the same picture. The
// fields are read from the scene itself rather than kept by its setters, so it misses no way of
// changing them: a field written directly, a restore or a fade's colour all show.
// The objects that may draw are listed by a walk over the whole scene, and that list is kept
// while the scene counts no change of which objects draw (Scene::drawnChanges): a frame that
// only moved or recoloured things reads the listed objects alone. The renderer draws from the
// same list without walking the scene again.
class DrawnState {
 public:
  // Reads the scene as drawn at this size into the record; true when that differs from what
  // the record held (always true for an empty record).
  bool update(const Scene& scene, int drawableWidth, int drawableHeight);
  // The objects that may draw (a component switched on, or children), listed by the last
  // update, valid until the scene changes; the renderer skips what draws nothing after all.
  const std::vector<DrawnObject>& objects() const { return objects_; }

 private:
  // The record's words, with room to spare past what was written last.
  std::vector<std::uint32_t> words_;
  std::size_t size_ = 0;  // the record's length in words
  std::vector<DrawnObject> objects_;
  // The scene and its count of changes the list was made at.
  bool listed_ = false;
  std::uint64_t sceneId_ = 0;
  std::uint64_t listedAt_ = 0;
};

// Decides, frame by frame, whether the scene needs drawing again: the first frame, any
// change of what the scene shows or of the drawable's size (see DrawnState), and any
// frame after `invalidate` (the window was uncovered or the drawing surface lost). A frame
// that shows the same picture as the one on screen is skipped.
class RedrawCheck {
 public:
  // True when this frame must be drawn; the caller then draws it. The check takes the frame
  // as drawn from here on.
  bool needed(const Scene& scene, int drawableWidth, int drawableHeight);
  // The picture on screen is no longer known: the next frame is drawn.
  void invalidate() { valid_ = false; }
  // What the last check found the scene drawing, for the renderer to draw it from.
  const std::vector<DrawnObject>& drawnObjects() const { return shown_.objects(); }

  // Frames drawn and skipped since the start, for tests and benchmarks.
  std::uint64_t drawn() const { return drawn_; }
  std::uint64_t skipped() const { return skipped_; }
  // Frames skipped in a row since the last one drawn.
  std::uint64_t stillFrames() const { return still_; }

 private:
  DrawnState shown_;  // of the frame on screen
  bool valid_ = false;
  std::uint64_t drawn_ = 0;
  std::uint64_t skipped_ = 0;
  std::uint64_t still_ = 0;
};

}  // namespace platform
