// Host-client hand-over: the two entry points between referee and player view, and the
// timed routines that pace the messages between them.

#include "host/host_internal.h"

namespace mahjong {

void GameController::ClientReceive(int type) {
  switch (type) {
    case 1:
      gfirst = mgfirst;
      if (clientHandlerHook) {
        clientHandlerHook(1);
      } else {
        pMFIRST();
      }
      break;
    case 2:
      ghomsg = mghomsg;
      if (clientHandlerHook) {
        clientHandlerHook(2);
      } else {
        pMCONTROL();
      }
      // The client has read what it needs of the notice; clear the one-shot parts.
      mghomsg->RIICHIFF = 0;
      mghomsg->RN = 0;
      for (j = 0; j < 4; ++j) {
        for (k = 0; k < 4; ++k) mghomsg->NKGOON[j][k] = 0;
      }
      mghomsg->RYUKYOKU = 0;
      mghomsg->GO = 0;
      break;
    case 4:
      gnkclmsg = mgnkclmsg;
      if (clientHandlerHook) {
        clientHandlerHook(4);
      } else {
        pMWHO();
      }
      break;
    case 5:
      goumsg = mgoumsg;
      if (clientHandlerHook) {
        clientHandlerHook(5);
      } else {
        KYOKUROUTINE();
      }
      break;
    default:
      break;
  }
}

void GameController::Hostreceive(int msgtype) {
  switch (msgtype) {
    case 2:
      MCONTROL();
      break;
    case 3:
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
    case 4:
      MWHO(0);
      break;
    default:
      break;
  }
}

void GameController::ontimer_network() {
  const double wait = speedkun;  // read once: a speed change during the wait does not count
  timer_network = engine.routines.start(wait, [this] {
    engine.routines.stop(timer_network);
    timer_network_on = false;
    ClientReceive(2);
  });
  timer_network_on = true;
}

void GameController::ontimer_oumsg() {
  timer_oumsg = engine.routines.start(0.1, [this] {
    engine.routines.stop(timer_oumsg);
    timer_oumsg_on = false;
    ClientReceive(5);
  });
  timer_oumsg_on = true;
}

void GameController::ontimer_mwho() {
  timer_mwho = engine.routines.start(0.1, [this] {
    engine.routines.stop(timer_mwho);
    timer_mwho_on = false;
    ClientReceive(4);
  });
  timer_mwho_on = true;
}

void GameController::ontimer_kanoutou() {
  timer_kanoutou = engine.routines.start(0.1, [this] {
    engine.routines.stop(timer_kanoutou);
    timer_kanoutou_on = false;
    ClientReceive(4);
  });
  timer_kanoutou_on = true;
}

void GameController::ontimer_action() {
  timer_action = engine.routines.start(1.76, [this] {
    const platform::RoutineHandle self = timer_action;
    gkirumsg->setAcknowledgement(lp - 1, JyanTaku->NakinasiFlag);
    Hostreceive(3);
    // Stop only after the acknowledgement went through; a routine started meanwhile keeps
    // its own handle and flag.
    engine.routines.stop(self);
    if (timer_action == self) timer_action_on = false;
  });
  timer_action_on = true;
}

void GameController::ontimer_pChange1() {
  timer_pChange = engine.routines.start(2.4, [this] {
    engine.routines.stop(timer_pChange);
    timer_pChange_on = false;
    pChangedWait();
  });
  timer_pChange_on = true;
}

void GameController::ontimer_pChange2() {
  timer_pChange = engine.routines.start(1.3, [this] {
    engine.routines.stop(timer_pChange);
    timer_pChange_on = false;
    pChangedWait();
  });
  timer_pChange_on = true;
}

void GameController::ontimer_pChange3() {
  timer_pChange = engine.routines.start(1.3, [this] {
    engine.routines.stop(timer_pChange);
    timer_pChange_on = false;
    pChangedWait();
  });
  timer_pChange_on = true;
}

void GameController::ontimer_pChange4() {
  timer_pChange = engine.routines.start(1.8, [this] {
    engine.routines.stop(timer_pChange);
    timer_pChange_on = false;
    pChangedWait();
  });
  timer_pChange_on = true;
}

void GameController::stop_ontimer_action(platform::RoutineHandle handle) {
  engine.routines.start(2.0, [this, handle] {
    engine.routines.stop(handle);
    timer_action_on = false;
  });
}

void GameController::ontimer_tkyokun() {}

}  // namespace mahjong
