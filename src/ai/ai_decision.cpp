// The computer players' decision routine: one pipeline answers the discard, the call and the
// concealed-kan questions, each from a fresh work copy of the table.

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// River positions from `from` down to `to`, the seats in the order 1, 2, 3, 0: the first tile
// the hand holds that keeps no dora value.
bool lateFold(GameController& g, int from, int to) {
  static constexpr int kSeats[4] = {1, 2, 3, 0};
  for (int pos = from; pos >= to; --pos) {
    for (int seat : kSeats) {
      const int t = g.ORIHO[seat][pos];
      if (!isTile(t) || g.comp_Q[t] <= 0) continue;
      if (g.DORAKE(t) > 0) {
        g.comp_ho = t;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void GameController::COMPUTER_SIKOU_ROUTINE() {
  // 1. A discard or kan decision starts from a clean work copy; a call decision runs on the
  // copy its caller prepared.
  if (THINK_kind != T_ACTION) {
    INITIALIZE_COMP();
    INITIALIZE_YK();
    comp_Mn = TEBAN_turn;
    for (int r = 0; r < 20; ++r) comp_rule[r] = THINK_rule[r];
  }
  if (THINK_kind == T_SUTEPAI) {
    RESULT_SUTEPAI_reach = 0;
    RESULT_SUTEPAI_tennpai = 0;
  }
  if (comp_Mn < 0 || comp_Mn > 3) {
    if (THINK_kind == T_SUTEPAI) RESULT_SUTEPAI_paikind = 0;
    return;
  }
  if (THINK_kind != T_ACTION) COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);

  // 2. The decomposition and its first choice.
  comp_ho = 0;
  COMPUTER_SIKOU_DECOMPOSITION_ROUTINE_LEVEL5();

  // 3. Red fives and dora held.
  int& doraHeld = comp_PLAYER_TEHAI_dora_n[comp_Mn];
  doraHeld = 0;
  for (int five : {5, 15, 25}) {
    if (comp_Q[five] <= 0) continue;
    for (int s = 0; s < 14; ++s) {
      if (TEBAN_TEHAI_paikind[s] == five && TEBAN_TEHAI_aka[s] > 0) ++doraHeld;
    }
  }
  for (int k = 0; k < 2; ++k) {
    const int dora = comp_DORA[k];
    if (isTile(dora) && comp_Q[dora] > 0) doraHeld += comp_Q[dora];
  }

  // 4, 5. Tenpai search; a kan decision needs no more.
  COMPUTER_SIKOU_TENNPAI_ROUTINE();
  if (THINK_kind == T_KAN) return;

  // 6, 7. A tenpai worth keeping, or the plans of a hand that is not there yet.
  const int level = comp_rule[RULE_STRENGTH];
  comp_tenp = 0;
  if (comp_in_tennpai >= 1) {
    comp_reechplus = 1;
    COMPUTER_SIKOU_TENNPAI_KITAICHI();
  }
  if (comp_tenp > 0) {
    comp_Tenpaikun_zenkai[comp_Mn] = 1;
    comp_Tenpaikun[comp_Mn] = 1;
    if (THINK_kind == T_SUTEPAI) COMPUTER_SIKOU_REACH_ROUTINE();
    if (THINK_kind == T_ACTION && Reachkun < 1) return;
  } else {
    comp_Tenpaikun[comp_Mn] = 0;
    comp_reechplus = 0;
    if (THINK_kind == T_ACTION && Reachkun < 1) return;
    if (THINK_kind == T_SUTEPAI) {
      if (level == 5 && (comp_futa5 == 3 || (comp_futa5 == 2 && comp_muni > 0))) {
        COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE();
      }
      COMPUTER_SIKOU_CHINITU_ROUTINE();
      COMPUTER_SIKOU_CHITOI_ROUTINE();
    }
  }

  // 8, 9. Safety against riichi; a call decision stops here.
  COMPUTER_SIKOU_SUJI_ROUTIN();
  COMPUTER_SIKOU_DEFENCE_ROUTINE();
  if (THINK_kind == T_ACTION) return;

  // 10. The hand counts again.
  for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];

  // 11, 12. Late in the hand with nobody in riichi, follow the tiles others let go late.
  const double left = comp_NOKORI;
  if (level >= 4 && left >= 4 * nper && left <= 7 * nper && comp_CHITOI_ON[comp_Mn] == 0 &&
      Reachkun == 0 && (comp_tenp == 0 || comp_futa5 < 2)) {
    lateFold(*this, 21, 15);
  }
  if (level >= 3 && left <= 3 * nper && Reachkun == 0 && (comp_tenp == 0 || comp_futa5 < 3)) {
    lateFold(*this, 21, 14);
  }

  // 13. Only a tile the hand holds may go.
  if (!isTile(comp_ho) || comp_Q[comp_ho] <= 0) {
    comp_ho = 0;
    for (int t = 37; t >= 1; --t) {
      if (isTile(t) && (comp_Q[t] == 1 || comp_Q[t] == 2)) {
        comp_ho = t;
        break;
      }
    }
  }

  // 14. The answer.
  RESULT_SUTEPAI_paikind = comp_ho;
  for (int r = 1; r <= 14; ++r) {
    if (comp_ho != 0 && comp_KRON[r] == comp_ho) RESULT_SUTEPAI_tennpai = 1;
  }
  if (RESULT_SUTEPAI_reach == 1 && comp_ho != comp_reech_ho) RESULT_SUTEPAI_reach = 0;
}

int GameController::pLOGI(int hiton, int mokind, int navigation) {
  (void)mokind;
  (void)navigation;
  COMPUTER_JYOUKYOU(hiton);
  THINK_kind = T_SUTEPAI;
  COMPUTER_SIKOU_ROUTINE();
  compureech = RESULT_SUTEPAI_reach;
  return RESULT_SUTEPAI_paikind;
}

}  // namespace mahjong

namespace mahjong {

void GameController::computerDecide(int task, int seat) {
  switch (task) {
    case T_SUTEPAI:
      COMPUTER_SIKOU_ROUTINE();
      break;
    case T_KAN:
      KNCHECK();
      break;
    case T_ACTION: {
      // The call routine answers every seat with an offer in PLAYER_action: it is shown only
      // this seat's row, so that it decides for this seat alone.
      const int own = seat - 1;
      if (own < 0 || own > 3) return;
      const IntTable<4, 8> offers = PLAYER_action;
      for (int other = 0; other < 4; ++other) {
        if (other != own) PLAYER_action[other].fill(0);
      }
      COMPUTER_SIKOU_FURO_ROUTINE();
      PLAYER_action = offers;
      break;
    }
    default:
      break;
  }
}

}  // namespace mahjong
