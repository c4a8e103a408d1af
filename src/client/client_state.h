#pragma once

#include <array>

#include "state/field_types.h"

namespace mahjong {

// The human's side of the table: its seat and view of the hands, rivers and waits, the input
// in progress, the action buttons and the displayed hand slots. The client writes them from the
// host's messages and the player's touches; the table drawing and the result screens read them.
struct ClientState {
  // One slot of a displayed hand: display tile code (a red five is its code plus 5; 0 empty),
  // copy 1..4 of the tile image, and the image's anchored position.
  struct POIN {
    int k = 0;
    int u = 0;
    float x = 0.0f;
    float y = 0.0f;
  };

  // One action-button slot: which button occupies it (0 free) and its rectangle.
  struct TENTOU {
    int kind = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  int lp = 1;  // the human's seat
  int xm = 1;  // hand slot of the tile chosen for an own-turn kan or a call
  Ints<15> pRON{}, ppRON{};
  Ints<38> DMKN{}, uujj{}, uukk{}, nnk1{}, nnk2{};
  Ints<137> pM_Kind{}, pM_Aka{};  // dora indicators 1..10
  IntTable<5, 15> WQ_Kind{}, WQ_Aka{};
  IntTable<5, 38> GQ{};
  IntTable<5, 4> oq{};
  Ints<5> NPHO{}, pYNKIKN{}, CharAct_OpenChar{}, reach_posi_y{}, JYUNK{};
  Ints<5> infre_me{};             // red fives per suit of the hand being checked
  Ints<4> richiko{}, furokazu{};  // by view seat minus 1
  IntTable<4, 4> chee_pm{};
  Ints<137> CharAct_Situation{};
  std::array<TENTOU, 10> Tentou{};
  std::array<POIN, 15> poin0{}, poin1{}, poin2{}, poin3{}, poin4{};
  int Nyuryoku = 0, Nyuryoku_kind = 0, Nyuryoku_pai = 0, Nyuryoku_up_pai = 0, REACHPUSHED_COUNT = 0,
      Tm = 0, FUROED = 0, KAKANDA = 0, knp = 0, KNP = 0, kuk = 0, FOX = 0, FOX2 = 0, FOX3 = 0,
      cinopai = 0, ChieKind = 0, pHO = 0, Pkot = 0, pkunk = 0, pMYOY = 0, motoOY = 0, KYOKUN = 0,
      Gamekind = 0, Changeflag = 0, CharAct_TurnChar = 0, CLHOUJYU = 0, hm_REECHGEN = 0,
      HancyanOwari = 0, RYON = 0, ghomsg_RN = 0, down_pai = 0, paiupon = 0, PEN_NO = 0, hj = 0,
      oj = 0, PN5 = 0, count_haipai = 0, p_mycharno = 0, mykaze = 0, REACHSITA = 0, bgmon = 0;
  int houra_number = 1;  // the winner entry the result screens show
  int mycharno = 1;      // the human's character until the saved one is read
  int Lookmode = 0, ment_ponn = 0, boxy_moji_during_y = 0, reach_myprocess = 0;  // stay 0
};

}  // namespace mahjong
