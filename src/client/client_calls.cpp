// Call results on the client: the announcement and pause, the meld put on the table when the
// pause ends, and the answer that lets the host go on.

#include "client/client_internal.h"
#include "state/swap_rule.h"

namespace mahjong {

using client_detail::effects;
using client_detail::isViewSeat;

namespace {

// Clears the in-use flags of the human's 2D meld images, so the meld row is rebuilt from empty.
void freeMeldRowImages(JyanTakuScript& model) {
  for (int code = 1; code <= 38; ++code) {
    for (int copy = 1; copy <= 4; ++copy) model.furo_tehai_u[code][copy] = 0;
  }
  for (int code = 1; code <= 37; ++code) {
    for (int copy = 1; copy <= 4; ++copy) model.furo_tehai_right_u[code][copy] = 0;
  }
  for (int x = 1; x <= 8; ++x) model.furo_paise_u[x] = 0;
}

}  // namespace

void GameController::pMWHO() {
  JyanTakuScript& model = *JyanTaku;
  const mgnkclmsgscript& result = *gnkclmsg;

  model.cyonbo = 0;
  for (int x = 0; x <= 3; ++x) {
    if (result.NAVI_CYONBO[x] > 0 && ntCUNIT(x + 1) == lp) model.cyonbo = result.NAVI_CYONBO[x];
  }
  model.Situation_Reachbou = result.RIICHBOU;
  if (result.RIICHIFF > 0) {
    model.Tehai_Tokuten[ntCUNIT(result.RIICHIFF)] -= 1000;
    tokuten_hyouji();
    YMDORA(-1);
  }

  if (result.Nk == CALL_KAN_GO) {
    // The replacement draw after a kan, once every seat is ready.
    const int drew = pHOMOHYOUJI(2, 0);
    tehai_kesi(1);
    tehai_hyoujikun(6);
    freeMeldRowImages(model);
    for (int m = 1; m <= furokazu[0]; ++m) Hyouji_furo(m, 0);
    if (drew == 1) return;  // the human's turn is open
    client_detail::writeAcknowledgement(*this);
    MCONTROL();
    return;
  }

  if (result.Furo_Kind > 0) {
    for (int x = 1; x <= 33; ++x) CharAct_Situation[x] = 0;
    if (result.Furo_Kind == CALL_CHI) {
      CharAct_Situation[15] = 1;
    } else if (result.Furo_Kind == CALL_PON) {
      CharAct_Situation[16] = 1;
    } else {
      CharAct_Situation[17] = 1;
    }
    CharAct_TurnChar = ntCUNIT(result.Furo_FFKind + 1);
    Changeflag = 6;
    ontimer_pChange4();
    voice_wait = 0.2f;
    ontimer_voice();
    return;
  }

  if (result.MO_FF > 0) {
    if (pHOMOHYOUJI(2, 0) == 1) return;
    client_detail::writeAcknowledgement(*this);
    MCONTROL();
  }
}

int GameController::WHEREFROM(int n) {
  // The discarder's view seat by the caller's view seat and the source code (1 the next
  // seat, 2 the seat two places on, 3 the seat three places on, counted over four seats).
  // 0 where the code cannot occur at the table: no river lost a tile.
  static constexpr int kFour[5][4] = {
      {0, 0, 0, 0}, {0, 2, 3, 4}, {0, 3, 4, 1}, {0, 4, 1, 2}, {0, 1, 2, 3}};
  static constexpr int kThree[4][4] = {{0, 0, 0, 0}, {0, 2, 3, 0}, {0, 3, 0, 1}, {0, 0, 1, 2}};
  const int from = gnkclmsg->Furo_FromKind;
  if (from < 1 || from > 3) return 0;
  int seat = 0;
  if (GAME_JOIN) {
    if (n >= 1 && n <= 4) seat = kFour[n][from];
  } else if (n >= 1 && n <= 3) {
    seat = kThree[n][from];
  }
  if (seat != 0) p = seat;
  return seat;
}

void GameController::pChangedWait() {
  if (Changeflag == 5 || Changeflag == 7) {
    client_detail::revealHandEnd(*this);
    return;
  }
  if (Changeflag != 6) return;

  JyanTakuScript& model = *JyanTaku;
  const mgnkclmsgscript& result = *gnkclmsg;
  const int c = ntCUNIT(result.Furo_FFKind + 1);
  const int n = result.Furo_nFuro;
  const int kind = result.Furo_Kind;
  const bool human = c == 1;
  const bool fromRiver = kind == CALL_CHI || kind == CALL_PON || kind == CALL_OPEN_KAN;
  const bool anyKan = kind == CALL_CONCEALED_KAN || kind == CALL_OPEN_KAN || kind == CALL_ADDED_KAN;

  Nyuryoku_pai = 0;
  Nyuryoku_up_pai = 0;
  if (AudioScript* sound = effects(*this)) sound->PAIMEKURI_();
  client_detail::turnCentreLight(*this, c);
  if (!isViewSeat(c) || n < 1 || n > 4) return;

  model.storeMeld(c, n, result);
  model.Tehai_TumoPai[c] = 0;
  if (kind != CALL_ADDED_KAN) furokazu[c - 1] = n;
  if (human && fromRiver) FUROED = 1;

  if (fromRiver) {
    const int d = WHEREFROM(c);
    if (isViewSeat(d) && NPHO[d] > 0) --NPHO[d];
    if (nkgon_k >= 1 && nkgon_k <= 37 && nkgon_u >= 1 && nkgon_u <= 4) {
      model.Pai_front_u[nkgon_k][nkgon_u] = 0;
      const auto& copies = pai[nkgon_k];
      if (static_cast<std::size_t>(nkgon_u) < copies.size() && copies[nkgon_u] != nullptr) {
        copies[nkgon_u]->setActive(false);
      }
    }
  }
  if (anyKan) {
    ++pYNKIKN[c];
    ++pkunk;
    YMDORA(pkunk + 1);
  }

  if (human) {
    for (int s = 1; s <= 14; ++s) {
      POIN& slot = poin0[s];
      if (slot.k >= 1 && slot.k <= 37 && slot.u >= 1 && slot.u <= 4) {
        const auto& copies = tehaikun[slot.k];
        if (static_cast<std::size_t>(slot.u) < copies.size() && copies[slot.u] != nullptr &&
            copies[slot.u]->image() != nullptr) {
          copies[slot.u]->image()->enabled = false;
        }
      }
      slot.k = 0;
      slot.u = 0;
    }
  }
  tehai_kesi(c);
  for (int s = 1; s <= 14; ++s) {
    model.Tehai_Pai_Kind[c][s] = result.MQ_Kind[s];
    model.Tehai_Pai_Aka[c][s] = result.MQ_Aka[s];
  }
  tehai_hyoujikun(c);

  if (human) Hyouji_furo(n, 0);
  Hyouji_naki(c, n);
  if (human && (kind == CALL_CHI || kind == CALL_PON)) Nyuryoku = 1;

  if (anyKan) {
    mgnkmsg->FROM = lp - 1;
    mgnkmsg->Nk = CALL_KAN_READY;
    MWHO(0);
    return;
  }
  if (kind != CALL_CHI && kind != CALL_PON) return;
  if (!human) {
    client_detail::composeAcknowledgement(*this);
    Hostreceive(HOST_CLIENT_REPLY);
    return;
  }

  // The human discards next: the tiles a swap call would give are greyed out.
  knp = 0;
  cinopai = 0;
  const auto barred = swapBarredTiles(*this, result.Furo_PaiKind[1], kind, result.Furo_ChieKind);
  for (int s = 1; s <= 13; ++s) {
    const int code = model.Tehai_Pai_Kind[1][s];
    if (code != 0 && (code == barred[0] || code == barred[1])) model.Tehai_Pai_Dark[s] = 1;
  }
  tehai_kesi(1);
  tehai_hyoujikun(6);
}

}  // namespace mahjong
