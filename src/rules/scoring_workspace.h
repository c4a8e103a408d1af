#pragma once

#include "state/field_types.h"

namespace mahjong {

// The workspace of the hand-analysis and scoring passes: the counts and sets of the hand under
// test, its waits, the yaku flags, han, fu and the verdict. The scoring passes write it; the
// host and the client set up a pass in it and read the verdict, the result screens read it.
struct ScoringWorkspace {
  Ints<38> Q{}, H{}, HOJYOQ{};
  Ints<15> RON{};
  Ints<6> oHed{}, kHed{};
  Ints<20> WW{}, WF{};
  Ints<10> MA{}, PI{}, SO{};
  Ints<10> MAK{}, PIK{}, SOK{};
  Ints<8> JIK{};
  Ints<5> TOKUWEP{}, FUWEP{};
  int fan = 0, fu = 0, yakuman = 0, DOR = 0, HED = 0, HIKUHED = 0, DAME = 0, Toku = 0, PHCK = 0,
      tann = 0, KOSU = 0, pinfu = 0, pinfuda = 0, rya = 0, sha = 0, pen = 0, kan = 0, iipe = 0,
      JCHAN = 0, honrou = 0, jcstep = 0, jcstep2 = 0, churen = 0, CHU = 0, honchi = 0, ma = 0,
      pi = 0, so = 0, ji = 0, KUTTA = 0, kuitn = 0, koku = 0, mychitoi = 0, nm = 0, mngncheck = 0,
      Friten_ho = 0, CYONBO = 0, HOUJYU = 0, KOY = 0, OMn = 0, minacyonbo = 0, NKkind = 0, fe = 0,
      HO = 0, rTENSUU_MANGAN = 0, ron = 0, nHed = 0, INKO4 = 0, HEDEJECT = 0, tenpaikun = 0, D = 0,
      iu = 0;
  int triple = 0, minko = 0;  // never written
  int myyaku = 0;             // han of the check pass, capped at 2
  int chi = 0;                // 6 when the win is read as seven pairs, else 0 (added by rules/)
  int Gosyugi = 0;            // red fives among the dora of the win
  Ints<80> kako{};            // per-yaku statistics counters of the settling pass
};

}  // namespace mahjong
