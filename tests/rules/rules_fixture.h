#pragma once

// The scoring tests' fixture: hands in short notation, wait lists as vectors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/scoring_table.h"
#include "state/game_controller.h"
#include "support/notation.h"

namespace mahjong::testing {

// Q := the counts of the hand.
inline void fillQ(GameController& g, const std::string& text) {
  g.Q.fill(0);
  for (int c : codes(text)) g.Q[c] += 1;
}

// The host's hand of a seat: slots 1.. in the order given.
inline void fillHand(GameController& g, int seat, const std::string& text) {
  g.MQ_Kind[seat].fill(0);
  g.MQ_Aka[seat].fill(0);
  int slot = 0;
  for (int c : codes(text)) g.MQ_Kind[seat][++slot] = c;
}

// Entries 1.. of a wait list up to the first 0.
template <std::size_t N>
std::vector<int> waitList(const std::array<int, N>& list) {
  std::vector<int> out;
  for (std::size_t x = 1; x < N && list[x] != 0; ++x) out.push_back(list[x]);
  return out;
}

}  // namespace mahjong::testing
