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
// something or holds children, its transform and the fields the renderer reads of its enabled
// image, drawn text, enabled 3D renderer (materials included) and enabled camera. What draws
// nothing (an inactive object and all under it, a disabled image or renderer, an empty text)
// is left out, its fields unread. Two equal records draw the same picture. Being read from the
// scene itself rather than kept by its setters, it misses no way of changing it: a field
// written directly, a clone, a restore, a reordering of children or a fade's colour all show.
// The same walk lists the objects recorded, so that the renderer draws from the list without
// walking the scene again.
class DrawnState {
 public:
  // Reads the scene as drawn at this size into the record; true when that differs from what
  // the record held (always true for an empty record).
  bool update(const Scene& scene, int drawableWidth, int drawableHeight);
  // The objects recorded by the last update, valid until the scene changes.
  const std::vector<DrawnObject>& objects() const { return objects_; }

 private:
  // The record's words, with room to spare past what was written last.
  std::vector<std::uint32_t> words_;
  std::size_t size_ = 0;  // the record's length in words
  std::vector<DrawnObject> objects_;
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
