#pragma once

// The game booted from the authored scene (at the title), with helpers to set up a table and
// read it back.

#include <gtest/gtest.h>

#include <cmath>

#include "state/messages.h"
#include "state/table_model.h"
#include "support/boot_fixture.h"
#include "support/table_scene.h"

namespace mahjong::testing {

class TableFixture : public BootFixture {
 protected:
  void SetUp() override {
    buildTableScene(engine, game);  // binds nothing the authored scene already has
    game.hito = 4;
    game.GAME_JOIN = true;
  }

  // Puts tiles (codes; a red five as 10, 20 or 30) into slots 1.. of a view seat's hand.
  void setHand(int seat, std::initializer_list<int> tiles) {
    int s = 1;
    for (int t : tiles) {
      const bool red = t == 10 || t == 20 || t == 30;
      model.Tehai_Pai_Kind[seat][s] = red ? t - 5 : t;
      model.Tehai_Pai_Aka[seat][s] = red ? 1 : 0;
      ++s;
    }
    for (; s <= 14; ++s) model.Tehai_Pai_Kind[seat][s] = 0;
  }

  platform::GameObject* pai(int code, int copy) { return game.pai[code][copy]; }
  platform::GameObject* tile3D(int code, int copy) { return game.tehai[code][copy]; }
  platform::GameObject* row2D(int code, int copy) { return game.tehaikun[code][copy]; }

  // Advances the virtual clock frame by frame for `seconds`.
  void run(double seconds, float frame = 1.0f / 60.0f) {
    const double end = engine.routines.now() + seconds;
    while (engine.routines.now() + frame <= end + 1e-9) engine.step(frame);
    const double rest = end - engine.routines.now();
    if (rest > 0) engine.step(static_cast<float>(rest));
  }

  static void show(platform::GameObject* o) {
    o->setActive(true);
    if (o->image() != nullptr) o->image()->enabled = true;
  }
  static void activate(platform::GameObject* o, bool on) { o->setActive(on); }

  JyanTakuScript& model = *game.JyanTaku;
};

// World direction of a model-space direction under Euler angles in degrees applied z, then x,
// then y (each about the parent's axes).
inline platform::Vec3 rotated(platform::Vec3 e, platform::Vec3 v) {
  const double k = 3.14159265358979323846 / 180.0;
  auto rz = [&](platform::Vec3 p) {
    const double c = std::cos(e.z * k), s = std::sin(e.z * k);
    return platform::Vec3{static_cast<float>(p.x * c - p.y * s),
                          static_cast<float>(p.x * s + p.y * c), p.z};
  };
  auto rx = [&](platform::Vec3 p) {
    const double c = std::cos(e.x * k), s = std::sin(e.x * k);
    return platform::Vec3{p.x, static_cast<float>(p.y * c - p.z * s),
                          static_cast<float>(p.y * s + p.z * c)};
  };
  auto ry = [&](platform::Vec3 p) {
    const double c = std::cos(e.y * k), s = std::sin(e.y * k);
    return platform::Vec3{static_cast<float>(p.x * c + p.z * s), p.y,
                          static_cast<float>(-p.x * s + p.z * c)};
  };
  return ry(rx(rz(v)));
}

// A direction rounded to whole units, for comparing axis-aligned results.
inline platform::Vec3 axis(platform::Vec3 v) {
  return platform::Vec3{std::round(v.x), std::round(v.y), std::round(v.z)};
}

}  // namespace mahjong::testing
