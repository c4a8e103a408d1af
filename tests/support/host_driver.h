#pragma once

// A stand-in for the player's side and the computer players while the referee is tested on
// its own: it answers every message the referee hands over, as the real client would (the
// deal's acknowledgement, the draw acknowledgements, the human's discards and call answers,
// the kan's "ready", the score panel's confirmation), and gives the computer seats a
// trivial policy as the computer seats' decider. Both are test code; the game itself
// has no stubs.

#include <functional>
#include <string>
#include <vector>

#include "state/game_controller.h"
#include "state/seat_decider.h"

namespace mahjong::testing {

// What the stand-in players do. By default every seat keeps a ready hand (discarding the
// tile it drew), otherwise throws its least connected tile; takes every valid win; and makes
// no call.
struct HostPolicy {
  bool shapeDiscards = true;  // off: always throw the drawn tile
  bool humanTakesWins = true;
  bool humanPons = false;
  bool humanChis = false;
  bool humanOpenKans = false;
  bool humanAddedKans = false;  // extends a pon when the fourth tile is drawn
  // When not 0, the human's chi answer names this shape whatever the offer says.
  int humanChiShape = 0;
  bool humanRiichi = false;
  bool computerTakesWins = true;
  bool computerPons = false;
  bool computerChis = false;
  bool computerRiichi = false;
  bool computerConcealedKans = false;
  // Declares a win even when the referee reports it invalid (tests an invalid win).
  bool humanForcesWin = false;
};

// One message handed to the client, with the virtual time it arrived.
struct HandedOver {
  int type = 0;
  double time = 0.0;
  int ep = 0;        // the turn record's event code for type 2
  int riichbou = 0;  // sticks on the table when it arrived
  int nk = 0;        // the turn record's call flag for type 2
};

// One settled hand as the hand-result record showed it.
struct HandResult {
  int kind = 0;  // KYOKU_Kind[0]
  int winner = 0;
  int fukuron = 0;
  int tonkyoku = 0, honba = 0, riichbou = 0;  // the values after the round advance
  int handNumber = 0;                         // the hand that was played
  bool matchOver = false;
  std::string check;  // empty when the per-hand checks passed, else what failed
};

// Takes every seat: seat 1's messages and the computer seats' decisions.
class HostDriver : public SeatDecider {
 public:
  explicit HostDriver(GameController& game);
  ~HostDriver() override;

  GameController& game;
  HostPolicy policy;
  std::vector<HandedOver> log;
  std::vector<HandResult> results;
  // Confirms each score panel and goes on with the next hand (off: the driver stops there).
  bool autoConfirm = true;
  // Called with every hand-result message, before the driver's own handling.
  std::function<void()> onHandResult;

  // Starts a match as the opponent screen does (kind 0 normal, 1 challenge series) and stands
  // in for the presentation's opening fade, which leads to the round banner.
  void startMatch(int kind = 0);
  // Hands the dealt hand to the client (as the hand-start routine does), without the opening.
  void startHand();
  // Runs the virtual clock until the match reaches its ranking screen, or until no routine
  // is waiting, or until `maxSeconds` of virtual time have passed. True when the match ended.
  bool runMatch(double maxSeconds = 20000.0);
  // Runs routines until the clock has advanced `seconds`.
  void run(double seconds);
  bool matchOver() const;

  // Total points plus sticks at the start of the hand being played.
  int handStartTotal = 0;

  int countType(int type) const;

  // The stand-in's answers: seat 1's side of each message, and the computer seats' policy.
  void receive(GameController& g, int type) override;
  void decide(GameController& g, int task, int seat) override;

 private:
  void humanTurn(int rn);
  void humanDiscard(bool afterCall);
  void applyMeldToTableModel();
  void later(double seconds, std::function<void()> step);
  int dealHandNumber_ = 0;
  bool matchEnded_ = false;
};

}  // namespace mahjong::testing
