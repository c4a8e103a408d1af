#pragma once

// A table set up for one winning hand, scored by the game's own evaluation: the hand goes into
// the host's tables, the melds into the table model, the situation into the controller's
// fields, and the entries the host runs too, GameController::checkWin and settleWin, decide
// and pay the win (the settling pass alone gives the same verdict). Used by the scorer tool
// and by tests that score a hand in-process.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/headless.h"
#include "rules/win_check.h"
#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong::scoring {

// A tile: its code 1..37 and whether it is a red five.
using Tile = NotedTile;
using mahjong::parseTiles;

enum class MeldKind { Chi, Pon, OpenKan, ConcealedKan, AddedKan };

struct Meld {
  MeldKind kind = MeldKind::Pon;
  std::vector<Tile> tiles;
};

// Everything about a win that its score depends on.
struct WinSituation {
  std::vector<Tile> hand;  // the concealed tiles, the winning tile included
  Tile winTile;
  std::vector<Meld> melds;
  bool tsumo = false;
  bool riichi = false;
  bool doubleRiichi = false;
  bool ippatsu = false;
  bool rinshan = false;
  bool haitei = false;
  bool houtei = false;
  bool tenhou = false;
  bool chiihou = false;
  int seatWind = 32;       // tile code 31..34
  int roundWind = 31;      // tile code 31..34
  std::vector<Tile> dora;  // dora indicators
  std::vector<Tile> ura;   // ura-dora indicators
  int honba = 0;
  int riichiSticks = 0;
  int players = 4;
  bool openTanyao = true;
};

// The game's verdict on a win.
struct WinOutcome {
  bool win = false;
  int reason = 0;  // the invalid-win reason when not a win
  int han = 0;     // dora included; 0 for a yakuman hand
  int fu = 0;      // rounded; 25 for seven pairs; 0 for a yakuman hand
  int yakuman = 0;
  std::vector<std::pair<int, int>> yaku;  // id and han (a yakuman line: its count), by id
  bool dealer = false;
  bool tsumo = false;
  int ron = 0;          // paid by the discarder, honba included
  int tsumoDealer = 0;  // a non-dealer's self-draw: what the dealer pays
  int tsumoOther = 0;   // a self-draw: what each other non-dealer pays
  int total = 0;        // what the winner gains, honba and riichi sticks included
  int limitClass = 0;
  std::string error;  // why the situation could not be laid out (then nothing was scored)
};

// Reads a meld "kind:tiles" (chi, pon, kan, ankan, kakan).
std::string parseMeld(std::string_view text, Meld& out);
// Reads a wind "E", "S", "W" or "N" as its tile code.
std::string parseWind(std::string_view text, int& code);

// A text naming an invalid-win reason: "no_yaku", "open_tanyao", "not_complete", "furiten".
std::string reasonName(int reason);

class ScoringTable {
 public:
  ScoringTable();
  ScoringTable(const ScoringTable&) = delete;
  ScoringTable& operator=(const ScoringTable&) = delete;

  GameController& game() { return *game_; }

  // Checks that the situation is one the table can hold (tile codes, counts, hand size, meld
  // shapes, the flags that go together). Returns an error text, empty when it is good.
  static std::string validate(const WinSituation& situation);

  // Lays the situation out on the table: the winner in seat 1, the dealer by the winds, the
  // hand in the host's tables, the melds in the table model and the host's meld tables, the
  // dora indicators in the dead wall, the counters, and the winner's waits as the host keeps
  // them. The situation must be valid.
  void setUp(const WinSituation& situation);
  // The laid-out win as the scoring passes take it.
  WinQuery query() const;
  // The check pass the host runs before it offers the win.
  WinVerdict checkWin();
  // The settling pass of the laid-out win into the first winner entry of the hand result.
  WinVerdict settleWin();

  // validate, setUp, checkWin and, for a valid win, settleWin; then reads the result.
  WinOutcome score(const WinSituation& situation);
  // The same for a table that nothing but scoreNext has used since it was made: the set-up
  // clears only what the last hand wrote (the scorer tool scores line after line this way).
  // It runs the settling pass alone and takes the verdict from it: the settling pass reads the
  // hand as the check pass does, and what it does besides (the ura dora it turns over before
  // the count, the yaku lines it lists, the payment or penalty at the end) never changes a
  // verdict, so the check pass before it would be work nothing reads.
  WinOutcome scoreNext(const WinSituation& situation);
  // scoreNext into `out`, which keeps the room its lists have taken.
  void scoreNext(const WinSituation& situation, WinOutcome& out);

 private:
  void scoreOn(const WinSituation& situation, bool everything, bool checkFirst, WinOutcome& out);
  // Everything of setUp but the waits: the scoring passes read the winner's waits only
  // against the winner's discards, and the table lays out none.
  void layOut(const WinSituation& situation, bool everything);
  // The winner's waits as the host keeps them, from the hand before the win.
  void layWaits();
  // Clears the hand's tables: all of them, or the rows a hand writes.
  void clearTables(bool everything);
  // A fresh hand-result record, as the host's reset leaves it before a hand: all of it, or
  // what settling a hand writes.
  void clearRecord(bool everything);
  void readOutcome(WinOutcome& out);

  platform::headless::HeadlessPlatform engine_;
  GameController* game_ = nullptr;
  int discarder_ = 0;
  bool tsumo_ = false;
  int winCode_ = 0;
  bool winRed_ = false;
  bool scoredBefore_ = false;
  bool meldsLaid_ = false;  // the last hand laid melds out
};

}  // namespace mahjong::scoring
