#pragma once

// Small builders for the computer players' tests: hands written as "123m 45p 9s 11z" (m
// characters 1-9, p circles 11-19, s bamboo 21-29, z honours 31-37), and a work copy built
// from the input block the way a decision builds it.

#include <string_view>
#include <vector>

#include "state/game_controller.h"
#include "support/game_fixture.h"
#include "support/notation.h"

namespace mahjong::testing {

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

}  // namespace mahjong::testing
