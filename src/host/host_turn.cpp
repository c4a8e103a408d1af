// The turn controller: one pass per answer of the client, at most one discard per pass.

#include "host/host_internal.h"
#include "state/seat_decider.h"

namespace mahjong {

using host_detail::drawSlot;

void GameController::MCONTROL() {
  if (!mcontrolAnswerGate()) return;
  if (mcontrolParkedAction()) return;
  mcontrolTurnRecord();

  // Decoding the discard; the first pass of a riichi discard.
  if (nkch == 5) {
    mghomsg->EP = mchomsg_EP - EP_ANNOUNCEMENT;
    mghomsg->xm = mchomsg_xm;
  }
  const int code = mghomsg->EP;
  if (!isDiscardEvent(code)) return;  // not a discard: nothing to process
  fe = discardEventSeat(code);
  const bool riichi = isRiichiDiscardEvent(code);
  const int xmSlot = mghomsg->xm;
  if (xmSlot < 1 || xmSlot > 14 || MQ_Kind[fe][xmSlot] == 0) return;

  if (riichi && nkch != 5) {
    mQUICK(fe);
    for (int t = 1; t <= 37; ++t) {
      if (Q[t] == 4) compuDMKN[fe - 1][t] = 1;
    }
    mghomsg->EP += EP_ANNOUNCEMENT;
    mchomsg_EP = mghomsg->EP;
    mchomsg_xm = xmSlot;
    nkch = 5;
    ClientReceive(MSG_TURN);
    return;
  }

  mcontrolTakeDiscard(riichi, xmSlot);
  mcontrolCallOffers();
  mcontrolRiichiStickAndDrawnTest(riichi);
  mcontrolNextDraw();
  mcontrolNotice();
}

// The answer gate: counts the incoming answer, parks an own-turn kan or a self-draw end, and
// lets the pass go on only when every human seat has answered. A drawn hand already decided
// is settled here. False: the pass stops.
bool GameController::mcontrolAnswerGate() {
  lphomsg = ghomsg;
  mghomsg->NOKORI = mNOKORI;
  const int incoming = lphomsg->EP;
  if (incoming == discardEvent(1, false) || incoming == discardEvent(1, true) ||
      incoming == EP_ACKNOWLEDGE || incoming == EP_CONCEALED_KAN || incoming == EP_ADDED_KAN ||
      incoming == EP_TSUMO_END) {
    const int who = lphomsg->lpno;
    if (who >= 0 && who <= 3) PLFF[who] += 1;
    if (incoming >= EP_CONCEALED_KAN) {
      GOhomsg_EP = incoming;
      GOhomsg_lpno = who;
      GOhomsg_PKind = lphomsg->PKind;
    }
  }
  for (int s = 0; s <= 3; ++s) {
    if (Pcompu[s] == 0 && PLFF[s] == 0) return false;
  }
  {
    const int end = mgoumsg->KYOKU_Kind[0];
    if (isDeclaredDraw(end) || end == END_NAGASHI_MANGAN) {
      mgoumsg->Situation_Kyoku = TONKYOKU;
      mgoumsg->Situation_Honba = HONBA;
      mgoumsg->Situation_Reachbou = RIICHBOU;
      ontimer_oumsg();
      return false;
    }
  }
  return true;
}

// A parked self-draw end or own-turn kan is carried out now. True when one was.
bool GameController::mcontrolParkedAction() {
  if (GOhomsg_EP == EP_TSUMO_END) {
    GOhomsg_EP = EP_NONE;
    ontimer_oumsg();
    for (int s = 0; s <= 3; ++s) PLFF[s] = 0;
    return true;
  }
  if (GOhomsg_EP == EP_ADDED_KAN || GOhomsg_EP == EP_CONCEALED_KAN) {
    mgnkmsg->Nk = GOhomsg_EP == EP_ADDED_KAN ? CALL_ADDED_KAN : CALL_CONCEALED_KAN;
    GOhomsg_EP = EP_NONE;
    mgnkmsg->FROM = GOhomsg_lpno;
    mgnkmsg->Kind = GOhomsg_PKind;
    MWHO(0);
    for (int s = 0; s <= 3; ++s) PLFF[s] = 0;
    return true;
  }
  for (int s = 0; s <= 3; ++s) PLFF[s] = 0;
  return false;
}

// The discard to process: a computer seat's own choice written into the turn record, or the
// record the client answered in.
void GameController::mcontrolTurnRecord() {
  if (mcompu_MO_ON == 1 && nkch != 5) {
    const int s = mcompu_MO_FF;
    mQUICK(MU_FF);
    COMPUTER_JYOUKYOU(s);
    THINK_kind = T_SUTEPAI;
    deciderFor(s).decide(*this, T_SUTEPAI, s);
    int t = RESULT_SUTEPAI_paikind;
    compureech = RESULT_SUTEPAI_reach;
    bool held = false;
    for (int slot = 1; slot <= 14; ++slot) {
      if (t != 0 && MQ_Kind[s][slot] == t) held = true;
    }
    if (!held) {
      t = 0;
      for (int slot = 13; slot >= 1 && t == 0; --slot) t = MQ_Kind[s][slot];
    }
    if (mrichiko[s - 1] > 0) {
      mghomsg->xm = drawSlot(*this, s - 1);
    } else {
      int xmSlot = 0;
      for (int slot = 14; slot >= 1; --slot) {
        if (MQ_Kind[s][slot] == t) {
          xmSlot = slot;
          break;
        }
      }
      if (xmSlot > 0 && MQ_Aka[s][xmSlot] == 1) {
        for (int slot = 1; slot <= 14; ++slot) {
          if (MQ_Kind[s][slot] == t && MQ_Aka[s][slot] == 0) {
            xmSlot = slot;
            break;
          }
        }
      }
      mghomsg->xm = xmSlot;
    }
    mghomsg->EP = discardEvent(s, compureech == 1);
  } else if (lphomsg->EP != EP_ACKNOWLEDGE) {
    mghomsg = lphomsg;
  }
}

// The discard leaves the hand: the river, the discard counters, the riichi state, the waits
// and the sorted hand.
void GameController::mcontrolTakeDiscard(bool riichi, int xmSlot) {
  nkch = 0;
  Friten_mino[fe - 1] = 0;
  rnyn = 0;
  Tumo = 0;
  mNPHO[fe] += 1;
  mghomsg->NPHO = mNPHO[fe];

  if (!riichi && mrichiko[fe - 1] == 1) mrichiko[fe - 1] = 2;
  if (riichi && mNPHO[fe] == 1) {
    bool anyMeld = false;
    for (int s = 0; s <= 3; ++s) anyMeld = anyMeld || mfurokazu[s] != 0;
    if (!anyMeld) doubree[fe] = 1;
  }

  HO = MQ_Kind[fe][xmSlot];
  Pkot = MQ_Aka[fe][xmSlot];
  if (riichi) mrichiko[fe - 1] = 1;
  MQ_Kind[fe][xmSlot] = 0;
  MQ_Aka[fe][xmSlot] = 0;

  mQUICK(fe);
  mNANIMACHI(fe, 0);
  mQUICK(fe);

  {
    int red[4] = {};
    for (int slot = 1; slot <= 14; ++slot) {
      if (MQ_Aka[fe][slot] == 1 && MQ_Kind[fe][slot] > 0) red[(MQ_Kind[fe][slot] + 5) / 10] += 1;
    }
    for (int slot = 1; slot <= 14; ++slot) {
      MQ_Kind[fe][slot] = 0;
      MQ_Aka[fe][slot] = 0;
    }
    int slot = 1;
    for (int t = 1; t <= 37; ++t) {
      for (int c = 0; c < Q[t] && slot <= 14; ++c) {
        MQ_Kind[fe][slot] = t;
        if ((t == 5 || t == 15 || t == 25) && red[(t + 5) / 10] > 0) {
          MQ_Aka[fe][slot] = 1;
          red[(t + 5) / 10] -= 1;
        }
        ++slot;
      }
    }
  }

  KOHO[fe][HO] = 1;
  SUTEWHERE[fe] += 1;
  if (SUTEWHERE[fe] <= 30) SUTEPAI_paikind[fe][SUTEWHERE[fe]] = HO;
  sutecount += 1;
  if (sutecount < static_cast<int>(PLAYER_SUTEPAI_paicount[fe - 1].size())) {
    PLAYER_SUTEPAI_paicount[fe - 1][sutecount] = HO;
  }
  if (riichi) comp_reach_last_sutecount = sutecount;
  if (mNPHO[fe] <= 25) ORIHO[fe - 1][mNPHO[fe]] = HO;
}

// The call offers on the discard and the computer seats' answers, each seat deciding for
// itself.
void GameController::mcontrolCallOffers() {
  canselji = 0;
  ponchie_ryukyoku = RYPERIOD(0);
  NOPAI[HO] -= 1;
  mPONCHIE(HO, fe);

  for (auto& row : PLAYER_action) row.fill(0);
  bool computerOffer = false;
  for (int n = 1; n <= 3; ++n) {
    bool any = false;
    if (NKGOON[n][OFFER_CHI] > 0) PLAYER_action[n][0] = 1, any = true;
    if (NKGOON[n][OFFER_PON] > 0) PLAYER_action[n][1] = 1, any = true;
    if (NKGOON[n][OFFER_RON] > 0) PLAYER_action[n][5] = 1, any = true;
    if (NKGOON[n][OFFER_KAN] > 0) PLAYER_action[n][3] = 1, any = true;
    for (int x = 0; x <= 3; ++x) NKGOON[n][x] = 0;
    if (!any) continue;
    computerOffer = true;
    callerView(n);
  }

  if (computerOffer) {
    callDiscardView();
    // Each seat with an offer decides for itself.
    Ints<4> answers{};
    for (int n = 1; n <= 3; ++n) {
      bool offered = false;
      for (int x : PLAYER_action[n]) offered = offered || x > 0;
      if (!offered) continue;
      deciderFor(n + 1).decide(*this, T_ACTION, n + 1);
      answers[n] = RESULT_PLAYER_action[n];
    }
    RESULT_PLAYER_action = answers;
    for (int n = 1; n <= 3; ++n) {
      // Only an offered call can be taken.
      const int answer = RESULT_PLAYER_action[n];
      if (answer == A_CHI && PLAYER_action[n][0] > 0) {
        NKGOON[n][OFFER_CHI] = RESULT_PLAYER_chikind[n];
      } else if (answer == A_PON && PLAYER_action[n][1] > 0) {
        NKGOON[n][OFFER_PON] = 1;
        NKGOON[0][OFFER_CHI] = 0;
      } else if (answer == A_RON && PLAYER_action[n][5] > 0) {
        NKGOON[n][OFFER_RON] = 1;
      }
    }
  }

  if (NKGOON[0][OFFER_RON] == 0) {
    bool computerRon = false;
    for (int n = 1; n <= 3; ++n) computerRon = computerRon || NKGOON[n][OFFER_RON] == 1;
    if (computerRon) {
      NKGOON[0][OFFER_CHI] = 0;
      NKGOON[0][OFFER_PON] = 0;
      NKGOON[0][OFFER_KAN] = 0;
    }
  }

  mNKGOON = NKGOON;
  NKpeek = 0;
  epron = 0;
  for (int s = 0; s <= 3; ++s) {
    for (int x = 0; x <= 3; ++x) {
      if (NKGOON[s][x] > 0) NKpeek = 1;
    }
    if (NKGOON[s][OFFER_RON] > 0) epron = 1;
  }
}

// The riichi stick goes on the table unless a ron is pending; else the drawn-hand test.
void GameController::mcontrolRiichiStickAndDrawnTest(bool riichi) {
  mghomsg->RIICHBOU = RIICHBOU;
  REECHGEN = 0;
  bool skipDrawnTest = false;
  if (riichi) {
    if (epron == 1) {
      REECHGEN = fe;
      skipDrawnTest = true;
    } else {
      TOKUU[fe] -= 1000;
      RIICHBOU += 1;
      mghomsg->RIICHBOU = RIICHBOU;
      mghomsg->RIICHIFF = fe;
    }
  }
  if (epron == 0 && !skipDrawnTest) {
    canselji = 0;
    mgoumsg->KYOKU_Kind[0] = RYPERIOD(1);
    const int end = mgoumsg->KYOKU_Kind[0];
    if (isDeclaredDraw(end)) KYOKUKOUSIN(0);
  }
}

// The next seat draws when nobody may call and the hand goes on.
void GameController::mcontrolNextDraw() {
  mgoumsg->Situation_Reachbou = RIICHBOU;
  mghomsg->MO_FF = 0;
  mcompu_MO_ON = 0;
  mghomsg->RYON = 0;
  MU_FF = 0;
  int r = 0;
  if (NKpeek == 0 && mgoumsg->KYOKU_Kind[0] == END_NONE) r = MOROUTINE(0, fe);
  bool computerWon = false;
  if (mcompu_MO_ON == 1) {
    if (r == 1) {
      MOHOCHECK_ROUTINE();
      computerWon = true;
    } else {
      KNCHECK_ROUTINE();
    }
  }
  if (!computerWon && epron == 0 && r == 0 && mgoumsg->KYOKU_Kind[0] > 0) mghomsg->RYON = 1;
}

// The discard notice to the client, with the human's offers, and the computer seats' answers.
void GameController::mcontrolNotice() {
  for (int slot = 1; slot <= 14; ++slot) {
    mghomsg->TE_Kind[slot] = MQ_Kind[fe][slot];
    mghomsg->TE_Aka[slot] = MQ_Aka[fe][slot];
  }
  mghomsg->HO = HO;
  mghomsg->Aka = Pkot;
  for (auto& row : mghomsg->NKGOON) row.fill(0);

  auto computerAnswers = [this](bool onlyWithOffer) {
    for (int p = 0; p <= 3; ++p) {
      if (Pcompu[p] < 1 || p == fe - 1) continue;
      int answer = CALL_PASS;
      int shape = 0;
      if (mNKGOON[p][OFFER_RON] > 0) {
        answer = CALL_WIN;
      } else if (mNKGOON[p][OFFER_PON] > 0) {
        answer = CALL_PON;
      } else if (mNKGOON[p][OFFER_CHI] > 0) {
        answer = CALL_CHI;
        shape = onlyWithOffer ? NKGOON[p][OFFER_CHI] : RESULT_PLAYER_chikind[p];
      }
      if (onlyWithOffer && answer == CALL_PASS) continue;
      if (answer == CALL_PON || answer == CALL_CHI) {
        mcompu_MO_FF = p + 1;
        MU_FF = p + 1;
      }
      mgnkmsg->FROM = p;
      mgnkmsg->Nk = answer;
      mgnkmsg->ChieKind = shape;
      FNKIND(p, answer, shape);
    }
  };

  if (fe == 1) {
    mghomsg->NK = NKpeek > 0 ? 1 : 0;
    if (NKpeek > 0) computerAnswers(false);
    ClientReceive(MSG_TURN);
  } else {
    for (int x = 0; x <= 3; ++x) {
      if (mNKGOON[0][x] > 0) mghomsg->NKGOON[0][x] = mNKGOON[0][x];
    }
    mghomsg->NK = NKpeek > 0 ? 1 : 0;
    if (NKpeek > 0) computerAnswers(true);
    speedkun_routine();
    ontimer_network();
  }
}

}  // namespace mahjong
