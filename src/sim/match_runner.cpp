#include "sim/match_runner.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"
#include "sim/hand_checks.h"
#include "sim/headless_game.h"
#include "sim/seat1_driver.h"
#include "state/seat_decider.h"

namespace mahjong::sim {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames played with no routine waiting before the game counts as stuck (ten seconds).
constexpr int kIdleFrames = 600;

// A computer seat that decides at its own strength level.
struct LevelSeat : SeatDecider {
  int level = 5;
  void decide(GameController& g, int task, int seat) override {
    const int saved = g.THINK_rule[RULE_STRENGTH];
    g.THINK_rule[RULE_STRENGTH] = level;
    SeatDecider::decide(g, task, seat);
    g.THINK_rule[RULE_STRENGTH] = saved;
  }
};

class MatchRunner {
 public:
  MatchRunner(const MatchOptions& options, std::uint64_t seed, HeadlessGame& world)
      : options_(options),
        world_(world),
        g_(world_.game),
        driver_(world_.engine, g_),
        policyRandom_(seed * 7919 + 17) {}

  MatchReport run();

 private:
  void setUp();
  void onMessage(int type);
  void handEnded();
  bool humanMayAct() const;
  bool act();
  // The policy's touches, counted by what they aimed at.
  bool click(const std::string& name) {
    const bool taken = driver_.click(name);
    if (taken) report_.seat1Touches[name] += 1;
    return taken;
  }
  bool discard(int slot) {
    const bool taken = driver_.discard(slot);
    if (taken) report_.seat1Touches["discard"] += 1;
    return taken;
  }
  bool actOnOwnTurn();
  bool actOnChoice();
  bool actOnCallQuestion();
  bool actAsComputer();
  bool answerCallAsComputer(int level);
  bool chooseAsComputer();
  // Seat 1 is played through the input path (not the game's automatic play).
  bool seat1Plays() const { return options_.randomSeat1 || options_.computerSeat1; }
  std::vector<int> discardableSlots() const;
  int advisedDiscard();
  int pick(int n) { return policyRandom_.range(0, n); }
  bool chance(int percent) { return policyRandom_.range(0, 100) < percent; }
  bool matchOver() const {
    return g_.SCREEN_PROCESS == g_.SCREEN_JYUNI_PRE && g_.HancyanOwari == 1;
  }
  void fail(const std::string& what) {
    report_.failures.push_back("hand " + std::to_string(report_.hands) + ": " + what);
  }

  MatchOptions options_;
  // The game's own scene booted to the title, with the saved settings' defaults in force.
  HeadlessGame& world_;
  GameController& g_;
  Seat1Driver driver_;
  platform::RandomStream policyRandom_;
  MatchReport report_;
  int handStartTotal_ = 0;
  // The computer policy's pending choice: the chi shape, or the tile of the concealed kan.
  int chosenChiShape_ = 0;
  int chosenKanTile_ = 0;
  std::array<LevelSeat, 5> levelSeats_{};
  // Seat 1: the runner's bookkeeping, then the seat-1 driver and the client.
  struct Watch : SeatDecider {
    MatchRunner& runner;
    explicit Watch(MatchRunner& r) : runner(r) {}
    void receive(GameController& g, int kind) override {
      runner.onMessage(kind);
      runner.driver_.receive(g, kind);
    }
  } watch_{*this};
};

void MatchRunner::setUp() {
  g_.GAME_JOIN = options_.players == 4;
  g_.hito = options_.players;
  g_.GAME_MODE = options_.mode;
  g_.rule[RULE_LENGTH] = options_.length;
  g_.rule[RULE_STRENGTH] = options_.levels[2] - 1;
  g_.rule[RULE_SOUND] = 0;  // no sound effects
  g_.rule[RULE_SPEED] = 0;
  if (options_.randomSeat1) {
    g_.rule[RULE_TAP_STYLE] = policyRandom_.range(0, 2);  // both tap styles get played
  } else if (options_.computerSeat1) {
    g_.rule[RULE_TAP_STYLE] = 0;
  } else {
    g_.JIDOKUN = 1;  // the game's own automatic play for seat 1
    g_.jidou = 1;
  }
  // Each computer seat thinks at its own level; seat 1's messages pass this runner first.
  for (int s = 2; s <= 4; ++s) {
    levelSeats_[s].level = options_.levels[s];
    g_.seatDeciders[s] = &levelSeats_[s];
  }
  g_.seatDeciders[1] = &watch_;
}

void MatchRunner::onMessage(int type) {
  // Seat 1's offers end with his turn or his answer: a hand starts, and ends, with no action
  // button shown (checked before the client handles the message).
  if (options_.check && (type == MSG_HAND_START || type == MSG_HAND_RESULT)) {
    const std::vector<std::string> shown = driver_.offered();
    if (!shown.empty()) {
      fail(shown.front() + " shown as the hand " + (type == MSG_HAND_START ? "starts" : "ends"));
    }
  }
  if (type == MSG_HAND_START) {
    handStartTotal_ = tableTotal(g_);
    return;
  }
  if (type == MSG_HAND_RESULT) handEnded();
}

void MatchRunner::handEnded() {
  const mgoumsgscript& r = *g_.mgoumsg;
  report_.hands += 1;
  const int kind = r.KYOKU_Kind[0];
  for (int s = 1; s <= g_.hito; ++s) {
    if (g_.mrichiko[s - 1] > 0) report_.seats[s].riichis += 1;
    if (g_.NKfuro[s - 1] > 0) report_.seats[s].calls += 1;
  }
  if (kind == 1) {
    report_.wins += 1;
    const int winners = std::clamp(r.Fukuron, 1, 3);
    for (int w = 0; w < winners; ++w) {
      const int s = r.KYOKU_Jyansi[w];
      if (s >= 1 && s <= 4) report_.seats[s].wins += 1;
    }
    const int from = r.KYOKU_Houjyou[0];
    if (r.KYOKU_Tumo[0] == 0 && from >= 1 && from <= 4) report_.seats[from].dealIns += 1;
  } else if ((kind >= 2 && kind <= 7) || kind == 9) {
    report_.draws += 1;
  }
  if (options_.check) {
    const std::string tiles = checkTiles(g_);
    if (!tiles.empty()) fail(tiles);
    const std::string points = checkPoints(g_, handStartTotal_);
    if (!points.empty()) fail(points);
  }
}

bool MatchRunner::humanMayAct() const {
  return g_.SCREEN_PROCESS == g_.SCREEN_JONG && (g_.Nyuryoku == 1 || g_.Nyuryoku == 2) &&
         !g_.timer_haipai_on && !g_.timer_reach_on;
}

std::vector<int> MatchRunner::discardableSlots() const {
  std::vector<int> slots;
  const int last = driver_.drawnSlot();
  const auto& offer = g_.JyanTaku->NakiKind;
  const bool onlyDrawn = g_.richiko[0] >= 1 && (offer[3] > 0 || offer[8] > 0);
  for (int s = 1; s <= last; ++s) {
    if (g_.JyanTaku->Tehai_Pai_Kind[1][s] < 1) continue;
    if (onlyDrawn && s != last) continue;
    if (driver_.greyed(s) && !(g_.furokazu[0] == 4 && driver_.greyed(1) && driver_.greyed(2))) {
      continue;
    }
    slots.push_back(s);
  }
  return slots;
}

int MatchRunner::advisedDiscard() {
  return seat1AdvisedDiscard(g_, options_.levels[2]);
}

bool MatchRunner::actOnChoice() {
  std::vector<int> bright;
  for (int s = 1; s <= driver_.drawnSlot(); ++s) {
    if (g_.JyanTaku->Tehai_Pai_Kind[1][s] >= 1 && !driver_.greyed(s)) bright.push_back(s);
  }
  if (!bright.empty())
    driver_.tap(bright[static_cast<std::size_t>(pick(static_cast<int>(bright.size())))]);
  return click("button_ten6") || !bright.empty();
}

bool MatchRunner::actOnOwnTurn() {
  if (g_.REACHPUSHED_COUNT != 1) {
    if (driver_.isOffered("button_ten5") && chance(90)) {
      const auto before = driver_.messages().size();
      click("button_ten5");
      if (driver_.messages().size() != before || g_.Nyuryoku != 1) return true;
      // Refused: the reason is shown; go on with another action.
    }
    if (driver_.isOffered("button_ten4") && chance(50)) return click("button_ten4");
    if (driver_.isOffered("button_ten1") && chance(70)) {
      if (click("button_ten1")) return true;
    }
  } else if (chance(10)) {
    return click("button_ten0");  // changed his mind
  }
  const auto slots = discardableSlots();
  if (slots.empty()) return false;
  // Most of the time the tile a computer player would let go, so that the hand gets
  // somewhere and riichi, wins and refused wins come up; else any tile that may go.
  if (chance(70)) {
    const int tile = advisedDiscard();
    for (int s : slots) {
      if (g_.JyanTaku->Tehai_Pai_Kind[1][s] == tile) return discard(s);
    }
  }
  return discard(slots[static_cast<std::size_t>(pick(static_cast<int>(slots.size())))]);
}

bool MatchRunner::actOnCallQuestion() {
  std::vector<std::string> options;
  for (const char* name : {"button_ten2", "button_ten3", "button_ten4", "button_ten5"}) {
    if (driver_.isOffered(name)) options.push_back(name);
  }
  if (driver_.isOffered("cancel_back")) {
    options.push_back("cancel_back");
    options.push_back("cancel_back");  // passing is the common answer
  }
  if (options.empty()) return false;
  return click(options[static_cast<std::size_t>(pick(static_cast<int>(options.size())))]);
}

// The call question, answered by the call routine as for the computer seats.
bool MatchRunner::answerCallAsComputer(int level) {
  Ints<8> offers{};
  offers[0] = driver_.isOffered("button_ten2") ? 1 : 0;  // chi
  offers[1] = driver_.isOffered("button_ten3") ? 1 : 0;  // pon
  offers[3] = driver_.isOffered("button_ten4") ? 1 : 0;  // open kan
  offers[5] = driver_.isOffered("button_ten5") ? 1 : 0;  // ron
  const int saved = g_.THINK_rule[RULE_STRENGTH];
  g_.THINK_rule[RULE_STRENGTH] = level;
  int shape = 0;
  const int answer = g_.computerCallAnswer(1, offers, shape);
  g_.THINK_rule[RULE_STRENGTH] = saved;
  if (answer == GameController::A_RON && click("button_ten5")) return true;
  if (answer == GameController::A_PON && click("button_ten3")) return true;
  if (answer == GameController::A_CHI) {
    chosenChiShape_ = shape;
    if (click("button_ten2")) return true;
  }
  return click("cancel_back");
}

// The chi shape or the kan the routines chose, picked in the hand; the first tile that may
// when the choice is not among them.
bool MatchRunner::chooseAsComputer() {
  if (g_.cinopai == 1) {
    const int shape = chosenChiShape_;
    for (int which = 1; which <= 2 && shape >= 1 && shape <= 3 && g_.ChieKind != shape; ++which) {
      const int slot = g_.chee_pm[shape][which];
      if (slot >= 1) driver_.tap(slot);
    }
    if (g_.ChieKind != 0) return click("button_ten6");
  } else if (chosenKanTile_ > 0) {
    const int slot = driver_.slotOf(chosenKanTile_);
    if (slot >= 1) driver_.tap(slot);
    if (g_.kuk != 0) return click("button_ten6");
  }
  for (int s = 1; s <= driver_.drawnSlot(); ++s) {
    if (g_.JyanTaku->Tehai_Pai_Kind[1][s] >= 1 && !driver_.greyed(s)) {
      driver_.tap(s);
      break;
    }
  }
  return click("button_ten6");
}

bool MatchRunner::actAsComputer() {
  const int level = options_.levels[2];
  if (g_.cinopai == 1 || g_.knp == 1) return chooseAsComputer();
  if (g_.Nyuryoku == 2) return answerCallAsComputer(level);
  if (g_.REACHPUSHED_COUNT != 1 && driver_.isOffered("button_ten5")) {
    const auto before = driver_.messages().size();
    click("button_ten5");
    if (driver_.messages().size() != before || g_.Nyuryoku != 1) return true;
  }
  // A concealed kan the kan judgement takes, when the input offers that kan.
  if (g_.REACHPUSHED_COUNT != 1 && driver_.isOffered("button_ten4")) {
    const int saved = g_.THINK_rule[RULE_STRENGTH];
    g_.THINK_rule[RULE_STRENGTH] = level;
    const int savedTurn = g_.TEBAN_turn;
    const int tile = g_.computerConcealedKan(1);
    g_.TEBAN_turn = savedTurn;
    g_.THINK_rule[RULE_STRENGTH] = saved;
    if (tile > 0 && g_.uukk[tile] == 1) {
      chosenKanTile_ = tile;
      if (click("button_ten4")) return true;
    }
  }
  bool riichi = false;
  const int tile = seat1AdvisedDiscard(g_, level, riichi);
  if (riichi && g_.REACHPUSHED_COUNT != 1 && driver_.isOffered("button_ten1")) {
    return click("button_ten1");
  }
  const auto slots = discardableSlots();
  if (slots.empty()) return false;
  // The copy nearest the drawn tile, as the host picks a computer seat's discard.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    if (g_.JyanTaku->Tehai_Pai_Kind[1][*it] == tile) return discard(*it);
  }
  return discard(slots.back());
}

bool MatchRunner::act() {
  report_.seat1Actions += 1;
  if (options_.computerSeat1) return actAsComputer();
  if (g_.cinopai == 1 || g_.knp == 1) return actOnChoice();
  if (g_.Nyuryoku == 2) return actOnCallQuestion();
  return actOnOwnTurn();
}

MatchReport MatchRunner::run() {
  setUp();
  auto& routines = g_.engine.routines;
  // Match start as the opponent screen gives it; the opening fade of the presentation leads
  // to the round banner.
  const bool series = options_.mode == GameController::MODE_SASIUMASEN;
  if (series) {
    // The first match of a series, against the opponent across the table.
    g_.jyu_senme = 1;
    g_.jyu_position = 3;
  }
  // The game's per-frame operation runs the fades (the opening, the result backdrops, the
  // cut-ins); frames are played while one runs, routines are run one by one in between.
  g_.engine.frame.setCallback([this](float) { g_.Update(); });
  g_.TITLE_KESI();  // the title goes, as when a match is started from it
  g_.ontimer_kakuninclick(series ? 1 : 0);

  int idleActions = 0;
  int idleFrames = 0;
  while (!matchOver()) {
    if (routines.now() > options_.maxVirtualSeconds) {
      fail("the match did not end in time");
      break;
    }
    // Every result screen is confirmed with its OK as soon as it shows, as the player does.
    if (driver_.resultOkShown()) {
      if (!driver_.confirmResult()) {
        fail("a result screen's OK was refused");
        break;
      }
      continue;
    }
    // So is a notice (the score panel's one-time notice on the first hand).
    if (driver_.noticeOkShown()) {
      if (!driver_.confirmNotice()) {
        fail("a notice's OK was refused");
        break;
      }
      continue;
    }
    if (g_.timer_taikyoku_kaisi_expansion_flag != 0) {
      world_.engine.step(kFrame);
      continue;
    }
    if (seat1Plays() && humanMayAct() && idleActions < 8) {
      const auto before = driver_.messages().size();
      const int stateBefore = g_.Nyuryoku * 1000 + g_.cinopai * 100 + g_.knp * 10 +
                              g_.REACHPUSHED_COUNT + g_.paiupon * 10000;
      act();
      const int stateAfter = g_.Nyuryoku * 1000 + g_.cinopai * 100 + g_.knp * 10 +
                             g_.REACHPUSHED_COUNT + g_.paiupon * 10000;
      idleActions =
          (driver_.messages().size() == before && stateBefore == stateAfter) ? idleActions + 1 : 0;
      continue;
    }
    if (!routines.runNext()) {
      // No routine waits: frames may still run a fade (the result backdrops) that leads on.
      if (idleFrames < kIdleFrames && !(seat1Plays() && humanMayAct())) {
        world_.engine.step(kFrame);
        ++idleFrames;
        continue;
      }
      // Nothing waits and the match is not over: the game would wait for ever.
      if (!humanMayAct() || !seat1Plays()) fail("no routine left and no input open");
      if (!humanMayAct() || idleActions >= 8) break;
    }
    idleFrames = 0;
    idleActions = 0;
  }
  report_.finished = matchOver();
  report_.virtualSeconds = routines.now();

  // Final standings: the ranking by seat, or by points when the ranking is not filled.
  std::vector<int> order;
  for (int r = 1; r <= g_.hito; ++r) {
    if (g_.JUN[r] >= 1 && g_.JUN[r] <= g_.hito) order.push_back(g_.JUN[r]);
  }
  std::sort(order.begin(), order.end());
  if (order.size() != static_cast<std::size_t>(g_.hito) ||
      std::adjacent_find(order.begin(), order.end()) != order.end()) {
    order.clear();
    for (int s = 1; s <= g_.hito; ++s) order.push_back(s);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return g_.TOKUU[a] > g_.TOKUU[b]; });
    for (int r = 1; r <= g_.hito; ++r) report_.seats[order[r - 1]].place = r;
  } else {
    for (int r = 1; r <= g_.hito; ++r) report_.seats[g_.JUN[r]].place = r;
  }
  // The final standings the ranking shows: with the sticks left on the table given to the
  // top seat; the points as they stand when the match did not end.
  const bool ranked = report_.finished && g_.mgoumsg->HancyanOwari == 1;
  for (int s = 1; s <= g_.hito; ++s) {
    report_.seats[s].points = ranked ? g_.mgoumsg->Hancyan_Tensu[s] : g_.TOKUU[s];
  }
  return report_;
}

}  // namespace

int seat1AdvisedDiscard(GameController& g, int level) {
  bool riichi = false;
  return seat1AdvisedDiscard(g, level, riichi);
}

int seat1AdvisedDiscard(GameController& g, int level, bool& riichi) {
  const int savedTurn = g.TEBAN_turn;
  const int savedLevel = g.THINK_rule[RULE_STRENGTH];
  g.mQUICK(1);
  g.COMPUTER_JYOUKYOU(1);
  g.TEBAN_turn = 0;  // the view takes the deciding seat from the last drawer; here it is seat 1
  g.THINK_kind = GameController::T_SUTEPAI;
  g.THINK_rule[RULE_STRENGTH] = level;
  g.COMPUTER_SIKOU_ROUTINE();
  g.TEBAN_turn = savedTurn;
  g.THINK_rule[RULE_STRENGTH] = savedLevel;
  riichi = g.RESULT_SUTEPAI_reach == 1;
  return g.RESULT_SUTEPAI_paikind;
}

MatchReport playMatch(const MatchOptions& options, std::uint64_t seed) {
  // One booted game per thread, put back to its booted state for each match: the same state a
  // fresh boot with this seed gives, without building and tearing down the whole scene.
  thread_local std::unique_ptr<HeadlessGame> booted;
  if (booted == nullptr || !booted->restart(seed)) {
    booted.reset();
    booted = std::make_unique<HeadlessGame>(seed, SceneKind::Authored);
    if (!booted->keepBootedState()) {
      // Not kept: this game serves one match and the next one boots afresh.
      auto once = std::move(booted);
      return playMatchOn(*once, options, seed);
    }
  }
  MatchReport report = playMatchOn(*booted, options, seed);
  booted->park();
  return report;
}

MatchReport playMatchOn(HeadlessGame& world, const MatchOptions& options, std::uint64_t seed) {
  return MatchRunner(options, seed, world).run();
}

}  // namespace mahjong::sim
