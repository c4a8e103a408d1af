// Draws from the live wall and the self-draw checks made on them.

#include "host/host_internal.h"
#include "state/seat_decider.h"

namespace mahjong {

namespace host_detail {

// Runs the check-only evaluation of the win set up in Kcoro1/NV/KOY, with the last-place
// rule of the computer players: in the last hand of the match (not in the challenge series)
// a computer non-dealer does not take a win below mangan that leaves it last.
void checkWinWithLastPlace(GameController& g, int seat) {
  const int last = g.GAME_JOIN ? 4 : 3;
  if (g.Pcompu[seat - 1] == 1 && g.TONKYOKU == lastHandNumber(g) && seat != g.MYOY &&
      g.GAME_MODE != GameController::MODE_SASIUMASEN) {
    if (g.JUNIKETTEI(seat) == last) {
      for (int s = 1; s <= 4; ++s) g.kTOKUU[s] = g.TOKUU[s];
      g.RASKAKU = 1;
    } else {
      g.RASKAKU = 0;
    }
    const int savedRiichbou = g.RIICHBOU;
    g.rTENSUU_MANGAN = 0;
    g.mRHRH10();
    if (g.RASKAKU == 1) {
      g.RASKAKU = 0;
      if (g.rTENSUU_MANGAN == 0 && g.cyonbo_kind == 0 && g.JUNIKETTEI(seat) == last)
        g.cyonbo_kind = 1;
      g.Zeromemory_host(4);
      for (int s = 1; s <= 4; ++s) g.TOKUU[s] = g.kTOKUU[s];
      g.RIICHBOU = savedRiichbou;
    }
  } else {
    g.RASKAKU = 0;
    g.mRHRH10();
  }
}

}  // namespace host_detail

using host_detail::drawSlot;
using host_detail::lastHandNumber;
using host_detail::seatAfter;

int GameController::MOROUTINE(int n, int from) {
  Tumo = 1;
  mNOKORI -= 1;
  oppen += 1;

  auto& drawFF = n == 0 ? mghomsg->MO_FF : mgnkclmsg->MO_FF;
  drawFF = n == 1 ? from : seatAfter(*this, from);
  MU_FF = drawFF;
  const int slot = drawSlot(*this, MU_FF - 1);

  MU_Aka = infreym[oppen] >= 1 ? 1 : 0;
  if (n == 0) {
    mghomsg->MO_Aka = MU_Aka;
  } else {
    mgnkclmsg->MO_Aka = MU_Aka;
  }
  MQ_Aka[MU_FF][slot] = MU_Aka;

  mQUICK(MU_FF);
  // After a kan (or a call pass) the drawer's hand may have changed since its waits were
  // last computed: recompute them for every seat, so no seat wins on stale waits.
  if (n == 1 || n == 2) mNANIMACHI(MU_FF, 0);

  MU_Kind = M[oppen];
  if (n == 0) {
    mghomsg->MO_Kind = MU_Kind;
  } else {
    mgnkclmsg->MO_Kind = MU_Kind;
  }
  MQ_Kind[MU_FF][slot] = MU_Kind;

  const int r = MOHO(n);

  mgnkclmsg->NOKORI = mNOKORI;
  mghomsg->NOKORI = mNOKORI;

  for (int s = 1; s <= 4; ++s) {
    if (Pcompu[s - 1] >= 1 && s == MU_FF) {
      mcompu_MO_ON = 1;
      mcompu_MO_FF = s;
    }
  }
  return r;
}

int GameController::MOHO(int n) {
  bool waits = false;
  for (int w = 1; w <= 13; ++w) {
    if (RNN[MU_FF][w] > 0 && RNN[MU_FF][w] == MU_Kind) waits = true;
  }
  if (!waits) return 0;

  int& rn = n == 0 ? mghomsg->RN : mgnkclmsg->RN;
  auto& navi = n == 0 ? mghomsg->NAVI_CYONBO : mgnkclmsg->NAVI_CYONBO;
  rn = 1;
  if (n == 1) rnyn = 1;

  HCK = 0;
  cyonbo_kind = 0;
  preHCK = 1;
  Kcoro1 = MU_FF - 1;
  KOY = MU_FF == MYOY ? 1 : 0;
  NV = MU_Kind;
  mQUICK(MU_FF);

  host_detail::checkWinWithLastPlace(*this, MU_FF);

  if (cyonbo_kind > 0) {
    rn = 2;
    for (int s = 0; s <= 3; ++s) navi[s] = 0;
    navi[Kcoro1] = cyonbo_kind;
    return 0;
  }
  mngnijyou = 0;
  if (fan >= 1) MANGANIJYOU_CHECK();
  for (int s = 0; s <= 3; ++s) navi[s] = 0;
  if (mngnijyou >= 1) rn = 100;
  return 1;
}

void GameController::MOHOCHECK_ROUTINE() {
  const int savedEP = mghomsg->EP;
  mgnkmsg->FROM = mcompu_MO_FF - 1;
  mgnkmsg->Nk = CALL_WIN;
  MWHO(1);
  mghomsg->EP = savedEP;
}

void GameController::KNCHECK_ROUTINE() {
  const int savedLpno = mghomsg->lpno;
  const int savedEP = mghomsg->EP;
  const int savedPKind = mghomsg->PKind;
  deciderFor(MU_FF).decide(*this, T_KAN, MU_FF);
  mghomsg->lpno = savedLpno;
  mghomsg->PKind = savedPKind;
  mghomsg->EP = savedEP;
}

}  // namespace mahjong
