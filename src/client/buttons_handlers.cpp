// The action buttons: riichi and its cancel, chi, pon, kan, the win button and the pass,
// and the touch areas around the hand.

#include "client/input_scene.h"

namespace mahjong {

using input_detail::enableImage;

namespace input_detail {

void endCallBlink(GameController& g) {
  g.nkgon_time = 0;
  g.engine.routines.stop(g.timer_nkgon);
  g.timer_nkgon_on = false;
  if (platform::GameObject* tile = tableObject(g.pai, g.nkgon_k, g.nkgon_u)) {
    tile->setActive(true);
  }
}

}  // namespace input_detail

namespace {

void clearOffers(GameController& g) {
  for (int a = 1; a <= 8; ++a) g.JyanTaku->NakiKind[a] = 0;
}

void clearCursor(GameController& g) {
  for (int s = 1; s <= 14; ++s) g.JyanTaku->PaiCursol[s] = 0;
}

void sendCall(GameController& g, int code) {
  g.mgnkmsg->FROM = g.lp - 1;
  g.mgnkmsg->Nk = code;
}

}  // namespace

void GameController::button_click_ten1() {
  if (cyudan_flag) return;
  button_disable();
  Nyuryoku_up_pai = 0;
  down_pai = 0;
  paiupon = 0;
  for (auto& slot : Tentou) slot.kind = 0;
  REACHPUSHED_COUNT = 1;
  Tentou_routine();

  auto& model = *JyanTaku;
  for (int s = 1; s <= 14; ++s) {
    const int t = model.Tehai_Pai_Kind[1][s];
    if (t < 1) continue;
    ntQUICK(1);
    Q[t] -= 1;
    pMACHI();
    model.Tehai_Pai_Dark[s] = INKO4 == 0 ? 1 : 0;
  }
  tehai_kesi(1);
  tehai_hyoujikun(6);
}

void GameController::button_click_ten0() {
  if (cyudan_flag) return;
  button_disable();
  Nyuryoku_up_pai = 0;
  REACHPUSHED_COUNT = 0;
  down_pai = 0;
  paiupon = 0;
  Tentou_routine();
  Nyuryoku_kind = MAJONG_NO_INPUT;

  auto& model = *JyanTaku;
  for (int s = 1; s <= 14; ++s) {
    if (model.Tehai_Pai_Dark[s] >= 1 && model.Tehai_Pai_Kind[1][s] >= 1) {
      input_detail::tintImage(input_detail::slotImage(*this, s), input_detail::kOpaqueWhite);
    }
  }
  for (int s = 1; s <= 14; ++s) model.Tehai_Pai_Dark[s] = 0;
  tehai_kesi(1);
  tehai_hyoujikun(1);
}

void GameController::button_click_ten2() {
  if (cyudan_flag) return;
  button_disable();
  auto& model = *JyanTaku;

  if (cinopai == 1) {  // confirming an open choice
    CENTER_TEXT_KESI();
    Nyuryoku = 2;
    cinopai = 2;
    Nyuryoku_pai = 0;
    Nyuryoku_up_pai = 0;
    clearCursor(*this);
  }
  if (model.NakiKind[1] >= 1 || cinopai == 2) {
    CENTER_TEXT_KESI();
    clearCursor(*this);
    Nyuryoku_pai = 0;
    Nyuryoku_up_pai = 0;
    if (cinopai == 2) {
      for (int s = 1; s <= 14; ++s) model.Tehai_Pai_Dark[s] = 0;
    } else {
      ntQUICK(1);
      int fitting = 0;
      for (int shape = 1; shape <= 3; ++shape) {
        if (input_detail::chiShapeFits(*this, shape)) ++fitting;
      }
      if (fitting >= 2) {
        Nyuryoku_pai = 0;
        cinopai = 1;
        FUKUCHIE(0);
      }
      input_detail::endCallBlink(*this);
    }
    clearOffers(*this);
    if (cinopai == 1) {
      input_detail::showButton(*this, "button_ten6", 240.0f, -127.0f, tentou_scale);
      CENTER_TEXT(1);
      return;
    }
    Nyuryoku = 0;
    cinopai = 0;
    sendCall(*this, 1);
    for (auto& row : chee_pm) {
      for (auto& slot : row) slot = 0;
    }
    ChieKind = 0;
  }
  if (mgnkmsg->Nk >= 1) MWHO(0);
}

void GameController::button_click_ten3() {
  if (cyudan_flag) return;
  button_disable();
  if (JyanTaku->NakiKind[2] >= 1) {
    CENTER_TEXT_KESI();
    clearCursor(*this);
    Nyuryoku_pai = 0;
    Nyuryoku_up_pai = 0;
    input_detail::endCallBlink(*this);
    clearOffers(*this);
    Nyuryoku = 0;
    sendCall(*this, 2);
  }
  if (mgnkmsg->Nk >= 1) MWHO(0);
}

void GameController::button_click_ten4() {
  if (cyudan_flag) return;
  button_disable();
  if (JyanTaku->NakiKind[3] >= 1 || kuk == 1 || kuk == 2) {
    CENTER_TEXT_KESI();
    clearOffers(*this);
    clearCursor(*this);
    if (KNP >= 2) {  // several own-turn kans: choose one first
      Nyuryoku = 1;
      knp = 1;
      Nyuryoku_pai = 0;
      FUKUCHIE(1);
      input_detail::showButton(*this, "button_ten6", 240.0f, -127.0f, tentou_scale);
      CENTER_TEXT(2);
      return;
    }
    knp = 0;
    Nyuryoku = 0;
    if (Tm == 0) {
      Nyuryoku_pai = 0;
      Nyuryoku_up_pai = 0;
      input_detail::endCallBlink(*this);
      sendCall(*this, 4);
    } else if (KNP == 1) {
      Nyuryoku_pai = 0;
      Nyuryoku_up_pai = 0;
      const auto& candidates = KAKANDA == 1 ? uujj : uukk;
      int tile = 0;
      for (int c = 1; c <= 37 && tile == 0; ++c) {
        if (candidates[c] == 1) tile = c;
      }
      gkirumsg->PKind = tile;
      gkirumsg->EP = KAKANDA == 1 ? 61 : 60;
      gkirumsg->lpno = lp - 1;
    }
    kuk = 0;
  }
  if (gkirumsg->EP == EP_CONCEALED_KAN || gkirumsg->EP == EP_ADDED_KAN) {
    for (int s = 1; s <= 14; ++s) JyanTaku->Tehai_Pai_Dark[s] = 0;
    gkirumsg->KO_CL = 1;
    gkirumsg->NakinasiFlag = JyanTaku->NakinasiFlag;
    Hostreceive(HOST_CLIENT_REPLY);
    gkirumsg->EP = EP_NONE;
  } else if (mgnkmsg->Nk >= 1) {
    MWHO(0);
  }
}

void GameController::button_click_ten5() {
  if (cyudan_flag) return;
  clearCursor(*this);
  Nyuryoku_pai = 0;
  const int reason = JyanTaku->cyonbo;
  if (reason >= 1) {  // the host would refuse it: say why and keep the offers
    for (auto& slot : Tentou) {
      if (slot.kind == 5) {
        slot.kind = 0;
        break;
      }
    }
    enableImage(yohaku[5], false);
    enableImage(engine.scene.find("button_ten5"), false);
    if (reason == 1) CENTER_TEXT(3);
    if (reason == 2 || reason == 6) CENTER_TEXT(4);
    if (reason == 3) CENTER_TEXT(5);
    return;
  }
  Nyuryoku_up_pai = 0;
  button_disable();
  if (Tm == 0) input_detail::endCallBlink(*this);
  Nyuryoku = 0;
  clearOffers(*this);
  sendCall(*this, 6);
  MWHO(0);
}

void GameController::cancel_routine() {
  if (cyudan_flag) return;
  // A pass answers the call question open to the human. With none open (his answer went, or
  // the next offer has not reached him yet) a touch on the pass area answers nothing: the
  // host would take it for his answer to an offer he was never shown and deal the next draw
  // while that discard's notice is still on its way, so the turn would be announced twice.
  if (Nyuryoku != 2) return;
  button_disable();
  CENTER_TEXT_KESI();
  input_detail::endCallBlink(*this);
  clearOffers(*this);
  Nyuryoku = 0;
  sendCall(*this, 7);
  MWHO(0);
}

void GameController::cancel_back_click() {
  if (cyudan_flag) return;
  cancel_routine();
}

void GameController::button_click_ten8() {
  if (cyudan_flag) return;
  cancel_routine();
}

void GameController::button_click_longplace() {
  if (cyudan_flag) return;
  // The pass area belongs to the table in play: on the other screens, which leave it
  // uncovered, a touch there must not answer an offer of a match already left.
  if (SCREEN_PROCESS != SCREEN_JONG) return;
  cancel_routine();
}

void GameController::button_click_ten7() {
  if (cyudan_flag) return;
  button_disable();
}

void GameController::button_click_tehai0() {
  button_disable();
}

void GameController::button_click_tehai(int area) {
  // The areas around the hand hide the panel (0) or lay it out again (1..4). While a
  // choice or a call question is open the panel holds the only way on, so they wait.
  if (cinopai == 1 || knp == 1 || Nyuryoku == 2) return;
  if (SCREEN_PROCESS != SCREEN_JONG) return;  // as the pass area: the table's own
  if (area == 0) {
    button_click_tehai0();
    return;
  }
  if (cyudan_flag) return;
  if (REACHPUSHED_COUNT >= 1) {
    button_click_ten0();  // cancels the riichi being prepared and its greying
    return;
  }
  // Nothing to cancel: bring the panel back, leaving the greying after a call alone.
  button_disable();
  Tentou_routine();
}

}  // namespace mahjong
