// The computer seats' answers to a discard they may call: ron whenever it is offered; a chi or
// a pon only when the hand judged after the simulated call, the seat's plans, the value of the
// tile, the points and the timing agree.

#include <array>

#include "state/game_controller.h"
#include "state/util.h"

namespace mahjong {

namespace {

using G = GameController;

// One run of the call routine: each seat with an offer on the discarded tile, in seat order.
class CallRoutine {
 public:
  explicit CallRoutine(GameController& g) : g_(g), a_(g.THINK_SUTEPAI_paikind), num_(mod(a_, 10)) {}

  void run() {
    tableSetUp();
    for (int s = 0; s <= g_.NINZU - 1; ++s) {
      if (s != g_.THINK_SUTEPAI_turn) decideFor(s);
    }
  }

 private:
  GameController& g_;
  const int a_;    // the discarded tile
  const int num_;  // its digit
  int s_ = 0;      // the seat index deciding
  int level_ = 0;
  std::array<int, 38> before_{};  // the seat's counts without the called tile
  bool fits_ = false;             // the tile fits the seat's one-suit plan
  int dora_ = 0;                  // dora held
  int points_ = 0;

  bool isCalledTile() const { return a_ >= 1 && a_ <= 37 && num_ != 0; }
  bool strong() const { return level_ >= 4 && level_ <= 5; }

  void tableSetUp() {
    for (int x = 0; x < 20; ++x) g_.comp_rule[x] = g_.THINK_rule[x];
    for (int s = 0; s < 4; ++s) g_.RESULT_PLAYER_action[s] = G::A_CANCEL;
    if (g_.GAME_JOIN) {
      g_.NOKORIN_ZENBU = 69;
      g_.NINZU = 4;
      g_.nper = 1.0;
      g_.PLUSTEN = 0;
    } else {
      g_.NOKORIN_ZENBU = 54;
      g_.NINZU = 3;
      g_.nper = 0.8;
      g_.PLUSTEN = 5000;
    }
  }

  void decideFor(int s) {
    s_ = s;
    if (!offered()) return;
    if (g_.PLAYER_action[s][5] >= 1) {
      g_.RESULT_PLAYER_action[s] = G::A_RON;
      return;
    }
    if (g_.comp_Tenpaikun_zenkai[s] > 0 || !isCalledTile()) return;

    freshWorkCopy();
    oneSuitPlan();
    for (int t = 0; t <= 37; ++t) before_[t] = g_.comp_EQ[t];
    const int chiKind = g_.PLAYER_action[s][0] >= 1 && a_ < 30 ? chiShape() : 0;
    if (chiKind > 0) {
      simulateChi(chiKind);
    } else if (g_.PLAYER_action[s][1] >= 1 && before_[a_] == 2) {
      simulatePon();
    }
    judgeAfterCall();

    const bool chiTaken = chiKind > 0 && g_.PLAYER_action[s][0] >= 1 && takesChi(chiKind);
    handAsItStands();
    if (chiTaken || g_.PLAYER_action[s][1] < 1 || g_.comp_EQ[a_] != 2) return;
    decidePon();
  }

  bool offered() const {
    for (int x = 0; x < 8; ++x) {
      if (g_.PLAYER_action[s_][x] > 0) return true;
    }
    return false;
  }

  // A fresh work copy of the seat.
  void freshWorkCopy() {
    g_.INITIALIZE_COMP();
    g_.INITIALIZE_YK();
    for (int x = 0; x < 14; ++x) {
      g_.TEBAN_TEHAI_paikind[x] = g_.PLAYER_TEHAI_paikind[s_][x];
      g_.TEBAN_TEHAI_aka[x] = g_.MQ_Aka[s_ + 1][x + 1];
    }
    g_.comp_Mn = s_;
    g_.TEBAN_turn = s_;
    g_.COMPUTER_SIKOU_HENSU_COPY_ROUTINE(0);
    level_ = g_.comp_rule[RULE_STRENGTH];
  }

  // A hand heavy in one suit at the first go-round sets the one-suit plan.
  void oneSuitPlan() {
    if (g_.comp_PLAYER_CHIN[s_] != 0 || g_.comp_NOKORI < g_.NOKORIN_ZENBU - g_.NINZU - 1) return;
    int suits[4] = {0, 0, 0, 0};
    for (int t = 1; t <= 37; ++t) {
      if (t < 10)
        suits[0] += g_.comp_Q[t];
      else if (t > 10 && t < 20)
        suits[1] += g_.comp_Q[t];
      else if (t > 20 && t < 30)
        suits[2] += g_.comp_Q[t];
      else if (t > 30)
        suits[3] += g_.comp_Q[t];
    }
    if (suits[0] + suits[3] > 11) g_.comp_PLAYER_CHIN[s_] = 1;
    if (suits[1] + suits[3] > 11) g_.comp_PLAYER_CHIN[s_] = 2;
    if (suits[2] + suits[3] > 11) g_.comp_PLAYER_CHIN[s_] = 3;
  }

  // ---- The chi shape ----

  int at(int t) const { return t >= 0 && t <= 37 ? before_[t] : 0; }
  bool oneOrTwo(int t) const { return at(t) == 1 || at(t) == 2; }
  bool pattern(int from, const std::array<int, 6>& want) const {
    for (int x = 0; x < 6; ++x) {
      if (at(from + x) != want[x]) return false;
    }
    return true;
  }
  bool lowRun() const {
    return at(a_) == 0 && at(a_ - 3) == 0 && oneOrTwo(a_ - 1) && oneOrTwo(a_ - 2);
  }
  bool highRun() const {
    return at(a_) == 0 && at(a_ + 3) == 0 && oneOrTwo(a_ + 1) && oneOrTwo(a_ + 2);
  }
  bool middleRun() const {
    return at(a_) == 0 && at(a_ - 2) == 0 && at(a_ + 2) == 0 && oneOrTwo(a_ - 1) &&
           oneOrTwo(a_ + 1);
  }

  // The chi in a longer shape around the called tile, 1 low or 3 high run, or 0.
  int longShape() const {
    if (num_ <= 5 && pattern(a_, {0, 1, 2, 1, 1, 0})) return 3;
    if (num_ >= 3 && num_ <= 8 && pattern(a_ - 3, {0, 1, 2, 1, 1, 0})) return 1;
    if (num_ >= 5 && pattern(a_ - 5, {0, 1, 1, 2, 1, 0})) return 1;
    if (num_ >= 2 && num_ <= 7 && pattern(a_ - 2, {0, 1, 1, 2, 1, 0})) return 3;
    return 0;
  }

  // Which chi to make: 1 low, 2 middle, 3 high run, 0 none; the runs are tried in an order
  // set by the called tile's digit.
  int chiShape() const {
    std::array<int, 3> order{};
    switch (num_) {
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
      if ((kind == 1 && lowRun()) || (kind == 2 && middleRun()) || (kind == 3 && highRun())) {
        return kind;
      }
    }
    return longShape();
  }

  // ---- The hand after the call ----

  void simulateChi(int chiKind) {
    const int lowest = chiKind == 1 ? a_ - 2 : (chiKind == 2 ? a_ - 1 : a_);
    for (int t = lowest; t <= lowest + 2; ++t) {
      if (t == a_) continue;
      --g_.comp_EQ[t];
      --g_.comp_Q[t];
    }
    g_.comp_IE_FUROKIND[0][lowest] = 1;
    g_.comp_FUROED[s_] = 1;
  }

  void simulatePon() {
    g_.comp_EQ[a_] -= 2;
    g_.comp_Q[a_] -= 2;
    g_.comp_IE_FUROKIND[1][a_] = 1;
    g_.comp_FUROED[s_] = 1;
  }

  // Judges the hand as it would stand after the call, then takes the seat's figures.
  void judgeAfterCall() {
    g_.keiten_ikeru = 1;
    g_.MENZEN_NAITEMOYOI = 0;
    for (int x = 0; x < 4; ++x) {
      g_.comp_REACH[x] = g_.PLAYER_REACH_on[x];
      g_.comp_TOKUTEN[x] = g_.PLAYER_tokuten[x];
    }
    g_.THINK_kind = G::T_ACTION;
    g_.COMPUTER_SIKOU_ROUTINE();

    const int plan = g_.comp_PLAYER_CHIN[s_];
    fits_ = (a_ >= 1 && a_ <= 9 && plan == 1) || (a_ >= 11 && a_ <= 19 && plan == 2) ||
            (a_ >= 21 && a_ <= 29 && plan == 3) || (a_ > 30 && plan > 0);
    for (int x = 0; x < 14; ++x) g_.TEBAN_TEHAI_paikind[x] = g_.PLAYER_TEHAI_paikind[s_][x];
    dora_ = g_.comp_PLAYER_TEHAI_dora_n[s_];
    points_ = g_.PLAYER_tokuten[s_];
  }

  // A tenpai after the call that is worth taking at the strong levels: the hand was open
  // already, or it is late (at most `window` tiles left) and no riichi stands in the way.
  bool wantedTenpai(double window) const {
    return g_.comp_PLAYER_ORI[s_] == 0 && strong() && g_.comp_Tenpaikun[s_] > 0 &&
           (g_.comp_NAKI[s_] > 0 ||
            (g_.comp_NOKORI >= 1 && g_.comp_NOKORI <= window * g_.nper && g_.keiten_ikeru > 0));
  }

  // Whether the judgement after the call accepts it: `accept` as the seat's plans give it, a
  // hand the judgement found good open, or a wanted tenpai. Clears the simulated call.
  bool acceptedByJudgement(bool accept, double window) {
    if (g_.MENZEN_NAITEMOYOI > 0) {
      g_.comp_PLAYER_ORI[s_] = 0;
      accept = true;
    }
    g_.comp_FUROED[s_] = 0;
    g_.comp_NAKI[s_] = 0;
    g_.RE_FUROED_ROUTINE();
    return wantedTenpai(window) || accept;
  }

  // ---- Chi ----

  bool takesChi(int chiKind) {
    const bool accept = acceptedByJudgement(false, 11);
    const bool planned = g_.comp_tenp == 0 && g_.comp_PLAYER_Old_toitu[s_] > 0 &&
                         g_.comp_NOKORI >= 8 * g_.nper && g_.comp_PLAYER_ORI[s_] == 0 &&
                         (g_.comp_PLAYER_ykponed[s_] > 0 || fits_) &&
                         (level_ >= 4 || (g_.comp_futa5 > 1 && dora_ > 0));
    if (!((planned && (dora_ >= 2 || accept || points_ >= g_.PLUSTEN + 21000)) ||
          (!planned && accept))) {
      return false;
    }
    g_.RESULT_PLAYER_action[s_] = G::A_CHI;
    g_.RESULT_PLAYER_chikind[s_] = chiKind;
    return true;
  }

  // Back to the hand as it stands.
  void handAsItStands() {
    for (int t = 1; t <= 37; ++t) {
      g_.comp_Q[t] = 0;
      g_.comp_EQ[t] = 0;
    }
    for (int x = 0; x < 14; ++x) {
      const int t = g_.PLAYER_TEHAI_paikind[s_][x];
      if (t >= 1 && t <= 37) {
        ++g_.comp_Q[t];
        ++g_.comp_EQ[t];
      }
    }
  }

  // ---- Pon ----

  bool isDora() const { return a_ == g_.comp_DORA[0] || a_ == g_.comp_DORA[1]; }
  bool valueTile() const {
    return a_ == g_.comp_MYFU || (a_ >= 35 && a_ <= 37) || a_ == g_.comp_BAFU;
  }
  bool doubleValue() const { return a_ == g_.comp_MYFU && (a_ == 31 || a_ == g_.comp_BAFU); }

  void takePon() {
    g_.RESULT_PLAYER_action[s_] = G::A_PON;
    if (valueTile() && strong()) g_.comp_PLAYER_ykponed[s_] = 1;
  }

  void decidePon() {
    const bool accept =
        acceptedByJudgement(g_.comp_TOITOI_ON[s_] >= 1 && g_.comp_PLAYER_ORI[s_] == 0, 7);
    int honourPairs = 0;
    for (int t = 31; t <= 37; ++t) {
      if (g_.comp_EQ[t] >= 2) ++honourPairs;
    }
    bool doraWorth = false;  // a dora value tile worth a pon
    if (valueTile() && g_.comp_PLAYER_ORI[s_] == 0) {
      if (strong()) doraWorth = valuePonMemoryAtStrongLevels();
      if (accept) return takePon();
      if (valuePonMemory()) doraWorth = doraWorth || isDora();
    } else if (accept) {
      return takePon();
    }
    if (generalRuleHolds(honourPairs, doraWorth)) takePon();
  }

  // The strong levels remember a value pon worth making; true for a dora worth a pon.
  bool valuePonMemoryAtStrongLevels() {
    const int futa = g_.comp_futa5;
    if (dora_ > 1 &&
        ((a_ == 31 && g_.comp_MYFU == 31) || (points_ >= g_.PLUSTEN + 23000 && futa >= 2))) {
      g_.comp_PLAYER_yakuhaipon[s_] = 1;
    }
    if (g_.comp_NOKORI >= 3 * g_.nper && g_.comp_NOKORI <= 23 * g_.nper && futa > 1) {
      g_.comp_PLAYER_yakuhaipon[s_] = 1;
    }
    return isDora() && futa > 0;
  }

  // Whether the value pon is worth remembering at the seat's level; remembers it.
  bool valuePonMemory() {
    const int futa = g_.comp_futa5;
    const bool richEnough =
        doubleValue() || (points_ >= g_.PLUSTEN + 26000 && dora_ > 0) || dora_ >= 2;
    bool markIt = false;
    if (strong()) {
      markIt = futa >= 1 && (dora_ >= 1 || doubleValue());
    } else if (level_ == 3) {
      markIt = futa > 0 && richEnough;
    } else {
      markIt = futa > 1 && g_.comp_NOPAI[a_] == 0 && richEnough;
    }
    if (markIt) g_.comp_PLAYER_yakuhaipon[s_] = 1;
    return markIt;
  }

  // A suit tile that stands apart from the hand's runs.
  bool standsApart() const {
    const auto ev = [&](int t) { return t >= 0 && t <= 37 ? g_.comp_EQ[t] : 0; };
    return (ev(a_ - 1) == 0 && ev(a_ + 1) == 1 && ev(a_ + 2) == 0) ||
           (a_ - 2 > 0 && ev(a_ - 2) == 0 && (ev(a_ - 1) == 1 || ev(a_ - 1) == 2) &&
            ev(a_ + 1) == 0) ||
           (ev(a_ - 1) == 0 && ev(a_ + 1) == 2 && ev(a_ + 2) == 0) ||
           (ev(a_ - 1) == 0 && ev(a_ + 1) == 0);
  }

  // The general rule for a pon: every test must hold.
  bool generalRuleHolds(int honourPairs, bool doraWorth) const {
    const int futa = g_.comp_futa5;
    const int left = g_.comp_NOKORI;
    if (!(honourPairs >= 2 || doraWorth || futa > 0)) return false;
    if (left < 8 * g_.nper && !(left > 0 && g_.comp_in_tennpai >= 1)) return false;
    if (g_.comp_PLAYER_ORI[s_] != 0) return false;
    if ((!doraWorth || futa > 3) && g_.comp_PLAYER_Old_toitu[s_] == 0 &&
        !(futa == 1 || futa == 2 || fits_)) {
      return false;
    }
    if (dora_ < 2 && points_ < g_.PLUSTEN + 21000 && honourPairs < 2 &&
        !(a_ == g_.comp_MYFU && a_ == g_.comp_BAFU) && !(a_ == g_.comp_MYFU && a_ == 31) &&
        !(fits_ || g_.comp_TOITOI_ON[s_] >= 1 || doraWorth)) {
      return false;
    }
    if (a_ < 31 && !standsApart()) return false;
    if (!(g_.comp_PLAYER_yakuhaipon[s_] >= 1 || g_.comp_PLAYER_ykponed[s_] >= 1 || fits_ ||
          g_.comp_TOITOI_ON[s_] >= 1)) {
      return false;
    }
    return !(level_ == 1 && g_.comp_NOPAI[a_] != 0);
  }
};

}  // namespace

void GameController::COMPUTER_SIKOU_FURO_ROUTINE() {
  CallRoutine(*this).run();
}

void GameController::callDiscardView() {
  COMPUTER_JYOUKYOU(0);
  THINK_SUTEPAI_turn = fe - 1;
  THINK_kind = T_ACTION;
  THINK_SUTEPAI_paikind = HO;
}

void GameController::callerView(int seatIndex) {
  const int n = seatIndex;
  if (n < 0 || n > 3) return;
  for (int slot = 0; slot <= 13; ++slot) PLAYER_TEHAI_paikind[n][slot] = MQ_Kind[n + 1][slot + 1];
  int dora = 0;
  for (int slot = 1; slot <= 14; ++slot) {
    const int t = MQ_Kind[n + 1][slot];
    if (t == 0) continue;
    if (MQ_Aka[n + 1][slot] == 1) ++dora;
    if (t == DORA[0]) ++dora;
    if (t == DORA[1]) ++dora;
  }
  comp_PLAYER_TEHAI_dora_n[n] = dora;
}

int GameController::computerCallAnswer(int player, const Ints<8>& offers, int& chiShape) {
  chiShape = 0;
  const int own = player - 1;
  if (own < 0 || own > 3) return A_CANCEL;
  // What the host's call decisions left, put back afterwards.
  const IntTable<4, 8> savedOffers = PLAYER_action;
  const Ints<4> savedAnswers = RESULT_PLAYER_action;
  const Ints<4> savedShapes = RESULT_PLAYER_chikind;
  const int savedKind = THINK_kind;
  const int savedTurn = THINK_SUTEPAI_turn;
  const int savedTile = THINK_SUTEPAI_paikind;
  const int savedTeban = TEBAN_turn;

  for (auto& row : PLAYER_action) row.fill(0);
  PLAYER_action[own] = offers;
  callerView(own);
  callDiscardView();
  computerDecide(T_ACTION, player);
  const int answer = RESULT_PLAYER_action[own];
  if (answer == A_CHI) chiShape = RESULT_PLAYER_chikind[own];

  PLAYER_action = savedOffers;
  RESULT_PLAYER_action = savedAnswers;
  RESULT_PLAYER_chikind = savedShapes;
  THINK_kind = savedKind;
  THINK_SUTEPAI_turn = savedTurn;
  THINK_SUTEPAI_paikind = savedTile;
  TEBAN_turn = savedTeban;
  return answer;
}

}  // namespace mahjong
