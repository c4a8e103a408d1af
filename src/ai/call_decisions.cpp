// The computer seats' answers to a discard they may call: ron whenever it is offered; a chi or
// a pon only when the hand judged after the simulated call, the seat's plans, the value of the
// tile, the points and the timing agree.

#include <array>

#include "state/game_controller.h"
#include "state/util.h"

namespace mahjong {

void GameController::COMPUTER_SIKOU_FURO_ROUTINE() {
  for (int x = 0; x < 20; ++x) comp_rule[x] = THINK_rule[x];
  for (int s = 0; s < 4; ++s) RESULT_PLAYER_action[s] = A_CANCEL;
  if (GAME_JOIN) {
    NOKORIN_ZENBU = 69;
    NINZU = 4;
    nper = 1.0;
    PLUSTEN = 0;
  } else {
    NOKORIN_ZENBU = 54;
    NINZU = 3;
    nper = 0.8;
    PLUSTEN = 5000;
  }

  const int a = THINK_SUTEPAI_paikind;
  const int num = mod(a, 10);
  const bool aTile = a >= 1 && a <= 37 && num != 0;

  for (int s = 1; s <= NINZU - 1; ++s) {
    if (s == THINK_SUTEPAI_turn) continue;
    bool offered = false;
    for (int x = 0; x < 8; ++x) {
      if (PLAYER_action[s][x] > 0) offered = true;
    }
    if (!offered) continue;
    if (PLAYER_action[s][5] >= 1) {
      RESULT_PLAYER_action[s] = A_RON;
      continue;
    }
    if (comp_Tenpaikun_zenkai[s] > 0 || !aTile) continue;

    // A fresh work copy of this seat.
    INITIALIZE_COMP();
    INITIALIZE_YK();
    for (int x = 0; x < 14; ++x) {
      TEBAN_TEHAI_paikind[x] = PLAYER_TEHAI_paikind[s][x];
      TEBAN_TEHAI_aka[x] = MQ_Aka[s + 1][x + 1];
    }
    comp_Mn = s;
    TEBAN_turn = s;
    COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
    const int level = comp_rule[RULE_STRENGTH];

    // A hand heavy in one suit at the first go-round sets the one-suit plan.
    if (comp_PLAYER_CHIN[s] == 0 && comp_NOKORI >= NOKORIN_ZENBU - NINZU - 1) {
      int suits[4] = {0, 0, 0, 0};
      for (int t = 1; t <= 37; ++t) {
        if (t < 10)
          suits[0] += comp_Q[t];
        else if (t > 10 && t < 20)
          suits[1] += comp_Q[t];
        else if (t > 20 && t < 30)
          suits[2] += comp_Q[t];
        else if (t > 30)
          suits[3] += comp_Q[t];
      }
      if (suits[0] + suits[3] > 11) comp_PLAYER_CHIN[s] = 1;
      if (suits[1] + suits[3] > 11) comp_PLAYER_CHIN[s] = 2;
      if (suits[2] + suits[3] > 11) comp_PLAYER_CHIN[s] = 3;
    }

    // The counts of the hand without the called tile.
    std::array<int, 38> E{};
    for (int t = 0; t <= 37; ++t) E[t] = comp_EQ[t];
    const auto at = [&](int t) { return t >= 0 && t <= 37 ? E[t] : 0; };
    const auto oneOrTwo = [&](int t) { return at(t) == 1 || at(t) == 2; };
    const auto pattern = [&](int from, std::array<int, 6> want) {
      for (int x = 0; x < 6; ++x) {
        if (at(from + x) != want[x]) return false;
      }
      return true;
    };

    int chiKind = 0;
    if (PLAYER_action[s][0] >= 1 && a < 30) {
      int longKind = 0;
      if (num <= 5 && pattern(a, {0, 1, 2, 1, 1, 0})) {
        longKind = 3;
      } else if (num >= 3 && num <= 8 && pattern(a - 3, {0, 1, 2, 1, 1, 0})) {
        longKind = 1;
      } else if (num >= 5 && pattern(a - 5, {0, 1, 1, 2, 1, 0})) {
        longKind = 1;
      } else if (num >= 2 && num <= 7 && pattern(a - 2, {0, 1, 1, 2, 1, 0})) {
        longKind = 3;
      }
      const auto low = [&]() {
        return at(a) == 0 && at(a - 3) == 0 && oneOrTwo(a - 1) && oneOrTwo(a - 2);
      };
      const auto high = [&]() {
        return at(a) == 0 && at(a + 3) == 0 && oneOrTwo(a + 1) && oneOrTwo(a + 2);
      };
      const auto middle = [&]() {
        return at(a) == 0 && at(a - 2) == 0 && at(a + 2) == 0 && oneOrTwo(a - 1) && oneOrTwo(a + 1);
      };
      // The order of trial by the called tile's digit: 1 low, 2 middle, 3 high run.
      std::array<int, 3> order{};
      switch (num) {
        case 1:
          order = {3, 0, 0};
          break;
        case 2:
          order = {3, 2, 0};
          break;
        case 3:
        case 5:
        case 6:
          order = {1, 3, 2};
          break;
        case 4:
        case 7:
          order = {3, 1, 2};
          break;
        default:
          order = {1, 2, 0};
          break;
      }
      for (const int kind : order) {
        if ((kind == 1 && low()) || (kind == 2 && middle()) || (kind == 3 && high())) {
          chiKind = kind;
          break;
        }
      }
      if (chiKind == 0) chiKind = longKind;
      if (chiKind > 0) {
        const int lowest = chiKind == 1 ? a - 2 : (chiKind == 2 ? a - 1 : a);
        for (int t = lowest; t <= lowest + 2; ++t) {
          if (t == a) continue;
          --comp_EQ[t];
          --comp_Q[t];
        }
        comp_IE_FUROKIND[0][lowest] = 1;
        comp_FUROED[s] = 1;
      }
    }
    if (chiKind == 0 && PLAYER_action[s][1] >= 1 && E[a] == 2) {
      comp_EQ[a] -= 2;
      comp_Q[a] -= 2;
      comp_IE_FUROKIND[1][a] = 1;
      comp_FUROED[s] = 1;
    }

    // Judge the hand as it would stand after the call.
    keiten_ikeru = 1;
    MENZEN_NAITEMOYOI = 0;
    for (int x = 0; x < 4; ++x) {
      comp_REACH[x] = PLAYER_REACH_on[x];
      comp_TOKUTEN[x] = PLAYER_tokuten[x];
    }
    THINK_kind = T_ACTION;
    COMPUTER_SIKOU_ROUTINE();

    const int plan = comp_PLAYER_CHIN[s];
    const bool fits = (a >= 1 && a <= 9 && plan == 1) || (a >= 11 && a <= 19 && plan == 2) ||
                      (a >= 21 && a <= 29 && plan == 3) || (a > 30 && plan > 0);
    for (int x = 0; x < 14; ++x) TEBAN_TEHAI_paikind[x] = PLAYER_TEHAI_paikind[s][x];
    const int dora = comp_PLAYER_TEHAI_dora_n[s];
    const int points = PLAYER_tokuten[s];
    // A tenpai after the call that is worth taking at the strong levels: the hand was open
    // already, or it is late and no riichi stands in the way.
    const auto wantedTenpai = [&](double window) {
      return comp_PLAYER_ORI[s] == 0 && level >= 4 && level <= 5 && comp_Tenpaikun[s] > 0 &&
             (comp_NAKI[s] > 0 ||
              (comp_NOKORI >= 1 && comp_NOKORI <= window * nper && keiten_ikeru > 0));
    };

    bool chiTaken = false;
    if (chiKind > 0 && PLAYER_action[s][0] >= 1) {
      bool accept = false;
      if (MENZEN_NAITEMOYOI > 0) {
        comp_PLAYER_ORI[s] = 0;
        accept = true;
      }
      comp_FUROED[s] = 0;
      comp_NAKI[s] = 0;
      RE_FUROED_ROUTINE();
      if (wantedTenpai(11)) accept = true;
      const bool planned = comp_tenp == 0 && comp_PLAYER_Old_toitu[s] > 0 &&
                           comp_NOKORI >= 8 * nper && comp_PLAYER_ORI[s] == 0 &&
                           (comp_PLAYER_ykponed[s] > 0 || fits) &&
                           (level >= 4 || (comp_futa5 > 1 && dora > 0));
      if ((planned && (dora >= 2 || accept || points >= PLUSTEN + 21000)) || (!planned && accept)) {
        RESULT_PLAYER_action[s] = A_CHI;
        RESULT_PLAYER_chikind[s] = chiKind;
        chiTaken = true;
      }
    }

    // Back to the hand as it stands.
    for (int t = 1; t <= 37; ++t) {
      comp_Q[t] = 0;
      comp_EQ[t] = 0;
    }
    for (int x = 0; x < 14; ++x) {
      const int t = PLAYER_TEHAI_paikind[s][x];
      if (t >= 1 && t <= 37) {
        ++comp_Q[t];
        ++comp_EQ[t];
      }
    }

    if (chiTaken || PLAYER_action[s][1] < 1 || comp_EQ[a] != 2) continue;

    bool accept = comp_TOITOI_ON[s] >= 1 && comp_PLAYER_ORI[s] == 0;
    if (MENZEN_NAITEMOYOI > 0) {
      comp_PLAYER_ORI[s] = 0;
      accept = true;
    }
    comp_FUROED[s] = 0;
    comp_NAKI[s] = 0;
    RE_FUROED_ROUTINE();
    if (wantedTenpai(7)) accept = true;

    int honourPairs = 0;
    for (int t = 31; t <= 37; ++t) {
      if (comp_EQ[t] >= 2) ++honourPairs;
    }
    int D = 0;
    const bool isDora = a == comp_DORA[0] || a == comp_DORA[1];
    const bool valueTile = a == comp_MYFU || (a >= 35 && a <= 37) || a == comp_BAFU;
    const bool doubleValue = a == comp_MYFU && (a == 31 || a == comp_BAFU);
    const auto takePon = [&]() {
      RESULT_PLAYER_action[s] = A_PON;
      if (valueTile && level >= 4 && level <= 5) comp_PLAYER_ykponed[s] = 1;
    };

    if (valueTile && comp_PLAYER_ORI[s] == 0) {
      if (level >= 4 && level <= 5) {
        if (isDora && comp_futa5 > 0) D = 1;
        if (dora > 1 &&
            ((a == 31 && comp_MYFU == 31) || (points >= PLUSTEN + 23000 && comp_futa5 >= 2))) {
          comp_PLAYER_yakuhaipon[s] = 1;
        }
        if (comp_NOKORI >= 3 * nper && comp_NOKORI <= 23 * nper && comp_futa5 > 1) {
          comp_PLAYER_yakuhaipon[s] = 1;
        }
      }
      if (accept) {
        takePon();
        continue;
      }
      const bool richEnough = doubleValue || (points >= PLUSTEN + 26000 && dora > 0) || dora >= 2;
      bool markIt = false;
      if (level >= 4 && level <= 5) {
        markIt = comp_futa5 >= 1 && (dora >= 1 || doubleValue);
      } else if (level == 3) {
        markIt = comp_futa5 > 0 && richEnough;
      } else {
        markIt = comp_futa5 > 1 && comp_NOPAI[a] == 0 && richEnough;
      }
      if (markIt) {
        comp_PLAYER_yakuhaipon[s] = 1;
        if (isDora) D = 1;
      }
    } else if (accept) {
      takePon();
      continue;
    }

    // The general rule: every test must hold.
    const int* e = comp_EQ.data();
    if (!(honourPairs >= 2 || D == 1 || comp_futa5 > 0)) continue;
    if (comp_NOKORI < 8 * nper && !(comp_NOKORI > 0 && comp_in_tennpai >= 1)) continue;
    if (comp_PLAYER_ORI[s] != 0) continue;
    if ((D == 0 || comp_futa5 > 3) && comp_PLAYER_Old_toitu[s] == 0 &&
        !(comp_futa5 == 1 || comp_futa5 == 2 || fits)) {
      continue;
    }
    if (dora < 2 && points < PLUSTEN + 21000 && honourPairs < 2 &&
        !(a == comp_MYFU && a == comp_BAFU) && !(a == comp_MYFU && a == 31) &&
        !(fits || comp_TOITOI_ON[s] >= 1 || D == 1)) {
      continue;
    }
    if (a < 31) {
      const auto ev = [&](int t) { return t >= 0 && t <= 37 ? e[t] : 0; };
      const bool apart =
          (ev(a - 1) == 0 && ev(a + 1) == 1 && ev(a + 2) == 0) ||
          (a - 2 > 0 && ev(a - 2) == 0 && (ev(a - 1) == 1 || ev(a - 1) == 2) && ev(a + 1) == 0) ||
          (ev(a - 1) == 0 && ev(a + 1) == 2 && ev(a + 2) == 0) ||
          (ev(a - 1) == 0 && ev(a + 1) == 0);
      if (!apart) continue;
    }
    if (!(comp_PLAYER_yakuhaipon[s] >= 1 || comp_PLAYER_ykponed[s] >= 1 || fits ||
          comp_TOITOI_ON[s] >= 1)) {
      continue;
    }
    if (level == 1 && comp_NOPAI[a] != 0) continue;
    takePon();
  }
}

}  // namespace mahjong
