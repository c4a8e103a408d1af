// The seven-pairs plan: a closed hand with many pairs stops building sets, keeps its pairs and
// throws its single tiles, the least useful first.

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// How much a single tile is worth keeping for a seven-pairs hand, by tile code.
int singleWorth(int t, bool fourPlayers) {
  // Higher means kept longer; middle tiles rank lowest.
  if (t >= 31 && t <= 37) return 6;
  if (!isSuited(t)) return 0;
  switch (t % 10) {
    case 1:
    case 9:
      return (!fourPlayers && t < 10) ? 7 : 5;
    case 2:
    case 8:
      return 4;
    case 3:
    case 7:
      return 3;
    default:
      return 2;
  }
}

}  // namespace

// comp_Q is refreshed even when the plan is refused. An open hand, or a plan already standing in
// comp_TOITOI_ON or comp_PLAYER_CHIN, rules this one out, so the one-suit plan has to be settled
// before this call to take priority.
void GameController::COMPUTER_SIKOU_CHITOI_ROUTINE() {
  for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
  if (comp_FUROED[comp_Mn] != 0 || comp_TOITOI_ON[comp_Mn] != 0 || comp_PLAYER_CHIN[comp_Mn] != 0) {
    return;
  }

  int pairs = 0;
  for (int t = 1; t <= 37; ++t) {
    // A triple counts as one pair, but four of a kind counts as none.
    if (comp_Q[t] == 2 || comp_Q[t] == 3) ++pairs;
  }
  const int level = comp_rule[RULE_STRENGTH];
  const bool take = (level >= 4 && level <= 5 && pairs >= 5 && comp_futa5 <= 1) ||
                    (level >= 2 && level <= 3 && pairs >= 5 && comp_futa5 == 0);
  if (!take) return;

  comp_CHITOI_ON[comp_Mn] = 1;
  // Old columns are wiped because the table is rebuilt from column 1.
  for (int row = 0; row <= 2; ++row) {
    for (int col = 0; col <= 29; ++col) {
      Mf[row][col] = 0;
      MMO[row][col] = 0;
    }
  }

  const auto isDora = [&](int t) { return t == comp_DORA[0] || t == comp_DORA[1]; };
  int column = 0;
  const auto add = [&](int value, int t) {
    ++column;
    Mf[1][column] = value;
    Mf[2][column] = t;
    MMO[1][column] = value;
    MMO[2][column] = t;
  };

  bool doraPair = false;
  for (int t = 1; t <= 37; ++t) {
    if (comp_Q[t] == 1) {
      int value =
          comp_SUTEPAI[comp_Mn][t] >= 1 ? 1 : singleWorth(t, GAME_JOIN) + 5 * comp_NOPAI[t] + 1;
      if (isDora(t) && comp_NOPAI[t] >= 1) {
        value += 20;
      } else if (t == 5 || t == 15 || t == 25) {
        for (int s = 0; s < 14; ++s) {
          if (TEBAN_TEHAI_paikind[s] == t && TEBAN_TEHAI_aka[s] > 0) {
            value += 10;
            break;
          }
        }
      }
      add(value, t);
    } else if (comp_Q[t] == 2) {
      if (isDora(t)) {
        add(70, t);
        doraPair = true;
      } else {
        add(50, t);
      }
    }
  }
  // Triples wait for a second pass because their value depends on doraPair, which is known only
  // after every pair has been seen.
  for (int t = 1; t <= 37; ++t) {
    if (comp_Q[t] == 3) {
      add((doraPair ? 1 : 20) + (isDora(t) ? 60 : 0), t);
    } else if (comp_Q[t] == 4) {
      add(isDora(t) ? 2 : 1, t);
    }
  }

  // Starts above the highest triple value, 20 + 60 = 80. The strict comparison keeps the earliest
  // column on a tie.
  int lowest = 100;
  for (int col = 1; col <= column; ++col) {
    if (Mf[1][col] < lowest) {
      lowest = Mf[1][col];
      comp_ho = Mf[2][col];
    }
  }
}

}  // namespace mahjong
