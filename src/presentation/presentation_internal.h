#pragma once

// Scene helpers shared by the table drawing: pool look-ups, showing, placing and tinting 2D
// images, posing 3D tiles and turning them to their seat. Not part of the controller's
// interface.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "platform/scene/scene.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "state/timed_routine.h"
#include "state/util.h"

namespace mahjong::presentation_detail {

// Colour channels as every backend shows them: each clamped to [0, 1].
inline platform::Color clamped(platform::Color c) {
  auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
  return platform::Color{unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
}

inline constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The dora and red-five tint of tile images.
inline platform::Color doraTint(const PresentationState& g) {
  return platform::Color{1.0f, 1.0f, g.druf, 1.0f};
}

// Entry [code][copy] of a pool of rows, or nullptr when start-up has not filled it.
template <class Rows>
platform::GameObject* poolObject(const Rows& rows, int code, int copy) {
  if (code < 0 || static_cast<std::size_t>(code) >= rows.size() || copy < 0) return nullptr;
  const auto& row = rows[static_cast<std::size_t>(code)];
  return static_cast<std::size_t>(copy) < row.size() ? row[static_cast<std::size_t>(copy)]
                                                     : nullptr;
}

// Entry i of a fixed table of objects, or nullptr out of range.
template <class Table>
platform::GameObject* entry(const Table& table, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                              : nullptr;
}

// 2D images: the anchored position is the centre of the image's rect.
inline void place2D(platform::GameObject* o, float x, float y) {
  if (o == nullptr || o->image() == nullptr) return;
  o->image()->rect.x = x;
  o->image()->rect.y = y;
}
inline void show2D(platform::GameObject* o) {
  if (o == nullptr) return;
  o->setActive(true);
  if (o->image() != nullptr) o->image()->enabled = true;
}
inline void show2D(platform::GameObject* o, float x, float y) {
  place2D(o, x, y);
  show2D(o);
}
inline void hide2D(platform::GameObject* o) {
  if (o == nullptr) return;
  if (o->image() != nullptr) {
    o->image()->enabled = false;
  } else {
    o->setActive(false);
  }
}
inline void tint2D(platform::GameObject* o, platform::Color c) {
  if (o != nullptr && o->image() != nullptr) o->image()->color = clamped(c);
}
inline platform::Color color2D(const platform::GameObject* o) {
  return o != nullptr && o->image() != nullptr ? o->image()->color : kWhite;
}
inline void scale2D(platform::GameObject* o, float s) {
  if (o != nullptr) o->localScale = platform::Vec3{s, s, 1.0f};
}

// Where the home-bar layout button of the current mode stands.
inline float homebarLayoutY(const GameController& g) {
  return g.GAME_MODE == GameController::MODE_DANKYUISEN ? g.homebar_rank_layout_y
                                                        : g.homebar_layout_y;
}

// An angle in degrees in [0, 360).
inline float degrees360(float a) {
  const float r = std::fmod(a, 360.0f);
  return r < 0.0f ? r + 360.0f : r;
}

// The turn about the world's vertical axis of each view seat's side of the table: 0 for the
// human (front, negative z), 270 right, 180 across, 90 left.
inline float seatAngle(int viewSeat) {
  static constexpr float kAngles[5] = {0.0f, 0.0f, 270.0f, 180.0f, 90.0f};
  return viewSeat >= 1 && viewSeat <= 4 ? kAngles[viewSeat] : 0.0f;
}

// Turns a position about the vertical axis through the world origin by `degrees`; a positive
// turn carries +z towards +x.
inline platform::Vec3 turnedAboutVertical(platform::Vec3 p, float degrees) {
  const double a = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  return platform::Vec3{static_cast<float>(p.x * c + p.z * s), p.y,
                        static_cast<float>(-p.x * s + p.z * c)};
}

// Gives a 3D object the pose (position, Euler angles in degrees, applied z, x, then y) it has in
// front of the human, then turns it with its position about the world's vertical axis by the
// seat's angle. The y turn is applied last, so the seat's turn adds to the Euler y.
inline void poseOnSeat(platform::GameObject* o, platform::Vec3 position, platform::Vec3 euler,
                       int viewSeat) {
  if (o == nullptr) return;
  const float turn = seatAngle(viewSeat);
  o->localPosition = turnedAboutVertical(position, turn);
  o->localEulerAngles = platform::Vec3{euler.x, degrees360(euler.y + turn), euler.z};
}

inline void activate(platform::GameObject* o, bool on) {
  if (o != nullptr) o->setActive(on);
}

// The display code of a tile: a red five (a five with its red flag) is its code plus 5.
inline int displayCode(int code, int aka) {
  return mod(code, 10) == 5 && aka >= 1 ? code + 5 : code;
}

// The first free copy 1..4 of a display code in an in-use table, marked; 0 when all four are
// taken (logged: the caller skips the tile).
template <class UseTable>
int takeCopy(GameController& g, UseTable& inUse, int code, const char* what) {
  if (code < 1 || static_cast<std::size_t>(code) >= inUse.size()) return 0;
  auto& row = inUse[static_cast<std::size_t>(code)];
  for (int c = 1; c <= 4; ++c) {
    if (row[static_cast<std::size_t>(c)] == 0) {
      row[static_cast<std::size_t>(c)] = 1;
      return c;
    }
  }
  g.engine.log.write(std::string("presentation: no free copy of ") + what + " " +
                     std::to_string(code) + "; tile skipped");
  return 0;
}

// The material swap of the centre panel: slot 0 of the kind's working list takes the face and
// the whole list goes to the object.
inline void showFace(platform::GameObject* o, MaterialList& working, const MaterialList& faces,
                     int face) {
  if (o == nullptr || face < 0 || static_cast<std::size_t>(face) >= faces.size()) return;
  if (working.empty()) working.resize(1);
  working[0] = faces[static_cast<std::size_t>(face)];
  if (o->renderer() == nullptr) o->addRenderer();
  o->renderer()->materials = working;
}

// The face an object of the centre panel shows (its material slot 0), -1 for none.
inline int faceOf(const platform::GameObject* o, const MaterialList& faces) {
  if (o == nullptr || o->renderer() == nullptr || o->renderer()->materials.empty()) return -1;
  const auto& m = o->renderer()->materials[0];
  for (std::size_t f = 0; f < faces.size(); ++f) {
    if (faces[f] == m) return static_cast<int>(f);
  }
  return -1;
}

// Starts a presentation routine into its handle, replacing one still waiting there: a newer
// voice, cut-in or banner step supersedes the older one.
inline void restartRoutine(GameController& g, platform::RoutineHandle& handle, bool& on,
                           double delaySeconds, std::function<void()> body) {
  if (g.engine.routines.running(handle)) stopTimedRoutine(g.engine.routines, handle, on);
  startTimedRoutine(g.engine.routines, handle, on, RoutineClash::Replace, delaySeconds,
                    std::move(body));
}

}  // namespace mahjong::presentation_detail
