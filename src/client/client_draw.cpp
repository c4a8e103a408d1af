// The next draw shown on the client, the opening of the human's turn, the pacing delay and the
// automatic discard in riichi.

#include "client/client_internal.h"
#include "client/input_scene.h"
#include "state/timed_routine.h"

namespace mahjong {

using client_detail::effects;
using client_detail::isViewSeat;

namespace {

constexpr double kNextDrawDelay = 0.1;  // after a discard notice without pending calls

}  // namespace

int GameController::pHOMOHYOUJI(int hnumber, int fromtimer) {
  const bool turnRecord = hnumber == 0;
  int drawer = 0;
  int tile = 0;
  int red = 0;
  int winOffer = 0;
  if (turnRecord) {
    drawer = ghomsg->MO_FF;
    tile = ghomsg->MO_Kind;
    red = ghomsg->MO_Aka;
    winOffer = ghomsg_RN;
  } else {
    drawer = gnkclmsg->MO_FF;
    tile = gnkclmsg->MO_Kind;
    red = gnkclmsg->MO_Aka;
    winOffer = gnkclmsg->RN;
  }
  if (drawer < 1) return 0;

  client_detail::turnCentreLight(*this, drawer);
  if (turnRecord && fromtimer < 1) return 0;

  JyanTakuScript& model = *JyanTaku;
  if (drawer == lp && winOffer >= 1) {
    model.NakiKind[8] = 1;
    if (AudioScript* sound = effects(*this)) sound->HOUR_();
  }
  --model.Situation_Nokori;
  Hyouji_nokori();

  const int v = ntCUNIT(drawer);
  if (isViewSeat(v)) {
    model.Tehai_TumoPai[v] = 1;
    const int slot = client_detail::drawnSlot(*this, v);
    model.Tehai_Pai_Aka[v][slot] = red;
    model.Tehai_Pai_Kind[v][slot] = tile;
    model.turnchar = v;
  }
  if (drawer == lp) {
    ontimer_mousepoint();
    tehai_hyoujikun(11);
  } else {
    tehai_hyoujikun(10 + v);
  }

  if (turnRecord && ghomsg->EP == EP_ACKNOWLEDGE) {
    // The acknowledgement the discard notice prepared goes out now that the draw is shown.
    client_detail::composeAcknowledgement(*this);
    Hostreceive(HOST_CLIENT_REPLY);
  }
  return drawer == lp ? 1 : 2;
}

void GameController::ontimer_homo() {
  // One next-draw step per notice: while one waits, it shows whatever the turn record holds
  // when it runs, so a second start adds nothing.
  startTimedRoutine(engine.routines, timer_homo, timer_homo_on, RoutineClash::Refuse,
                    kNextDrawDelay, [this] {
                      stopTimedRoutine(engine.routines, timer_homo, timer_homo_on);
                      if (richiko[0] >= 1) {
                        Nyuryoku = 0;
                        if (JyanTaku->NakiKind[3] > 0 || JyanTaku->NakiKind[8] >= 1) Nyuryoku = 1;
                      }
                      pHOMOHYOUJI(0, 1);
                    });
}

void GameController::ontimer_mousepoint() {
  JyanTakuScript& model = *JyanTaku;
  Tm = 1;
  Nyuryoku = 1;
  ntQUICK(1);
  model.NakiKind[4] = pREACHCHECK();
  if (rule[RULE_BUST] >= 1 && model.Tehai_Tokuten[1] < 1000) model.NakiKind[4] = 0;
  model.NakiKind[3] = ntKNCHECK();
  Tentou_routine();

  if (JIDOKUN == 1) {
    if (jidou % 2 == 1) {
      speedkun_routine();
      ontimer_reach();
    }
    return;
  }
  if (richiko[0] >= 1) {
    Nyuryoku = 0;
    if (model.NakiKind[3] > 0 || model.NakiKind[8] >= 1) {
      Nyuryoku = 1;  // a kan or the self-draw win to decide: the human discards himself
    } else {
      speedkun_routine();
      ontimer_reach();
    }
  }
}

void GameController::speedkun_routine() {
  switch (rule[RULE_SPEED]) {
    case 0:
      speedkun = 0.455f;
      break;
    case 1:
      speedkun = 0.32f;
      break;
    case 2:
      speedkun = GAME_JOIN ? 0.236f : 0.246f;
      break;
    default:
      break;  // an unknown setting keeps the last delay
  }
}

void GameController::ontimer_reach() {
  // The automatic discard commits a discard: a second one over a waiting one is refused.
  startTimedRoutine(engine.routines, timer_reach, timer_reach_on, RoutineClash::Refuse, speedkun,
                    [this] {
                      stopTimedRoutine(engine.routines, timer_reach, timer_reach_on);
                      // The player may have left the match, or opened the pause menu,
                      // while the discard waited: it is made only in play, and once the
                      // menu closes.
                      if (SCREEN_PROCESS != SCREEN_JONG) return;
                      if (cyudan_flag) {
                        ontimer_reach();
                        return;
                      }
                      Nyuryoku = 1;
                      Nyuryoku_kind = MAJONG_SUTEPAI;
                      Nyuryoku_pai = drawSlot(furokazu[0]);
                      pKOUHAN();
                      // The drawn tile went as a tap would have let it go: the buttons
                      // the draw laid out (a kan, riichi or the win the automatic play
                      // passes over) go with it.
                      input_detail::closeDiscardInput(*this);
                      Nyuryoku = 0;
                    });
}

}  // namespace mahjong
