#pragma once

// The computer players' test fixture: hands written as text ("2345p 0p 11z"), the input block
// filled directly as the host leaves it, the work copy built from it the way a decision builds
// it, and the candidate table read back.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "state/game_controller.h"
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

// ---- The input block filled as the host leaves it, and the work copy built from it ----

// The table as the host would leave the input block: a four-player table, 25000 points each,
// seat index 0 the dealer, the east round, 50 tiles left, level `level` for everyone.
inline void freshTable(GameController& g, int level, bool fourPlayers = true) {
  g.GAME_JOIN = fourPlayers;
  g.hito = fourPlayers ? 4 : 3;
  g.THINK_rule = {};
  g.THINK_rule[RULE_STRENGTH] = level;
  g.SITUATION_dora = {};
  g.PLAYER_SUTEPAI_paikind = {};
  g.PLAYER_SUTEPAI_paicount = {};
  g.comp_reach_last_sutecount = 0;
  g.PLAYER_REACH_on = {};
  for (int s = 0; s < 4; ++s) {
    g.PLAYER_tokuten[s] = 25000;
    g.PLAYER_kaze[s] = 31 + s;
  }
  g.SITUATION_nokori = 50;
  g.SITUATION_ba = 0;
  g.comp_furokazu = {};
  g.FUROKIND0 = {};
  g.FUROKIND1 = {};
  g.FUROKIND2 = {};
  g.FUROKIND3 = {};
  g.TEBAN_TEHAI_paikind = {};
  g.TEBAN_TEHAI_aka = {};
}

inline void setHand(GameController& g, std::string_view text) {
  g.TEBAN_TEHAI_paikind = {};
  g.TEBAN_TEHAI_aka = {};
  int slot = 0;
  for (const int t : codes(text)) {
    if (slot < 14) g.TEBAN_TEHAI_paikind[slot++] = t;
  }
}

// Appends discards to a seat's river (entries from 1, as the host keeps them).
inline void addRiver(GameController& g, int seat, std::string_view text) {
  int at = 1;
  while (at < 30 && g.PLAYER_SUTEPAI_paikind[seat][at] != 0) ++at;
  for (const int t : codes(text)) {
    if (at < 30) g.PLAYER_SUTEPAI_paikind[seat][at++] = t;
  }
}

// The table constants a decision sets.
inline void tableConstants(GameController& g) {
  g.NINZU = g.GAME_JOIN ? 4 : 3;
  g.NOKORIN_ZENBU = g.GAME_JOIN ? 69 : 54;
  g.nper = g.GAME_JOIN ? 1.0 : 0.8;
  g.PLUSTEN = g.GAME_JOIN ? 0 : 5000;
  g.JYUNMOKU = ((g.GAME_JOIN ? 70 : 55) - g.comp_NOKORI) / 4 + 1;
}

// Clears the workspace and builds the work copy of seat `seat` from the input block.
inline void buildWorkCopy(GameController& g, int seat) {
  g.INITIALIZE_COMP();
  g.INITIALIZE_YK();
  g.comp_Mn = seat;
  g.TEBAN_turn = seat;
  for (int r = 0; r < 20; ++r) g.comp_rule[r] = g.THINK_rule[r];
  g.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
  tableConstants(g);
}

// ---- A decision's first steps on the deciding seat (host seat 2), read back by column ----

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
