// The client's per-hand reset, the mapping from host seats to view seats, and the tile count of
// one displayed hand.

#include "client/client_internal.h"
#include "state/util.h"

namespace mahjong {

namespace {

constexpr platform::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Every image of a pool of 2D tile images back to opaque white (codes 1..37, copies 1..4).
template <std::size_t N>
void whitenImages(ObjectRows<N>& pool) {
  for (std::size_t code = 1; code <= 37 && code < N; ++code) {
    const auto& copies = pool[code];
    for (std::size_t copy = 1; copy <= 4 && copy < copies.size(); ++copy) {
      platform::GameObject* object = copies[copy];
      if (object != nullptr && object->image() != nullptr) object->image()->color = kOpaqueWhite;
    }
  }
}

}  // namespace

void GameController::pZERO() {
  // Colours: undo every dimming of the last hand (riichi choice, barred swap calls).
  whitenImages(tehaikun);
  whitenImages(kyoku_tehai);
  whitenImages(furo_tehai_right);
  whitenImages(furo_tehai);
  whitenImages(kyoku_furo_tehai_right);
  whitenImages(kyoku_furo_tehai);

  SYUSI_KESITA = 0;
  idoun = 0;
  furen_kind = 0;
  model_kind = 0;
  hm_REECHGEN = 0;
  FUROED = 0;
  Tm = 0;
  pHO = 0;
  Pkot = 0;
  pkunk = 0;
  paiupon = 0;
  cinopai = 0;
  ChieKind = 0;
  FOX = 0;
  FOX2 = 0;
  FOX3 = 0;
  kuk = 0;
  KNP = 0;

  nHed = 0;
  zeroRange(oHed, 1, 4);
  zeroRange(kHed, 1, 4);
  zeroRange(RON, 0, 14);
  zeroRange(ppRON, 1, 14);
  zeroRange(pRON, 1, 14);
  zeroRange(uukk, 1, 37);
  zeroRange(uujj, 1, 37);
  zeroRange(DMKN, 1, 37);
  zeroRange(Q, 1, 37);
  zeroRange(nnk1, 0, 37);
  zeroRange(nnk2, 0, 37);
  zeroBlock(chee_pm, 0, 3, 0, 2);
  zeroRange(furokazu, 0, 3);
  zeroRange(richiko, 0, 3);
  zeroRange(pYNKIKN, 1, 4);
  zeroRange(NPHO, 1, 4);
  zeroRange(CharAct_OpenChar, 0, 4);
  zeroRange(reach_posi_y, 0, 4);

  REACHPUSHED_COUNT = 0;
  Nyuryoku_pai = 0;
  Nyuryoku_up_pai = 0;
  Nyuryoku_kind = MAJONG_NO_INPUT;

  zeroBlock(dorahyouji_pai_u, 1, 37, 1, 4);

  // The table model: hands (kinds), rivers, melds, per-seat flags, offers, greyed slots, the
  // in-use tables, the dora list and the result copy. The last river position is cleared as
  // well, so that no discard of an unusually long river survives into the next hand.
  JyanTakuScript& model = *JyanTaku;
  model.clearForHand();
  for (int s = 0; s <= 4; ++s) {
    model.Tehai_SutePai_Kind[s][30] = 0;
    model.Tehai_SutePai_Aka[s][30] = 0;
    model.Tehai_SutePai_Reach[s][30] = 0;
  }

  for (auto& slot : Tentou) slot.kind = 0;
  // No offer stands before the deal: no button of the last hand and no prompt may show.
  button_disable();
  CENTER_TEXT_KESI();
  for (auto* records : {&poin1, &poin2, &poin3, &poin4}) {
    for (auto& slot : *records) {
      slot.k = 0;
      slot.u = 0;
    }
  }
  for (auto* records :
       {&furo_front_k, &furo_front_u, &furo_front_p, &furo_right_k, &furo_right_u, &furo_right_p,
        &furo_rear_k, &furo_rear_u, &furo_rear_p, &furo_left_k, &furo_left_u, &furo_left_p}) {
    zeroRange(*records, 0, 40);
  }
  for (auto* counter : {&furo1, &furo2, &furo3, &furo4}) zeroRange(*counter, 0, 4);

  zeroBlock(WQ_Kind, 1, 4, 1, 14);
  zeroBlock(WQ_Aka, 1, 4, 1, 14);
  zeroRange(pM_Kind, 1, 136);
  zeroRange(pM_Aka, 1, 136);
}

int GameController::ntCUNIT(int N) {
  const int seats = GAME_JOIN ? 4 : 3;
  if (lp < 1 || lp > seats || N < 1 || N > seats) return 0;
  return mod(N - lp, seats) + 1;
}

void GameController::ntQUICK(int n) {
  for (u = 1; u <= 37; ++u) Q[u] = 0;
  if (n < 0 || n > 4) return;
  const auto& hand = JyanTaku->Tehai_Pai_Kind[n];
  for (u = 1; u <= 14; ++u) {
    const int code = hand[u];
    if (code >= 1 && code <= 37) ++Q[code];
  }
}

}  // namespace mahjong
