#pragma once

// Whole matches played headless on the virtual clock: the real host, client and computer
// players, with seat 1 played either by the game's own automatic play or by a random policy
// that goes through the real input path (Seat1Driver). Used by the match simulator, its
// benchmark and the tests.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "state/game_controller.h"

namespace mahjong::sim {

struct MatchOptions {
  int players = 4;  // 4 or 3
  int length = 0;   // 0 east only, 1 east and south
  int mode = 2;     // the match mode (2 free match)
  // Strength level 1..5 of seats 2..4, by seat number (entries 0 and 1 unused).
  std::array<int, 5> levels{0, 0, 5, 5, 5};
  bool randomSeat1 = false;  // false: the game's automatic play for seat 1
  // Seat 1 decides as a computer player at levels[2], through the real input path: its
  // discards and riichi by the discard routine, its answers to a discard by the call routine
  // (every win offered, chi and pon) and its concealed kans by the kan judgement, as the
  // computer seats decide them.
  bool computerSeat1 = false;
  bool check = false;  // run the per-hand checks
  double maxVirtualSeconds = 200000.0;
};

struct SeatFigures {
  int place = 0;   // final placing 1..4
  int points = 0;  // final points as the ranking shows them (sticks left go to the top)
  int wins = 0;
  int dealIns = 0;
  int riichis = 0;  // hands in which the seat declared riichi
  int calls = 0;    // hands in which the seat called (chi, pon or open kan)
};

struct MatchReport {
  bool finished = false;
  int hands = 0;
  int wins = 0;                        // hands won by somebody
  int draws = 0;                       // drawn hands (nagashi mangan included)
  std::array<SeatFigures, 5> seats{};  // by seat number 1..4
  std::vector<std::string> failures;   // the failed checks, with the hand they failed in
  double virtualSeconds = 0.0;
  int seat1Actions = 0;  // decisions of the random policy
  // The random policy's accepted touches: "discard" and the names of the objects clicked.
  std::map<std::string, int> seat1Touches;
};

// Plays one match with this seed on a game booted for it. Each thread keeps one booted game and
// puts it back to its booted state for the next match (HeadlessGame::restart).
MatchReport playMatch(const MatchOptions& options, std::uint64_t seed);
class HeadlessGame;
// The same on a given game: one just booted with `seed`, or one restarted with it.
MatchReport playMatchOn(HeadlessGame& world, const MatchOptions& options, std::uint64_t seed);

// The tile the computer players would let go from seat 1's hand at `level`: the random
// seat-1 policy's advice. Leaves the turn and the level settings as they were.
int seat1AdvisedDiscard(GameController& game, int level);
// The same, with whether the computer players would declare riichi with it.
int seat1AdvisedDiscard(GameController& game, int level, bool& riichi);

}  // namespace mahjong::sim
