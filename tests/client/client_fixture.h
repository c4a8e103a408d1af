#pragma once

// Shared set-up of the player client's tests: a headless game with the table model and the
// records bound, and small helpers to put hands and scene objects in place.

#include <gtest/gtest.h>

#include <initializer_list>

#include "state/messages.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong::testing {

class ClientTest : public GameFixture {
 protected:
  JyanTakuScript& model = *game.JyanTaku;

  void table(bool fourPlayers) {
    game.GAME_JOIN = fourPlayers;
    game.hito = fourPlayers ? 4 : 3;
  }

  // Puts tile codes into slots 1.. of a view seat's hand (0 an empty slot), clearing the rest.
  void setHand(int v, std::initializer_list<int> tiles) {
    for (int s = 0; s <= 14; ++s) {
      model.Tehai_Pai_Kind[v][s] = 0;
      model.Tehai_Pai_Aka[v][s] = 0;
    }
    int s = 1;
    for (int t : tiles) model.Tehai_Pai_Kind[v][s++] = t;
  }

  // A scene object with an image, stored as copy `copy` of display code `code` of a pool.
  template <class Rows>
  platform::GameObject& poolObject(Rows& pool, int code, int copy) {
    auto& row = pool[code];
    if (row.size() < 5) row.resize(5, nullptr);
    platform::GameObject& object = engine.scene.create("pool");
    object.addImage();
    row[copy] = &object;
    return object;
  }
};

}  // namespace mahjong::testing
