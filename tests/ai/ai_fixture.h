#pragma once

// Helpers for the computer players' tests: hands written as text ("2345p 0p 11z"), the input
// block filled directly, and the candidate table read back.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/game_fixture.h"
#include "support/notation.h"

namespace mahjong::testing {

struct Column {
  int value, tile, offset, flag;
  bool operator==(const Column&) const = default;
};

inline void PrintTo(const Column& c, std::ostream* os) {
  *os << "{" << c.value << ", " << c.tile << ", " << c.offset << ", " << c.flag << "}";
}

class AiTest : public GameFixture {
 protected:
  static constexpr int kSeat = 1;  // seat index of the deciding computer (host seat 2)

  // A table with nothing on it yet: the deciding seat in the south seat, east round.
  void table(int level, bool fourPlayers = true) {
    game.GAME_JOIN = fourPlayers;
    game.hito = fourPlayers ? 4 : 3;
    game.THINK_rule.fill(1);
    game.THINK_rule[RULE_STRENGTH] = level;
    game.THINK_kind = GameController::T_SUTEPAI;
    game.TEBAN_turn = kSeat;
    game.SITUATION_nokori = 50;
    game.SITUATION_ba = 0;
    game.SITUATION_dora.fill(0);
    for (int s = 0; s < 4; ++s) {
      game.PLAYER_kaze[s] = 31 + s;
      game.PLAYER_tokuten[s] = fourPlayers ? 25000 : 35000;
      game.PLAYER_REACH_on[s] = 0;
      for (auto& t : game.PLAYER_SUTEPAI_paikind[s]) t = 0;
    }
  }

  void hand(std::string_view text) {
    game.TEBAN_TEHAI_paikind.fill(0);
    game.TEBAN_TEHAI_aka.fill(0);
    int slot = 0;
    for (const NotedTile& t : handTiles(text)) {
      if (slot >= 14) break;
      game.TEBAN_TEHAI_paikind[slot] = t.code;
      game.TEBAN_TEHAI_aka[slot] = t.red ? 1 : 0;
      ++slot;
    }
  }

  // The deciding seat's own discards, river entries 1.. as the host keeps them.
  void river(int seat, std::string_view text) {
    int d = 1;
    for (int t : codes(text)) game.PLAYER_SUTEPAI_paikind[seat][d++] = t;
  }

  // The start of a decision: the clean work copy, then the decomposition alone.
  void decompose() {
    game.INITIALIZE_COMP();
    game.INITIALIZE_YK();
    game.comp_Mn = game.TEBAN_turn;
    for (int r = 0; r < 20; ++r) game.comp_rule[r] = game.THINK_rule[r];
    game.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
    game.comp_ho = 0;
    game.COMPUTER_SIKOU_DECOMPOSITION_ROUTINE_LEVEL5();
  }

  std::vector<Column> columns() const {
    std::vector<Column> out;
    for (int c = 1; c <= 49; ++c) {
      if (game.comp_MO[1][c] == 0) continue;
      out.push_back(
          {game.comp_MO[1][c], game.comp_MO[2][c], game.comp_MO[4][c], game.comp_MO[5][c]});
    }
    return out;
  }

  // The value of the column that gives up tile t (0 when there is none).
  int valueOf(int t) const {
    for (const Column& c : columns()) {
      if (c.tile == t) return c.value;
    }
    return 0;
  }
};

}  // namespace mahjong::testing
