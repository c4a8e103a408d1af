/*
 * Audits the table by counting it two ways and comparing: tiles per kind drawn from the wall
 * against tiles per kind lying with the seats, and a points total against one taken earlier by the
 * caller. It only reads the controller, and failures come back as text, so several can be reported
 * from one call.
 */
#include "sim/hand_checks.h"

#include <sstream>

#include "state/table_model.h"

namespace mahjong::sim {

std::string checkTiles(const GameController& g) {
  std::ostringstream out;
  const int wallSize = g.GAME_JOIN ? 136 : 108;
  // With four players 136 - 14 = 122, with three 108 - 14 = 94.
  if (g.oppen + g.mNOKORI != wallSize - 14) {
    out << "wall pointer " << g.oppen << " and tiles left " << g.mNOKORI
        << " do not reach the dead wall; ";
  }

  int taken[38] = {};
  // The second bound keeps the read inside the wall when the pointer is wrong, since that fault
  // doesn't stop the check.
  for (int p = 1; p <= g.oppen && p <= wallSize; ++p) taken[g.M[p]] += 1;

  int held[38] = {};
  for (int s = 1; s <= g.hito; ++s) {
    for (int slot = 1; slot <= 14; ++slot) held[g.MQ_Kind[s][slot]] += 1;
    // Every discard, whether or not it was called (the river keeps called tiles).
    for (int n = 1; n < static_cast<int>(g.PLAYER_SUTEPAI_paicount[s - 1].size()); ++n) {
      const int t = g.PLAYER_SUTEPAI_paicount[s - 1][n];
      if (t > 0) held[t] += 1;
    }
    const int x = s - 1;
    for (int t = 1; t <= 37; ++t) {
      const int chis = g.STOCK11[x][t];
      // A chi is stored under its lowest tile: one at 5 adds one each to 5, 6 and 7.
      held[t] += chis;
      if (t + 1 <= 37) held[t + 1] += chis;
      if (t + 2 <= 37) held[t + 2] += chis;
      held[t] += 3 * g.STOCK21[x][t] + 4 * g.STOCK31[x][t] + 4 * g.STOCK41[x][t];
    }
    // A called tile came from a river: count it once.
    for (int m = 1; m <= 4; ++m) {
      // A pon of 5 adds three from the meld and one from the river; taking one off leaves three.
      const int kind = g.JyanTaku->Tehai_Furo_Kind[s][m];
      if (kind == 1 || kind == 2 || kind == 4 || kind == 5)
        held[g.JyanTaku->Tehai_Furo_Pai1[s][m]] -= 1;
    }
  }
  held[0] = 0;
  for (int t = 1; t <= 37; ++t) {
    if (taken[t] != held[t]) {
      out << "tile " << t << ": " << taken[t] << " taken from the wall, " << held[t]
          << " on the table; ";
    }
    if (g.NOPAI[t] < 0) out << "unseen count of " << t << " is " << g.NOPAI[t] << "; ";
  }
  return out.str();
}

int tableTotal(const GameController& g) {
  // A riichi stick moves 1000 from seat to table, so 24000 + 3 × 25000 + one stick still makes
  // 100000.
  int total = 1000 * g.RIICHBOU;
  for (int s = 1; s <= g.hito; ++s) total += g.TOKUU[s];
  return total;
}

std::string checkPoints(const GameController& g, int expectedTotal) {
  const int total = tableTotal(g);
  if (total == expectedTotal) return {};
  std::ostringstream out;
  out << "points and sticks add up to " << total << ", expected " << expectedTotal << "; ";
  return out.str();
}

}  // namespace mahjong::sim
