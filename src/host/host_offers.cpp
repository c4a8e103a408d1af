// The call offers on a discard: chi, pon, open kan and ron for every other seat.

#include "host/host_internal.h"
#include "rules/win_check.h"
#include "state/swap_rule.h"

namespace mahjong {

namespace {

// Whether a chi of `called` with `shape` leaves the hand counted in `q` a tile the swap rule
// lets go. With the fourth meld the input lets the barred tiles go, so that chi always does.
bool chiLeavesADiscard(const GameController& g, const Ints<38>& q, int called, int shape,
                       int melds) {
  if (melds + 1 >= GameController::FURO_MAX) return true;
  Ints<38> rest = q;
  // The run's lowest tile.
  const int low = shape == CHI_CALLED_HIGHEST  ? called - 2
                  : shape == CHI_CALLED_MIDDLE ? called - 1
                                               : called;
  for (int t = low; t <= low + 2; ++t) {
    if (t != called && t >= 1 && t <= 37) rest[t] -= 1;
  }
  const auto barred = swapBarredTiles(g, called, CALL_CHI, shape);
  for (int t = 1; t <= 37; ++t) {
    if (rest[t] > 0 && t != barred[0] && t != barred[1]) return true;
  }
  return false;
}

}  // namespace

void GameController::mPONCHIE(int mHO, int goro1) {
  for (auto& row : NKGOON) row.fill(0);
  if (mHO == 0) return;

  auto count = [this](int code) { return code >= 1 && code <= 37 ? Q[code] : 0; };

  for (int s = JIDOKUN == 1 ? 1 : 0; s <= hito - 1; ++s) {
    if (s == goro1 - 1) continue;

    for (int w = 1; w <= 13; ++w) {
      if (RNN[s + 1][w] > 0 && RNN[s + 1][w] == mHO) NKGOON[s][OFFER_RON] = 1;
    }

    if (mNOKORI >= 1 && mrichiko[s] == 0 && ponchie_ryukyoku == 0) {
      mQUICK(s + 1);
      int kans = 0;
      bool fourBySeat = false;
      for (int p = 1; p <= 4; ++p) {
        kans += mYNKIKN[p];
        fourBySeat = fourBySeat || mYNKIKN[p] == 4;
      }
      if (Q[mHO] == 3 && !fourBySeat && kans <= 3) NKGOON[s][OFFER_KAN] = 1;
      if (Q[mHO] >= 2) NKGOON[s][OFFER_PON] = 1;
      const bool nextSeat = s == goro1 || (goro1 == 4 && s == 0);
      if (GAME_JOIN && nextSeat && mHO <= 29) {
        const int h = mHO;
        const bool lo2 = count(h - 2) > 0, lo1 = count(h - 1) > 0;
        const bool hi1 = count(h + 1) > 0, hi2 = count(h + 2) > 0;
        if ((lo2 && lo1 && hi1) || (lo1 && hi1 && hi2)) {
          NKGOON[s][OFFER_CHI] = 4;
        } else if (lo2 && lo1) {
          NKGOON[s][OFFER_CHI] = 1;
        } else if (lo1 && hi1) {
          NKGOON[s][OFFER_CHI] = 2;
        } else if (hi1 && hi2) {
          NKGOON[s][OFFER_CHI] = 3;
        }
        // The human is never offered a chi after which every tile in his hand is barred.
        if (Pcompu[s] == 0 && NKGOON[s][OFFER_CHI] > 0) {
          int legal = 0;
          int only = 0;
          const bool possible[4] = {false, lo2 && lo1, lo1 && hi1, hi1 && hi2};
          for (int shape = CHI_CALLED_HIGHEST; shape <= CHI_CALLED_LOWEST; ++shape) {
            if (possible[shape] && chiLeavesADiscard(*this, Q, h, shape, mfurokazu[s])) {
              ++legal;
              only = shape;
            }
          }
          NKGOON[s][OFFER_CHI] = legal >= 2 ? CHI_SEVERAL : only;
        }
      }
    }

    if (NKGOON[s][OFFER_RON] > 0) {
      mghomsg->NAVI_CYONBO[s] = 0;
      for (int x = 0; x <= 3; ++x) cyonbokind[x] = 0;
      const WinVerdict verdict =
          checkWin({s, mHO, false, host_detail::lastPlaceRuleApplies(*this, s + 1)});
      if (Pcompu[s] != 1) {
        if (!verdict.valid()) {
          NKGOON[s][OFFER_RON] = 2;
        } else if (verdict.mangan) {
          NKGOON[s][OFFER_RON] = 100;
        }
      }
      if (!verdict.valid()) {
        if (Pcompu[s] == 1) {
          NKGOON[s][OFFER_RON] = 0;
          if (mrichiko[s] >= 1) {
            Friten_minogo[s] = 1;
          } else {
            Friten_mino[s] = 1;
          }
        } else {
          mghomsg->NAVI_CYONBO[s] = verdict.reason;
        }
      }
    }
  }
}

}  // namespace mahjong
