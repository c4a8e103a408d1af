// The two entries of the scoring passes: the check of a win and its settlement. Each sets the
// fields that describe the win and choose the pass, runs the win reading and reads its verdict.

#include "rules/win_check.h"

#include "rules/rules_internal.h"
#include "state/messages.h"

namespace mahjong {

namespace {

// The win under evaluation, as the passes read it: the winner, the winning tile, how it came,
// whether the winner is the dealer, and the winner's concealed tiles counted in Q.
void describeWin(GameController& g, const WinQuery& win) {
  g.Kcoro1 = win.seat;
  g.mQUICK(win.seat + 1);
  g.NV = win.tile;
  g.Tumo = win.selfDraw ? 1 : 0;
  g.KOY = g.MYOY == win.seat + 1 ? 1 : 0;
}

// The verdict the pass left; `mangan` tells whether a valid win is worth mangan or more.
WinVerdict verdictOf(const GameController& g, bool mangan) {
  WinVerdict verdict;
  verdict.reason = g.cyonbo_kind;
  verdict.han = g.fan;
  verdict.mangan = verdict.valid() && mangan;
  return verdict;
}

// The check of a win under the last-place rule. A seat in last place has its win settled as a
// trial (the reading pays it), and a win below mangan after which the seat is still last is
// refused. The trial's payments, the riichi sticks and the hand-result record are then put
// back as they were.
void checkAgainstLastPlace(GameController& g, int seat) {
  const int last = g.GAME_JOIN ? 4 : 3;
  g.RASKAKU = 0;
  if (g.JUNIKETTEI(seat) != last) {
    g.mRHRH10();
    return;
  }
  for (int s = 1; s <= 4; ++s) g.kTOKUU[s] = g.TOKUU[s];
  const int sticks = g.RIICHBOU;
  g.RASKAKU = 1;
  g.rTENSUU_MANGAN = 0;
  g.mRHRH10();
  g.RASKAKU = 0;
  if (g.rTENSUU_MANGAN == 0 && g.cyonbo_kind == kValidWin && g.JUNIKETTEI(seat) == last) {
    g.cyonbo_kind = kNoYaku;
  }
  g.mgoumsg->clearForHost();
  for (int s = 1; s <= 4; ++s) g.TOKUU[s] = g.kTOKUU[s];
  g.RIICHBOU = sticks;
}

}  // namespace

WinVerdict GameController::checkWin(const WinQuery& win) {
  describeWin(*this, win);
  HCK = 0;
  preHCK = 1;
  cyonbo_kind = kValidWin;
  if (win.lastPlaceRule) {
    checkAgainstLastPlace(*this, win.seat + 1);
  } else {
    RASKAKU = 0;
    mRHRH10();
  }
  // Below 4 han only a yakuman is a limit hand: the point tables need no look.
  mngnijyou = 0;
  if (cyonbo_kind == kValidWin && fan >= 1 && (fan >= 4 || yakuman >= 1)) MANGANIJYOU_CHECK();
  return verdictOf(*this, mngnijyou >= 1);
}

WinVerdict GameController::settleWin(const WinQuery& win) {
  describeWin(*this, win);
  HCK = 1;
  preHCK = 0;
  RASKAKU = 0;
  npng = 0;
  cyonbo_kind = kValidWin;
  if (mrichiko[Kcoro1] > 0) {
    // The settling pass may read the hand more than once, and each reading reveals the ura
    // indicators of a riichi winner again. They are seen once per win: count them once.
    const auto unseenBefore = NOPAI;
    mRHRH10();
    NOPAI = unseenBefore;
    const int last = mkunk >= 1 && mkunk <= 4 ? mkunk : 0;
    for (int k = 0; k <= last; ++k) {
      const int ura = M[(GAME_JOIN ? 128 : 100) + 2 * k];
      if (ura >= 1 && ura <= 37) NOPAI[ura] -= 1;
    }
  } else {
    mRHRH10();
  }
  // The limit class the win was paid at.
  const bool limit = mgoumsg != nullptr && nhoura >= 0 && nhoura <= 3 &&
                     mgoumsg->KYOKU_Mangan[nhoura] > TENSUU_NORMAL;
  const WinVerdict verdict = verdictOf(*this, limit);
  CYONBO = 0;
  return verdict;
}

}  // namespace mahjong
