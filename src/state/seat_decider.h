#pragma once

// Who decides for a seat. The host hands seat 1's messages to seat 1's decider and asks each
// computer seat's decider for that seat's decisions; a seat with no decider of its own takes
// the game's: the client (and through it the human's input) for seat 1, the computer players
// for the others. The simulator, the desktop game's automatic play and the tests put their
// own script or policy in a seat by deriving from it; an override that only watches calls the
// base method, which is the game's own dispatch.

namespace mahjong {

class GameController;

class SeatDecider {
 public:
  virtual ~SeatDecider() = default;

  // A message for the human's seat (MSG_HAND_START, MSG_TURN, MSG_CALL_RESULT or
  // MSG_HAND_RESULT); the client's record reference already points at the host's record.
  // The game's own: the client's handler of that message.
  virtual void receive(GameController& game, int kind);

  // A decision of the computer seat `seat` (2..4), with the input block filled:
  // T_SUTEPAI its discard (into RESULT_SUTEPAI_paikind and RESULT_SUTEPAI_reach), T_ACTION its
  // answer to the offers in its own row of PLAYER_action (into its entries of
  // RESULT_PLAYER_action and RESULT_PLAYER_chikind), T_KAN the concealed-kan check after its
  // draw (an accepted kan is parked as GOhomsg_EP EP_CONCEALED_KAN with its seat index and
  // tile). The game's own: the computer players' routines.
  virtual void decide(GameController& game, int task, int seat);
};

}  // namespace mahjong
