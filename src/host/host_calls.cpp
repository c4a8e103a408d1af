// Call resolution: gathering the answers to a call offer, choosing the one that takes
// effect, and applying it (meld, kan with its replacement draw, win, or the next draw).

#include "host/host_internal.h"
#include "rules/win_check.h"

namespace mahjong {

int GameController::MWHO(int moho) {
  lpnkmsg = mgnkmsg;
  const int code = lpnkmsg->Nk;
  const int from = lpnkmsg->FROM;

  // 1. Entry.
  if (moho == 0 && code != CALL_KAN_READY) Zeromemory_host(3);
  mgnkclmsg->RIICHBOU = RIICHBOU;
  mgnkclmsg->RIICHIFF = 0;

  // 2. Ready after a kan has been shown.
  if (code == CALL_KAN_READY) {
    for (int s = 0; s <= 3; ++s) PLFF[s] = 0;
    if (from >= 0 && from <= 3) NPFF[from] = 1;
    for (int s = 0; s <= 3; ++s) {
      if (Pcompu[s] == 0 && NPFF[s] == 0) return 0;
    }
    for (int s = 0; s <= 3; ++s) NPFF[s] = 0;
    mgnkclmsg = mpnkclmsg;
    mgnkclmsg->Nk = CALL_KAN_GO;
    ontimer_kanoutou();
    if (mcompu_MO_ON == 1 && glmoho_check > 0) {
      MOHOCHECK_ROUTINE();
      glmoho_check = 0;
    }
    return 0;
  }

  // 3. A win answer: check it before the answers are gathered.
  const bool selfDraw = code == CALL_WIN && Tumo != 0;
  if (code == CALL_WIN) {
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

  // 4. Gathering and priority, only for a pending offer or an own-turn declaration. An
  // answer that comes when no offer is pending has nothing to answer: it changes nothing
  // (applying the last resolved call again would corrupt the hands).
  if (!selfDraw && NKpeek < 1 && code != CALL_CONCEALED_KAN && code != CALL_ADDED_KAN) return 0;
  {
    if (code > CALL_NONE) FNKIND(from, code, lpnkmsg->ChieKind);
    if (!selfDraw && code != CALL_CONCEALED_KAN && code != CALL_ADDED_KAN) {
      if (from >= 0 && from <= 3) MWFF[from] = 1;
      for (int s = 0; s <= 3; ++s) {
        if (Pcompu[s] == 0 && MWFF[s] == 0) return 0;
      }
      NKpeek = 0;
    }
    nkch = 0;
    lpnkmsg->Nk = CALL_NONE;

    // 6. Priority.
    int kind = CALL_NONE;
    int caller = 0;
    for (int s = 0; s <= 3 && kind == CALL_NONE; ++s) {
      if (nknk[s][CALL_CONCEALED_KAN] == 1) kind = CALL_CONCEALED_KAN, caller = s;
    }
    const bool concealed = kind == CALL_CONCEALED_KAN;
    bool added = false;
    for (int s = 0; s <= 3 && !added; ++s) {
      if (nknk[s][CALL_ADDED_KAN] == 1) kind = CALL_ADDED_KAN, caller = s, added = true;
    }
    if (!concealed && !added) {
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
      if (kind != CALL_WIN) {
        for (int s = 0; s <= 3 && kind == CALL_NONE; ++s) {
          if (nknk[s][CALL_OPEN_KAN] == 1) kind = CALL_OPEN_KAN, caller = s;
        }
        for (int s = 0; s <= 3 && kind == CALL_NONE; ++s) {
          if (nknk[s][CALL_PON] == 1) kind = CALL_PON, caller = s;
        }
        for (int s = 0; s <= 3 && kind == CALL_NONE; ++s) {
          if (nknk[s][CALL_CHI] == 1) kind = CALL_CHI, caller = s;
        }
      }
    }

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
    if ((NKkind == 1 || NKkind == 2) && Pcompu[mFFKind] > 0) mcompu_MO_ON = 1;
    if (NKkind == 1) {
      HOST_ChieKind =
          mNKGOON[mFFKind][OFFER_CHI] < CHI_SEVERAL ? mNKGOON[mFFKind][OFFER_CHI] : NKop_ChieKind;
    }

    // 7. Nobody calls.
    if (NKkind == 0) {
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
        return 0;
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
            NKkind = 0;
          }
        }
      }
    }
  }

  // 8. Applying.
  if (NKkind != 6) {
    if (NKkind == 0) {
      cykn = 0;
      rnyn = 0;
    } else if (NKkind >= 1 && NKkind <= 5) {
      for (auto& state : mrichiko) {
        if (state == 1) state = 2;
      }
      INFRECHECK(NKkind);
      mPOINT_E(NKkind);
      cykn = 0;
      rnyn = 0;
      if (NKkind >= 3) {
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
    return 0;
  }

  // 9. A win.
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
  mgoumsg->KYOKU_Kind[0] = minacyonbo == 1 ? 10 : 1;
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
  return 0;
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
  const int ahead = host_detail::wrap(coro1 + 1 - fe, 4);
  nknk[coro1][coro5] = ahead == 1 ? 3 : (ahead == 2 ? 2 : 1);
}

}  // namespace mahjong
