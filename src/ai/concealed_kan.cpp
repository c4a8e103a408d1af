// A computer seat's concealed kan on its own draw. An accepted kan is parked for the turn
// controller as an own-turn kan event, carried out once every seat has acknowledged. The
// judgement itself answers for any seat, seat 1 included.

#include <array>

#include "state/game_controller.h"

namespace mahjong {

int GameController::KNCHECK() {
  const int t = computerConcealedKan(MU_FF);
  if (t == 0) return 0;
  GOhomsg_EP = EP_CONCEALED_KAN;
  GOhomsg_lpno = MU_FF - 1;
  GOhomsg_PKind = t;
  return t;
}

int GameController::computerConcealedKan(int player) {
  const int seat = player - 1;
  if (seat < 0 || seat > 3) return 0;
  mQUICK(player);
  std::array<int, 38> hand{};
  for (int t = 1; t <= 37; ++t) hand[t] = Q[t];

  int kans = 0;
  bool seatFull = false;
  for (int s = 1; s <= 4; ++s) {
    kans += mYNKIKN[s];
    if (mYNKIKN[s] >= 4) seatFull = true;
  }

  for (int t = 37; t >= 1; --t) {
    if (mNOKORI <= 0) return 0;
    if (hand[t] != 4 || compuDMKN[seat][t] != 0 || seatFull || kans >= 4) continue;

    // Does the hand still wait without the four tiles?
    int waits = 0;
    if (comp_Tenpaikun[seat] == 1) {
      mQUICK(player);
      waits = mDEKIKUN(seat, t);
    }

    // A kan that breaks a run in the hand is not worth it.
    if (waits <= 0 && t <= 30) {
      const int num = t % 10;
      const auto holds = [&](int x) { return x >= 1 && x <= 37 && hand[x] > 0; };
      bool breaksRun = false;
      if (num >= 3 && num <= 7) {
        breaksRun = (holds(t - 1) && holds(t - 2)) || (holds(t + 1) && holds(t + 2)) ||
                    (holds(t - 1) && holds(t + 1));
      } else if (num == 1 || num == 2) {
        breaksRun = (holds(t + 1) && holds(t + 2)) || (num == 2 && holds(t - 1) && holds(t + 1));
      } else if (num == 8 || num == 9) {
        breaksRun = (holds(t - 1) && holds(t - 2)) || (num == 8 && holds(t - 1) && holds(t + 1));
      }
      if (breaksRun) return 0;
    }

    // Outside riichi the hand must have sets enough, and a hand that is not tenpai makes no
    // kan against a riichi.
    if (mrichiko[seat] == 0) {
      COMPUTER_JYOUKYOU(player);
      TEBAN_turn = seat;  // the view takes the deciding seat from the last computer drawer
      THINK_kind = T_KAN;
      COMPUTER_SIKOU_ROUTINE();
      if (comp_futa5 <= 1) return 0;
      if (comp_in_tennpai == 0 && Reachkun > 0) return 0;
    }

    // A tenpai hand keeps its waits.
    mQUICK(player);
    if ((mrichiko[seat] > 0 || comp_Tenpaikun[seat] == 1) && waits <= 0 && mDEKI(seat, t) != 0) {
      return 0;
    }

    return t;
  }
  return 0;
}

}  // namespace mahjong
