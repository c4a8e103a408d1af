// Host-client hand-over: the two entry points between referee and player view, and the
// timed routines that pace the messages between them.

#include "host/host_internal.h"
#include "state/seat_decider.h"
#include "state/timed_routine.h"

namespace mahjong {

// Starting a routine over one still waiting in its handle is a fault in the flow (debug
// builds assert on it). A message to the client goes once: a second start is refused, so
// the first routine keeps its handle and its timing. The pause before the client's wait
// state is only pacing: a second start replaces the first.
namespace {

void startPChange(GameController& g, double wait) {
  startTimedRoutine(g.engine.routines, g.timer_pChange, g.timer_pChange_on, RoutineClash::Replace,
                    wait, [&g] {
                      stopTimedRoutine(g.engine.routines, g.timer_pChange, g.timer_pChange_on);
                      g.pChangedWait();
                    });
}

}  // namespace

void GameController::ClientReceive(int type) {
  switch (type) {
    case MSG_HAND_START:
      gfirst = mgfirst;
      deciderFor(1).receive(*this, MSG_HAND_START);
      break;
    case MSG_TURN:
      ghomsg = mghomsg;
      deciderFor(1).receive(*this, MSG_TURN);
      // The client has read what it needs of the notice; clear the one-shot parts.
      mghomsg->RIICHIFF = 0;
      mghomsg->RN = 0;
      for (j = 0; j < 4; ++j) {
        for (k = 0; k < 4; ++k) mghomsg->NKGOON[j][k] = 0;
      }
      mghomsg->RYUKYOKU = 0;
      mghomsg->GO = 0;
      break;
    case MSG_CALL_RESULT:
      gnkclmsg = mgnkclmsg;
      deciderFor(1).receive(*this, MSG_CALL_RESULT);
      break;
    case MSG_HAND_RESULT:
      goumsg = mgoumsg;
      deciderFor(1).receive(*this, MSG_HAND_RESULT);
      break;
    default:
      break;
  }
}

void GameController::Hostreceive(int msgtype) {
  switch (msgtype) {
    case HOST_DEAL_SHOWN:
      MCONTROL();
      break;
    case HOST_CLIENT_REPLY:
      ghomsg->EP = gkirumsg->EP;
      ghomsg->GO = gkirumsg->GO;
      ghomsg->KO_CL = gkirumsg->KO_CL;
      ghomsg->lpno = gkirumsg->lpno;
      ghomsg->NakinasiFlag = gkirumsg->NakinasiFlag;
      ghomsg->PKind = gkirumsg->PKind;
      ghomsg->RYUKYOKU = gkirumsg->RYUKYOKU;
      ghomsg->xm = gkirumsg->xm;
      MCONTROL();
      break;
    case HOST_CALL_ANSWER:
      MWHO(0);
      break;
    default:
      break;
  }
}

void GameController::ontimer_network() {
  const double wait = speedkun;  // read once: a speed change during the wait does not count
  startTimedRoutine(engine.routines, timer_network, timer_network_on, RoutineClash::Refuse, wait,
                    [this] {
                      stopTimedRoutine(engine.routines, timer_network, timer_network_on);
                      ClientReceive(MSG_TURN);
                    });
}

void GameController::ontimer_oumsg() {
  startTimedRoutine(engine.routines, timer_oumsg, timer_oumsg_on, RoutineClash::Refuse, 0.1,
                    [this] {
                      stopTimedRoutine(engine.routines, timer_oumsg, timer_oumsg_on);
                      ClientReceive(MSG_HAND_RESULT);
                    });
}

void GameController::ontimer_mwho() {
  startTimedRoutine(engine.routines, timer_mwho, timer_mwho_on, RoutineClash::Refuse, 0.1, [this] {
    stopTimedRoutine(engine.routines, timer_mwho, timer_mwho_on);
    ClientReceive(MSG_CALL_RESULT);
  });
}

void GameController::ontimer_kanoutou() {
  startTimedRoutine(engine.routines, timer_kanoutou, timer_kanoutou_on, RoutineClash::Refuse, 0.1,
                    [this] {
                      stopTimedRoutine(engine.routines, timer_kanoutou, timer_kanoutou_on);
                      ClientReceive(MSG_CALL_RESULT);
                    });
}

void GameController::ontimer_action() {
  startTimedRoutine(engine.routines, timer_action, timer_action_on, RoutineClash::Refuse, 1.76,
                    [this] {
                      const platform::RoutineHandle self = timer_action;
                      gkirumsg->setAcknowledgement(lp - 1, JyanTaku->NakinasiFlag);
                      Hostreceive(HOST_CLIENT_REPLY);
                      // Stop only after the acknowledgement went through; a routine started
                      // meanwhile keeps its own handle and flag.
                      engine.routines.stop(self);
                      if (timer_action == self) timer_action_on = false;
                    });
}

void GameController::ontimer_pChange1() {
  startPChange(*this, 2.4);
}

void GameController::ontimer_pChange2() {
  startPChange(*this, 1.3);
}

void GameController::ontimer_pChange3() {
  startPChange(*this, 1.3);
}

void GameController::ontimer_pChange4() {
  startPChange(*this, 1.8);
}

void GameController::stop_ontimer_action(platform::RoutineHandle handle) {
  engine.routines.start(2.0, [this, handle] {
    engine.routines.stop(handle);
    timer_action_on = false;
  });
}

void GameController::ontimer_tkyokun() {}

}  // namespace mahjong
