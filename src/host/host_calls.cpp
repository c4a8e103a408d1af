// Call resolution: gathering the answers to a call offer, choosing the one that takes
// effect, and applying it (meld, kan with its replacement draw, win, or the next draw).

#include "host/host_internal.h"
#include "rules/win_check.h"

namespace mahjong {

int GameController::MWHO(int moho) {
  lpnkmsg = mgnkmsg;
  const int code = lpnkmsg->Nk;
  const int from = lpnkmsg->FROM;
  if (moho == 0 && code != CALL_KAN_READY) Zeromemory_host(3);
  mgnkclmsg->RIICHBOU = RIICHBOU;
  mgnkclmsg->RIICHIFF = 0;

  if (code == CALL_KAN_READY) {
    mwhoKanReady(from);
    return 0;
  }
  const bool selfDraw = code == CALL_WIN && Tumo != 0;
  if (code == CALL_WIN) mwhoCheckWinAnswer(from, selfDraw);
  if (!mwhoAllAnswered(code, from, selfDraw)) return 0;
  mwhoChooseCall();
  if (NKkind == CALL_NONE && mwhoNobodyCalls()) return 0;
  if (NKkind != CALL_WIN) {
    mwhoApplyCall();
  } else {
    mwhoWin();
  }
  return 0;
}

// Every human seat has seen a kan's call result: the replacement draw goes ahead, and a
// computer seat that drew a winning tile with it is asked whether it wins.
void GameController::mwhoKanReady(int from) {
  for (int s = 0; s <= 3; ++s) PLFF[s] = 0;
  if (from >= 0 && from <= 3) NPFF[from] = 1;
  for (int s = 0; s <= 3; ++s) {
    if (Pcompu[s] == 0 && NPFF[s] == 0) return;
  }
  for (int s = 0; s <= 3; ++s) NPFF[s] = 0;
  mgnkclmsg = mpnkclmsg;
  mgnkclmsg->Nk = CALL_KAN_GO;
  ontimer_kanoutou();
  if (mcompu_MO_ON == 1 && glmoho_check > 0) {
    MOHOCHECK_ROUTINE();
    glmoho_check = 0;
  }
}

// A win answer is checked before the answers are gathered; the winner entry's payment lines
// start from the points as they stand.
void GameController::mwhoCheckWinAnswer(int from, bool selfDraw) {
  wmojhain = 0;
  cyonbokind[from] = checkWin({from, selfDraw ? MU_Kind : HO, selfDraw}).reason;
  const int entry = nhoura >= 0 && nhoura <= 2 ? nhoura : 0;
  for (int s = 1; s <= 4; ++s) {
    mgoumsg->KYOKU_Syuusi_Mototen[entry][s] = TOKUU[s];
    mgoumsg->KYOKU_Syuusi_Tensu[entry][s] = TOKUU[s];
    mgoumsg->KYOKU_Syuusi_Houraten[entry][s] = 0;
    mgoumsg->KYOKU_Syuusi_Kensyou[entry][s] = 0;
  }
}

// Records the answer. False while an offer waits for the answer of a human seat, and for an
// answer when no offer is pending and it is no own-turn declaration: it has nothing to answer
// and changes nothing (applying the last resolved call again would corrupt the hands).
bool GameController::mwhoAllAnswered(int code, int from, bool selfDraw) {
  const bool ownTurnKan = code == CALL_CONCEALED_KAN || code == CALL_ADDED_KAN;
  if (!selfDraw && NKpeek < 1 && !ownTurnKan) return false;
  if (code > CALL_NONE) FNKIND(from, code, lpnkmsg->ChieKind);
  if (!selfDraw && !ownTurnKan) {
    if (from >= 0 && from <= 3) MWFF[from] = 1;
    for (int s = 0; s <= 3; ++s) {
      if (Pcompu[s] == 0 && MWFF[s] == 0) return false;
    }
    NKpeek = 0;
  }
  nkch = 0;
  lpnkmsg->Nk = CALL_NONE;
  return true;
}

// The call that takes effect becomes NKkind, its caller mFFKind; the stick of a riichi
// discard that is not won on goes on the table, and the answers are cleared.
void GameController::mwhoChooseCall() {
  int caller = 0;
  const int kind = mwhoPriority(caller);
  if (kind != CALL_WIN && REECHGEN > 0) {
    TOKUU[REECHGEN] -= 1000;
    REECHGEN = 0;
    RIICHBOU += 1;
    mgnkclmsg->RIICHBOU = RIICHBOU;
    mgnkclmsg->RIICHIFF = fe;
  }
  mFFKind = caller;
  NKkind = kind;
  for (auto& row : nknk) {
    for (int x = 1; x <= 8; ++x) row[x] = 0;
  }
  if ((NKkind == CALL_CHI || NKkind == CALL_PON) && Pcompu[mFFKind] > 0) mcompu_MO_ON = 1;
  if (NKkind == CALL_CHI) {
    HOST_ChieKind =
        mNKGOON[mFFKind][OFFER_CHI] < CHI_SEVERAL ? mNKGOON[mFFKind][OFFER_CHI] : NKop_ChieKind;
  }
}

// The answer with priority, by the first seat index that gave it: a concealed kan, an added
// kan, the wins (every claim is counted in FUKURON and kept in RONROM; the last claimer is the
// caller), an open kan, a pon, a chi. Returns the call and leaves its seat index in `caller`.
int GameController::mwhoPriority(int& caller) {
  int kind = CALL_NONE;
  for (int s = 0; s <= 3 && kind == CALL_NONE; ++s) {
    if (nknk[s][CALL_CONCEALED_KAN] == 1) kind = CALL_CONCEALED_KAN, caller = s;
  }
  const bool concealed = kind == CALL_CONCEALED_KAN;
  bool added = false;
  for (int s = 0; s <= 3 && !added; ++s) {
    if (nknk[s][CALL_ADDED_KAN] == 1) kind = CALL_ADDED_KAN, caller = s, added = true;
  }
  if (concealed || added) return kind;
  FUKURON = 0;
  for (int s = 0; s <= 3; ++s) {
    RONROM[s] = 0;
    if (nknk[s][CALL_WIN] > 0) {
      FUKURON += 1;
      RONROM[s] = nknk[s][CALL_WIN];
      kind = CALL_WIN;
      caller = s;
    }
  }
  if (kind == CALL_WIN) return kind;
  for (int call : {CALL_OPEN_KAN, CALL_PON, CALL_CHI}) {
    for (int s = 0; s <= 3 && kind == CALL_NONE; ++s) {
      if (nknk[s][call] == 1) kind = call, caller = s;
    }
  }
  return kind;
}

// Nobody calls: the discard may end the hand as a drawn hand (true: the result goes out);
// else the next seat draws, and a computer seat decides on its draw at once (a kan, or a win
// that is settled now).
bool GameController::mwhoNobodyCalls() {
  cykn = 0;
  rnyn = 0;
  canselji = 1;
  mgnkclmsg->Furo_Kind = CALL_NONE;
  mgoumsg->KYOKU_Kind[0] = RYPERIOD(1);
  if (mgoumsg->KYOKU_Kind[0] > 0) {
    mgoumsg->EP = EP_NONE;
    mgoumsg->Aka = 0;
    mgoumsg->xm = 0;
    mgoumsg->NPHO = 0;
    mgoumsg->NOKORI = mNOKORI;
    mgoumsg->RIICHBOU = RIICHBOU;
    mgoumsg->Situation_Kyoku = TONKYOKU;
    mgoumsg->Situation_Honba = HONBA;
    mgoumsg->Situation_Reachbou = RIICHBOU;
    ontimer_oumsg();
    return true;
  }
  MU_FF = 0;
  mcompu_MO_ON = 0;
  if (mNOKORI > 0) {
    const int r = MOROUTINE(2, fe);
    if (mcompu_MO_ON == 1) {
      if (r < 1) {
        KNCHECK_ROUTINE();
      } else {
        MOHOCHECK_ROUTINE();
        NKkind = CALL_NONE;
      }
    }
  }
  return false;
}

// A meld or kan call, or none: the call is applied (a kan with its replacement draw) and the
// call result goes out.
void GameController::mwhoApplyCall() {
  if (NKkind == CALL_NONE) {
    cykn = 0;
    rnyn = 0;
  } else if (NKkind >= CALL_CHI && NKkind <= CALL_ADDED_KAN) {
    for (auto& state : mrichiko) {
      if (state == 1) state = 2;
    }
    INFRECHECK(NKkind);
    mPOINT_E(NKkind);
    cykn = 0;
    rnyn = 0;
    if (NKkind >= CALL_CONCEALED_KAN) {
      NKpeek = 0;
      mYNKIKN[mFFKind + 1] += 1;
      glmoho_check = 0;
      MU_FF = 0;
      mcompu_MO_ON = 0;
      if (mNOKORI > 0) glmoho_check = MOROUTINE(1, mFFKind + 1);
    }
  }
  mgnkclmsg->oppen = oppen;
  mpnkclmsg = mgnkclmsg;
  ontimer_mwho();
}

// A win: on the discard each claim is settled (HOURAPERIOD), a self-draw here; then the hand
// result goes out, or the turn controller hands the self-draw end to the client.
void GameController::mwhoWin() {
  for (int s = 1; s <= 4; ++s) wherecyonbo[s] = 0;
  minacyonbo = 0;
  mgoumsg->KYOKU_Kind[0] = END_WIN;
  const bool onDiscard = Tumo == 0;
  if (onDiscard) {
    HOURAPERIOD();
  } else {
    Kcoro1 = mFFKind;
    FUKURON = 1;
    nhoura = 0;
    Tumo = 1;
    NV = MU_Kind;
    TEHAIJYOUKYOU();
    if (cyonbo_kind >= 1) minacyonbo = 1;
    KYOKUKOUSIN(1);
  }
  mgoumsg->KYOKU_Kind[0] = minacyonbo == 1 ? END_INVALID_WIN : END_WIN;
  mgoumsg->Situation_Kyoku = TONKYOKU;
  mgoumsg->Situation_Honba = HONBA;
  mgoumsg->Situation_Reachbou = RIICHBOU;
  if (onDiscard) {
    ontimer_oumsg();
  } else {
    ghomsg->EP = EP_TSUMO_END;
    ghomsg->lpno = Kcoro1;
    MCONTROL();
  }
}

void GameController::FNKIND(int coro1, int coro5, int chiekind) {
  if (coro1 < 0 || coro1 > 3) return;
  if (coro5 == CALL_CHI) {
    NKop_ChieKind = chiekind;
    nknk[coro1][CALL_CHI] = 1;
  } else if (coro5 == CALL_WIN) {
    WHICHFROM(coro1, CALL_WIN);
  } else if (coro5 == CALL_PASS) {
    if (mNKGOON[coro1][OFFER_RON] > 0) {
      if (mrichiko[coro1] > 0) {
        Friten_minogo[coro1] = 1;
      } else {
        Friten_mino[coro1] = 1;
      }
    }
    nknk[coro1][CALL_PASS] = 1;
  } else if (coro5 >= CALL_PON && coro5 <= CALL_KAN_READY) {
    nknk[coro1][coro5] = 1;
  }
}

void GameController::WHICHFROM(int coro1, int coro5) {
  if (coro1 < 0 || coro1 > 3 || coro5 < 0 || coro5 > CALL_KAN_READY) return;
  nknk[coro1][coro5] = 1;
  // A claim with no discarder (a win on the dealt hand) keeps priority 1.
  if (fe < 1 || fe > 4 || coro1 == fe - 1) return;
  // 3 the seat after the discarder, 2 the one after that, 1 the seat before it.
  const int ahead = mod(coro1 + 1 - fe, 4);
  nknk[coro1][coro5] = ahead == 1 ? 3 : (ahead == 2 ? 2 : 1);
}

}  // namespace mahjong
