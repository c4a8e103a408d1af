// The one-suit plan: a seat whose hand leans on one suit (honours allowed) aims at a flush and
// throws the other suits first, until the hand no longer fits the plan.

#include "state/game_controller.h"

namespace mahjong {

namespace {

// The suit of a suited tile code (0 characters, 1 circles, 2 bamboo), or -1.
int suitOf(int t) {
  // Codes 10, 20 and 30 lie between the suits and give -1, as do the honours from 31 up, so
  // callers must test the result before using it as an index.
  if (t >= 1 && t <= 9) return 0;
  if (t >= 11 && t <= 19) return 1;
  if (t >= 21 && t <= 29) return 2;
  return -1;
}

}  // namespace

// Works for the seat in comp_Mn in three stages: pick a plan from the tile counts, drop it if the
// hand no longer fits, then reweight the discard table and set comp_ho. The plan is stored per
// seat as 0 for none or suit + 1, so a plan chosen on an earlier turn is tested again here.
void GameController::COMPUTER_SIKOU_CHINITU_ROUTINE() {
  const int seat = comp_Mn;
  for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
  for (int row = 0; row <= 4; ++row) {
    for (int t = 1; t <= 37; ++t) {
      const int suit = suitOf(t);
      // These counts are only added to, never cleared here, so isFree depends on comp_menn being
      // zero on entry.
      if (comp_IE_FUROKIND[row][t] > 0 && suit >= 0) ++comp_menn[suit];
    }
  }
  int S[4] = {0, 0, 0, 0};
  for (int t = 1; t <= 37; ++t) {
    const int suit = suitOf(t);
    if (suit >= 0) S[suit] += comp_Q[t];
    if (t >= 31) S[3] += comp_Q[t];
  }
  const auto& V = comp_PLAYER_MF[seat];
  const int level = comp_rule[RULE_STRENGTH];
  const int melds = comp_furokazu[seat];
  const bool weak = comp_IE_feature[seat] == 9;
  const auto isFree = [&](int suit) { return comp_menn[suit] == 0; };
  // A reference, so every assignment to plan below writes the seat's stored plan directly.
  int& plan = comp_PLAYER_CHIN[seat];

  // The plan suit p is taken when the two other suits hold at most `bound` tiles and no set.
  const auto byOtherSuits = [&](int bound) {
    for (int p = 0; p < 3; ++p) {
      // o1 and o2 are the two suits other than p: 1 and 2 for p = 0, 0 and 2 for p = 1, 0 and 1
      // for p = 2. When several suits pass, the highest p wins because later passes overwrite
      // plan.
      const int o1 = p == 0 ? 1 : 0;
      const int o2 = p == 2 ? 1 : 2;
      if (S[o1] + S[o2] <= bound && isFree(o1) && isFree(o2)) plan = p + 1;
    }
  };

  if (level == 2) {
    const int need = GAME_JOIN ? 11 : 12;
    for (int p = 0; p < 3; ++p) {
      if (S[p] + S[3] >= need) plan = p + 1;
    }
  } else if (level >= 3 && level <= 5) {
    // With NINZU at 4 this is NOKORIN_ZENBU - 33; once comp_NOKORI drops below it, no plan is
    // started or switched on an open hand.
    const int early = NOKORIN_ZENBU - 8 * NINZU - 1;
    if (melds == 1 && (V[3] >= 80 || weak) && comp_NOKORI >= early) {
      int bound = weak ? 3 : 2;
      // This comes after the weak case on purpose of order: at level 3 without GAME_JOIN the bound
      // is 1 even for a weak seat.
      if (!GAME_JOIN && level < 4) bound = 1;
      byOtherSuits(bound);
    }
    if (melds == 2 && comp_NOKORI >= early) byOtherSuits(2);
    // A closed hand has a tighter limit, NOKORIN_ZENBU - 17 with NINZU at 4, and an existing plan
    // is not chosen afresh.
    if (plan == 0 && comp_NOKORI >= NOKORIN_ZENBU - 4 * NINZU - 1 && melds == 0) {
      if (weak) byOtherSuits(4);
      const int bound = weak ? 4 : 3;
      const int many = weak ? 8 : 9;
      const int fewer = weak ? 5 : 6;
      for (int p = 0; p < 3; ++p) {
        const int o1 = p == 0 ? 1 : 0;
        const int o2 = p == 2 ? 1 : 2;
        // Example for a seat that is not weak: V[3] = 90 and V[p] = 110 give 200 > 190, and S[p] =
        // 6 is enough because V[3] > 84. With V[3] at 50 the same suit would need 9 tiles.
        if (V[o1] + V[o2] <= 110 && V[p] + V[3] > 190 &&
            (S[p] >= 5 || (V[3] >= 160 && S[o1] + S[o2] <= 3)) && S[o1] + S[o2] <= bound &&
            ((V[3] > 34 && S[p] >= many) || (V[3] > 84 && S[p] >= fewer)) && isFree(o1) &&
            isFree(o2)) {
          plan = p + 1;
        }
      }
      // Many honours worth keeping: the strongest suit.
      const auto strongest = [&](int p) {
        const int o1 = p == 0 ? 1 : 0;
        const int o2 = p == 2 ? 1 : 2;
        // Ties count as strongest, so two equal suits can both pass and the later one is kept.
        return S[p] >= S[o1] && S[p] >= S[o2];
      };
      if (V[3] >= 220) {
        for (int p = 0; p < 3; ++p) {
          const int o1 = p == 0 ? 1 : 0;
          const int o2 = p == 2 ? 1 : 2;
          if (strongest(p) && V[o1] + V[o2] <= 110 && isFree(o1) && isFree(o2)) plan = p + 1;
        }
      }
      // Below 220 the strongest suit needs either five tiles of its own or at most two tiles in
      // the other suits.
      if (V[3] >= 160) {
        for (int p = 0; p < 3; ++p) {
          const int o1 = p == 0 ? 1 : 0;
          const int o2 = p == 2 ? 1 : 2;
          if (S[p] >= 5 && strongest(p) && V[o1] + V[o2] <= 110 && isFree(o1) && isFree(o2)) {
            plan = p + 1;
          }
        }
        for (int p = 0; p < 3; ++p) {
          const int o1 = p == 0 ? 1 : 0;
          const int o2 = p == 2 ? 1 : 2;
          if (strongest(p) && S[o1] + S[o2] <= 2 && isFree(o1) && isFree(o2)) plan = p + 1;
        }
      }
    }
  }

  if (plan > 0) {
    const int p = plan - 1;
    const int o1 = p == 0 ? 1 : 0;
    const int o2 = p == 2 ? 1 : 2;
    const bool closedOrValue = melds == 0 || comp_PLAYER_ykponed[seat] == 1;
    if (closedOrValue && (!isFree(o1) || !isFree(o2))) plan = 0;
    if (plan > 0 && closedOrValue) {
      int doraElsewhere = 0;
      // A tile code that fills two slots of comp_DORA is counted twice, so a single such tile
      // outside the plan suit already reaches the limit of 2.
      for (int x = 0; x < 5; ++x) {
        const int t = comp_DORA[x];
        const int suit = suitOf(t);
        if (suit == o1 || suit == o2) doraElsewhere += comp_Q[t];
      }
      if (doraElsewhere >= 2) plan = 0;
    }
    if (plan > 0 && melds > 0) {
      for (int row = 0; row <= 4 && plan > 0; ++row) {
        // Stops at 29 because honour melds fit the plan.
        for (int t = 1; t <= 29; ++t) {
          const int suit = suitOf(t);
          if (comp_IE_FUROKIND[row][t] > 0 && (suit == o1 || suit == o2)) plan = 0;
        }
      }
    }
    if (plan > 0 && (V[o1] >= 80 || V[o2] >= 80)) plan = 0;
  }

  if (plan == 0) return;
  // Keep the plan suit and the honours; throw the rest first.
  for (int col = 1; col <= 49; ++col) {
    // Row 2 of comp_MO holds the tile code and row 1 its keep value. From an equal value of 30, a
    // plan tile rises to 135 and an honour to 125, while another suit stays at 30 and goes first.
    const int t = comp_MO[2][col];
    if (suitOf(t) == plan - 1) comp_MO[1][col] += 105;
    if (t >= 31 && t <= 37) comp_MO[1][col] += 95;
  }
  // Zero doubles as "nothing found yet", which works because only positive values are considered.
  int lowest = 0;
  for (int col = 1; col <= 49; ++col) {
    const int value = comp_MO[1][col];
    if (value > 0 && (lowest == 0 || value < lowest)) lowest = value;
  }
  if (lowest == 0) return;
  // Scanning from the right makes the highest column win among equal values.
  for (int col = 49; col >= 1; --col) {
    if (comp_MO[1][col] == lowest) {
      comp_ho = comp_MO[2][col];
      break;
    }
  }
}

}  // namespace mahjong
