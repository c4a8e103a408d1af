/*
 * Passes a seat's messages and decisions back to the controller unless that seat has its own
 * decider.
 */
#include "state/seat_decider.h"

#include "state/game_controller.h"

namespace mahjong {

void SeatDecider::receive(GameController& game, int kind) {
  game.clientHandleMessage(kind);
}

void SeatDecider::decide(GameController& game, int task, int seat) {
  game.computerDecide(task, seat);
}

SeatDecider& GameController::deciderFor(int seat) {
  static SeatDecider gameOwn;
  // The range test comes first, so seat 0 or 5 gets the default without indexing seatDeciders.
  if (seat >= 1 && seat <= 4 && seatDeciders[seat] != nullptr) return *seatDeciders[seat];
  return gameOwn;
}

}  // namespace mahjong
