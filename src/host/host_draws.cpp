// Draws from the live wall and the self-draw checks made on them.

#include "host/host_internal.h"
#include "rules/win_check.h"
#include "state/seat_decider.h"

namespace mahjong {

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

  const WinVerdict verdict =
      checkWin({MU_FF - 1, MU_Kind, true, host_detail::lastPlaceRuleApplies(*this, MU_FF)});
  for (int s = 0; s <= 3; ++s) navi[s] = 0;
  if (!verdict.valid()) {
    rn = 2;
    navi[MU_FF - 1] = verdict.reason;
    return 0;
  }
  if (verdict.mangan) rn = 100;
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
