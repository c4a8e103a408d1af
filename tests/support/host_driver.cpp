/*
 * Plays all four seats against the referee on the engine's virtual clock. The referee calls
 * receive() with each message, which is logged and then answered for the human seat; decide()
 * answers for the computer seats through the game's result fields. Human answers are written into
 * the game's shared message records and then handed over by MWHO, MCONTROL or Hostreceive, so a
 * record must be filled before its call. Delayed answers wait in the engine's routines until
 * runMatch() or run() moves the clock.
 */
#include "support/host_driver.h"

#include "state/messages.h"
#include "state/table_model.h"
#include "support/game_fixture.h"

namespace mahjong::testing {

namespace {

constexpr double kDealShow = 14 * 0.0825;  // the deal display
constexpr double kHumanThink = 0.05;       // a tap after the buttons light
constexpr double kResultScreens = 1.5;     // the yaku screen and the score panel

// Each meld takes three tiles out of the hand, so the drawn tile sits in slot 14, 11, 8, 5 or 2
// for 0 to 4 melds. mfurokazu counts seats from 0, MQ_Kind from 1.
int drawSlot(const GameController& g, int seat) {
  return 14 - 3 * g.mfurokazu[seat - 1];
}

bool tenpaiOnDrawnDiscard(const GameController& g, int seat) {
  // Discarding the drawn tile leaves the 13 tiles whose waits the referee knows.
  return g.RNN[seat][1] > 0;
}

// The wait test holds only if the drawn tile is the one thrown, so callers also check that the
// chosen slot is drawSlot().
bool mayDeclareRiichi(const GameController& g, int seat) {
  return g.mrichiko[seat - 1] == 0 && g.mfurokazu[seat - 1] - g.mYNKIKN[seat] == 0 &&
         g.TOKUU[seat] >= 1000 && g.mNOKORI >= 4 && tenpaiOnDrawnDiscard(g, seat);
}

// A chi shape 1..3 that the hand of `seat` can make on `tile`, or 0.
int chiShape(const GameController& g, int seat, int tile) {
  int q[40] = {};
  for (int slot = 1; slot <= 14; ++slot) q[g.MQ_Kind[seat][slot]] += 1;
  // Empty slots are counted under 0, and the lower bound keeps them and negative codes out. Codes
  // 10, 20 and 30 are no tiles, so a run cannot cross suits. Honours would chain (31 with 32 and
  // 33), so ask only for a tile that has a chi offer.
  auto has = [&](int t) { return t >= 1 && t <= 37 && q[t] > 0; };
  if (has(tile + 1) && has(tile + 2)) return 3;
  if (has(tile - 1) && has(tile + 1)) return 2;
  if (has(tile - 2) && has(tile - 1)) return 1;
  return 0;
}

// The hand slot a simple player throws: the tile with the fewest partners (copies, and
// neighbours of its suit), the higher code on a tie.
int looseSlot(const GameController& g, int seat) {
  int q[40] = {};
  for (int slot = 1; slot <= 14; ++slot) q[g.MQ_Kind[seat][slot]] += 1;
  // Rejects neighbours across a suit's edge: 9 and 11 differ in the tens, and 10 ends in 0. It is
  // tested before q is indexed, which also keeps negative indexes out.
  auto sameSuit = [](int t, int n) { return t < 30 && n >= 1 && n / 10 == t / 10 && n % 10 != 0; };
  int best = 0;
  int bestScore = 1 << 30;
  for (int slot = 1; slot <= 14; ++slot) {
    const int t = g.MQ_Kind[seat][slot];
    if (t == 0) continue;
    // Extra copies weigh 4, an adjacent tile 3, a tile two away 1, and a suited tile that is not a
    // terminal 1 more. A 5 with only a 6 nearby scores 3 + 1 = 4, level with a pair of 31s, and
    // the tie throws a 31.
    int score = 4 * (q[t] - 1);
    if (sameSuit(t, t - 1) && q[t - 1] > 0) score += 3;
    if (sameSuit(t, t + 1) && q[t + 1] > 0) score += 3;
    if (sameSuit(t, t - 2) && q[t - 2] > 0) score += 1;
    if (sameSuit(t, t + 2) && q[t + 2] > 0) score += 1;
    if (t < 30 && t % 10 != 1 && t % 10 != 9) score += 1;
    if (score < bestScore || (score == bestScore && t > g.MQ_Kind[seat][best])) {
      best = slot;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

HostDriver::HostDriver(GameController& g) : game(g) {
  for (int s = 1; s <= 4; ++s) game.seatDeciders[s] = this;
}

HostDriver::~HostDriver() {
  for (int s = 1; s <= 4; ++s) {
    // Clears only the seats this driver still holds, so a decider seated later by a test stays.
    if (game.seatDeciders[s] == this) game.seatDeciders[s] = nullptr;
  }
}

// The queued steps hold a pointer to this driver, so it must outlive any further running of the
// clock.
void HostDriver::later(double seconds, std::function<void()> step) {
  game.engine.routines.start(seconds, std::move(step));
}

void HostDriver::startMatch(int kind) {
  matchEnded_ = false;
  game.ontimer_kakuninclick(kind);
  // The opening letters and their fade (0.2 s + 1.98 s + 0.2 s after the set-up) lead to the
  // round banner.
  later(0.3 + 0.2 + 1.98 + 0.2, [this] { game.ontimer_kaisi_tonkyoku(); });
}

void HostDriver::startHand() {
  game.ClientReceive(MSG_HAND_START);
}

bool HostDriver::matchOver() const {
  // The last hand's result sets the flag while the score panel is still to be confirmed, so the
  // ranking screen must be reached too.
  return matchEnded_ && game.SCREEN_PROCESS == game.SCREEN_JYUNI_PRE;
}

bool HostDriver::runMatch(double maxSeconds) {
  const double end = game.engine.routines.now() + maxSeconds;
  // The due time is checked before a routine runs, so none due after the limit is started;
  // pending() comes first so that nextDue() is not asked of an empty queue.
  while (!matchOver() && game.engine.routines.pending() > 0 &&
         game.engine.routines.nextDue() <= end) {
    game.engine.routines.runNext();
  }
  return matchOver();
}

void HostDriver::run(double seconds) {
  game.engine.routines.advance(seconds);
}

int HostDriver::countType(int type) const {
  int n = 0;
  for (const auto& h : log) n += h.type == type ? 1 : 0;
  return n;
}

void HostDriver::receive(GameController&, int type) {
  HandedOver h;
  h.type = type;
  h.time = game.engine.routines.now();
  h.riichbou = game.RIICHBOU;
  if (type == MSG_TURN) {
    h.ep = game.ghomsg->EP;
    h.nk = game.ghomsg->NK;
  }
  log.push_back(h);

  if (type == MSG_HAND_START) {
    game.HancyanOwari = 0;
    // Taken before any play, because the hand's result is checked against this total.
    handStartTotal = tableTotal(game);
    // Kept here because the round has already advanced when the result arrives.
    dealHandNumber_ = game.gfirst->TONKYOKU;
    // humanTurn() looks for pons in this table, so melds of the last hand must not remain.
    for (int s = 1; s <= 4; ++s) {
      for (int m = 1; m <= 4; ++m) {
        game.JyanTaku->Tehai_Furo_Kind[s][m] = 0;
        game.JyanTaku->Tehai_Furo_FromKind[s][m] = 0;
        game.JyanTaku->Tehai_Furo_Pai1[s][m] = 0;
        game.JyanTaku->Tehai_Furo_Aka1[s][m] = 0;
        game.JyanTaku->Tehai_Furo_Aka2[s][m] = 0;
        game.JyanTaku->Tehai_Furo_Aka3[s][m] = 0;
        game.JyanTaku->Tehai_Furo_Aka4[s][m] = 0;
      }
    }
    const int dealer = game.gfirst->OY;
    const int rn = game.gfirst->RN;
    later(kDealShow, [this, dealer, rn] {
      // A computer dealer needs the acknowledgement to go on, while a human dealer plays at once.
      // Only an rn of 1 is passed on, so humanForcesWin has no effect on this first turn.
      if (dealer != game.lp) {
        // Message records number seats from 0, lp from 1.
        game.ghomsg->lpno = game.lp - 1;
        game.ghomsg->EP = EP_ACKNOWLEDGE;
        game.ghomsg->KO_CL = 1;
        game.Hostreceive(HOST_DEAL_SHOWN);
      } else {
        humanTurn(rn == 1 ? 1 : 0);
      }
    });
    return;
  }

  if (type == MSG_TURN) {
    mghomsgscript& rec = *game.ghomsg;
    if (isAnnouncedRiichiEvent(rec.EP)) {
      game.ontimer_action();
      return;
    }
    if (rec.NK == 1) {
      const auto offers = rec.NKGOON[game.lp - 1];
      const bool any = offers[0] > 0 || offers[1] > 0 || offers[2] > 0 || offers[3] > 0;
      // The seat answers even when it has nothing to call.
      if (!any) {
        game.mgnkmsg->FROM = game.lp - 1;
        game.mgnkmsg->Nk = CALL_NONE;
        game.MWHO(0);
        return;
      }
      const int tile = rec.HO;
      later(kHumanThink, [this, offers, tile] {
        int nk = 7;
        int shape = 0;
        // 1 and 100 mark a valid win; 2 is claimed only under humanForcesWin. Win, kan, pon and
        // chi are tried in that order, and 7 stays if the policy takes none.
        const bool valid = offers[2] == 1 || offers[2] == 100;
        if ((valid || (offers[2] == 2 && policy.humanForcesWin)) && policy.humanTakesWins) {
          nk = 6;
        } else if (offers[3] > 0 && policy.humanOpenKans) {
          nk = 4;
        } else if (offers[1] > 0 && policy.humanPons) {
          nk = 2;
        } else if (offers[0] > 0 && policy.humanChis) {
          nk = 1;
          // An offer below 4 names the shape itself; from 4 up the hand decides.
          shape = offers[0] < 4 ? offers[0] : chiShape(game, game.lp, tile);
          if (policy.humanChiShape != 0) shape = policy.humanChiShape;
        }
        game.mgnkmsg->FROM = game.lp - 1;
        game.mgnkmsg->Nk = nk;
        game.mgnkmsg->ChieKind = shape;
        game.MWHO(0);
      });
      return;
    }
    if (rec.RYON == 1) {
      rec.lpno = game.lp - 1;
      rec.EP = EP_ACKNOWLEDGE;
      rec.KO_CL = 1;
      game.MCONTROL();
      return;
    }
    // MO_FF is the drawing seat counted from 1, or 0 for nobody. The answer runs from the clock,
    // after receive() has returned.
    if (rec.MO_FF == game.lp) {
      const int rn = rec.RN;
      later(0.1, [this, rn] { humanTurn(rn); });
    } else if (rec.MO_FF != 0) {
      rec.lpno = game.lp - 1;
      rec.EP = EP_ACKNOWLEDGE;
      rec.KO_CL = 1;
      later(0.1, [this] {
        game.gkirumsg->EP = EP_ACKNOWLEDGE;
        game.gkirumsg->lpno = game.lp - 1;
        game.gkirumsg->KO_CL = 1;
        game.Hostreceive(HOST_CLIENT_REPLY);
      });
    }
    return;
  }

  if (type == MSG_CALL_RESULT) {
    mgnkclmsgscript& rec = *game.gnkclmsg;
    // A new meld, as opposed to the go-ahead that follows a kan. The table model is updated before
    // the delayed answer.
    if (rec.Furo_Kind >= 1 && rec.Furo_Kind <= 5 && rec.Nk != CALL_KAN_GO) {
      applyMeldToTableModel();
      const int kind = rec.Furo_Kind;
      const int caller = rec.Furo_FFKind + 1;
      later(1.8, [this, kind, caller] {
        // Kinds 3 to 5 are kans and need the "ready" answer whoever called. After kinds 1 and 2
        // the caller discards without drawing.
        if (kind >= 3) {
          game.mgnkmsg->FROM = game.lp - 1;
          game.mgnkmsg->Nk = CALL_KAN_READY;
          game.MWHO(0);
        } else if (caller != game.lp) {
          game.gkirumsg->EP = EP_ACKNOWLEDGE;
          game.gkirumsg->lpno = game.lp - 1;
          game.gkirumsg->KO_CL = 1;
          game.Hostreceive(HOST_CLIENT_REPLY);
        } else {
          humanDiscard(true);
        }
      });
      return;
    }
    // The go-ahead after a kan, or the draw after passed calls.
    const int drawer = rec.MO_FF;
    const int rn = rec.RN;
    if (drawer == 0) return;
    if (drawer == game.lp) {
      later(0.1, [this, rn] { humanTurn(rn); });
    } else {
      game.ghomsg->lpno = game.lp - 1;
      game.ghomsg->EP = EP_ACKNOWLEDGE;
      game.ghomsg->KO_CL = 1;
      game.MCONTROL();
    }
    return;
  }

  if (type == MSG_HAND_RESULT) {
    // Runs before the checks below, so a test sees the game first and any change it makes is
    // included in them.
    if (onHandResult) onHandResult();
    mgoumsgscript& rec = *game.goumsg;
    HandResult r;
    r.kind = rec.KYOKU_Kind[0];
    r.winner = rec.KYOKU_Jyansi[0];
    r.fukuron = rec.Fukuron;
    r.tonkyoku = game.TONKYOKU;
    r.honba = game.HONBA;
    r.riichbou = game.RIICHBOU;
    r.handNumber = dealHandNumber_;
    r.matchOver = rec.HancyanOwari == 1;
    // Both checks return text, so the sum is empty only when both passed.
    r.check = checkTiles(game) + checkPoints(game, handStartTotal);
    results.push_back(r);
    game.HancyanOwari = rec.HancyanOwari;
    matchEnded_ = rec.HancyanOwari == 1;
    if (!autoConfirm) return;
    // Kinds 1 and 10 are confirmed after 2.4 + 1.5 = 3.9 s, the others after 2.8 s.
    const double pause = (r.kind == 1 || r.kind == 10) ? 2.4 : 1.3;
    later(pause + kResultScreens, [this] { game.ontimer_syusi_kakunin_click(); });
  }
}

void HostDriver::applyMeldToTableModel() {
  // The human sits in seat 1, so host seats are view seats.
  const mgnkclmsgscript& rec = *game.gnkclmsg;
  game.JyanTaku->storeMeld(rec.Furo_FFKind + 1, rec.Furo_nFuro, rec);
}

// A win comes first, then an added kan, then a discard; exactly one answer is sent.
void HostDriver::humanTurn(int rn) {
  const int seat = game.lp;
  if ((rn == 1 || rn == 100 || (rn == 2 && policy.humanForcesWin)) && policy.humanTakesWins) {
    game.mgnkmsg->FROM = seat - 1;
    game.mgnkmsg->Nk = CALL_WIN;
    game.MWHO(0);
    return;
  }
  if (policy.humanAddedKans && game.mNOKORI > 0) {
    const int drawn = game.MQ_Kind[seat][drawSlot(game, seat)];
    for (int m = 1; m <= 4; ++m) {
      // Only the tile just drawn can extend a pon (kind 2).
      if (drawn > 0 && game.JyanTaku->Tehai_Furo_Kind[seat][m] == 2 &&
          game.JyanTaku->Tehai_Furo_Pai1[seat][m] == drawn) {
        game.gkirumsg->EP = EP_ADDED_KAN;
        game.gkirumsg->PKind = drawn;
        game.gkirumsg->lpno = seat - 1;
        game.gkirumsg->KO_CL = 1;
        game.Hostreceive(HOST_CLIENT_REPLY);
        return;
      }
    }
  }
  humanDiscard(false);
}

void HostDriver::humanDiscard(bool afterCall) {
  const int seat = game.lp;
  int slot = drawSlot(game, seat);
  const bool ready = game.RNN[seat][1] > 0 || game.mrichiko[seat - 1] > 0;
  // A call brings no drawn tile, so a slot has to be picked from the hand. A ready hand keeps its
  // shape by throwing the draw.
  if (afterCall || game.MQ_Kind[seat][slot] == 0 || (policy.shapeDiscards && !ready)) {
    slot = looseSlot(game, seat);
  }
  const bool riichi = !afterCall && policy.humanRiichi && slot == drawSlot(game, seat) &&
                      mayDeclareRiichi(game, seat);
  game.ghomsg->EP = discardEvent(seat, riichi);
  game.ghomsg->xm = slot;
  game.ghomsg->lpno = seat - 1;
  game.MCONTROL();
}

void HostDriver::decide(GameController& g, int task, int seat) {
  if (task == GameController::T_SUTEPAI) {
    const int s = seat;
    int slot = drawSlot(g, s);
    const bool ready = g.RNN[s][1] > 0 || g.mrichiko[s - 1] > 0;
    if (g.MQ_Kind[s][slot] == 0 || (policy.shapeDiscards && !ready)) slot = looseSlot(g, s);
    // The computer's discard is reported as a tile code, while the human's goes out as a hand
    // slot.
    g.RESULT_SUTEPAI_paikind = g.MQ_Kind[s][slot];
    g.RESULT_SUTEPAI_reach =
        policy.computerRiichi && slot == drawSlot(g, s) && mayDeclareRiichi(g, s) ? 1 : 0;
    return;
  }
  if (task == GameController::T_ACTION) {
    const int n = seat - 1;
    // Passing is the default; a win outranks a pon, and a pon a chi.
    g.RESULT_PLAYER_action[n] = GameController::A_CANCEL;
    if (g.PLAYER_action[n][5] > 0 && policy.computerTakesWins) {
      g.RESULT_PLAYER_action[n] = GameController::A_RON;
    } else if (g.PLAYER_action[n][1] > 0 && policy.computerPons) {
      g.RESULT_PLAYER_action[n] = GameController::A_PON;
    } else if (g.PLAYER_action[n][0] > 0 && policy.computerChis) {
      g.RESULT_PLAYER_action[n] = GameController::A_CHI;
      g.RESULT_PLAYER_chikind[n] = chiShape(g, seat, g.THINK_SUTEPAI_paikind);
    }
    return;
  }
  if (task == GameController::T_KAN && policy.computerConcealedKans && g.mNOKORI > 0) {
    const int s = seat;
    // Seat 1 is the human's, and a hand in riichi is left alone.
    if (s < 2 || g.mrichiko[s - 1] > 0) return;
    int q[40] = {};
    for (int slot = 1; slot <= 14; ++slot) q[g.MQ_Kind[s][slot]] += 1;
    // Starts at 1 because empty slots are counted under 0 and four of them would look like a kan.
    // The lowest code held four times is declared; without one the fields stay untouched.
    for (int t = 1; t <= 37; ++t) {
      if (q[t] == 4) {
        g.GOhomsg_EP = EP_CONCEALED_KAN;
        g.GOhomsg_lpno = s - 1;
        g.GOhomsg_PKind = t;
        return;
      }
    }
  }
}

}  // namespace mahjong::testing
