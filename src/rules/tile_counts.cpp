// Tile counts, the all-melds test, the meld recorders and the closed-kan fu.

#include "rules/rules_internal.h"

namespace mahjong {

using namespace rules_detail;

namespace {

// The per-suit record arrays and set count of suit s (0 characters, 1 circles, 2 bamboo).
Ints<10>& tripletRecord(GameController& g, int s) {
  return s == 0 ? g.MAK : s == 1 ? g.PIK : g.SOK;
}
Ints<10>& runRecord(GameController& g, int s) {
  return s == 0 ? g.MA : s == 1 ? g.PI : g.SO;
}
int& setCount(GameController& g, int s) {
  return s == 0 ? g.ma : s == 1 ? g.pi : g.so;
}

// Fu of a triplet of a suited tile t; `winning` when the winning tile completes it.
int tripletFu(const GameController& g, int t, bool winning) {
  const int simple = isTerminal(t) ? 2 : 1;  // terminals count double
  if (!winning) return 4 * simple;
  if (g.Tumo == 0) return 2 * simple;
  if (g.Tumo == 1) return 4 * simple;
  return 0;
}

void emptySuit(GameController& g, int part) {
  const int base = meld_split::kPartBase[part];
  for (int d = 0; d < meld_split::kPartKinds[part]; ++d) g.Q[base + d] = 0;
}

// Takes every triplet (or only the lowest, `onlyLowest`) of suit s out of Q and records it.
void takeTriplets(GameController& g, int s, bool onlyLowest) {
  const int base = 10 * s;
  for (g.D = base + 1; g.D <= base + 9; ++g.D) {
    if (g.Q[g.D] < 3) continue;
    g.Q[g.D] -= 3;
    recordSuitTriplet(g, g.D, g.D == g.NV);
    if (onlyLowest) return;
  }
}

// Takes every run of suit s out of Q (up to four at each start tile) and records it.
void takeRuns(GameController& g, int s) {
  const int base = 10 * s;
  for (g.D = base + 1; g.D <= base + 7; ++g.D) {
    for (g.iu = 1; g.iu <= 4; ++g.iu) {
      if (g.iu == 3) g.iipe += 1;  // two identical runs were taken at this start
      if (g.Q[g.D] < 1 || g.Q[g.D + 1] < 1 || g.Q[g.D + 2] < 1) break;
      --g.Q[g.D];
      --g.Q[g.D + 1];
      --g.Q[g.D + 2];
      recordSuitRun(g, g.D, g.NV >= g.D && g.NV <= g.D + 2);
      if (g.iu == 4) g.iipe += 1;  // four identical runs are two pairs of them
    }
  }
}

}  // namespace

namespace rules_detail {

void recordSuitTriplet(GameController& g, int t, bool winning) {
  const int s = t / 10;
  tripletRecord(g, s)[t % 10] += 1;
  setCount(g, s) += 1;
  g.KOSU += 1;
  g.fu += tripletFu(g, t, winning);
  if (winning) g.sha = 1;
}

void recordSuitRun(GameController& g, int start, bool winning) {
  const int s = start / 10;
  runRecord(g, s)[start % 10] += 1;
  setCount(g, s) += 1;
  g.pinfu += 1;
  if (!winning) return;
  const int digit = start % 10;
  if ((digit == 1 && g.NV == start + 2) || (digit == 7 && g.NV == start)) {
    g.pen = 1;
  } else if (g.NV == start || g.NV == start + 2) {
    g.rya = 1;
  } else if (g.NV == start + 1) {
    g.kan = 1;
  }
}

}  // namespace rules_detail

void GameController::mQUICK(int fe) {
  for (int code = 1; code <= 37; ++code) Q[code] = 0;
  if (fe < 1 || fe > 4) return;
  for (int slot = 1; slot <= 14; ++slot) {
    const int code = MQ_Kind[fe][slot];
    if (code >= 1 && code <= 37) Q[code] += 1;
  }
}

int GameController::TENP_ROUTINE(int /*comp*/) {
  // Parts in order; a part that splits is taken out of Q, the first that does not ends the test.
  for (int part = 0; part < meld_split::kParts; ++part) {
    if (!meld_split::splits(part, meld_split::partKey(Q.data(), part))) return 0;
    emptySuit(*this, part);
  }
  if (HEDEJECT == 1) {
    nHed += 1;
    if (nHed <= 4) oHed[nHed] = i;
  }
  return 1;
}

void GameController::M_KOTU() {
  takeTriplets(*this, 0, false);
}
void GameController::P_KOTU() {
  takeTriplets(*this, 1, false);
}
void GameController::S_KOTU() {
  takeTriplets(*this, 2, false);
}
void GameController::M_SYUNTU() {
  takeRuns(*this, 0);
}
void GameController::P_SYUNTU() {
  takeRuns(*this, 1);
}
void GameController::S_SYUNTU() {
  takeRuns(*this, 2);
}
void GameController::M_KOTU1() {
  takeTriplets(*this, 0, true);
}
void GameController::P_KOTU1() {
  takeTriplets(*this, 1, true);
}
void GameController::S_KOTU1() {
  takeTriplets(*this, 2, true);
}

void GameController::mmunfu(int D) {
  fu += isTerminal(D) ? 32 : 16;
}

int GameController::ZENYOMI(int fromun) {
  // Each suit must split; in mode 2 the first split of each suit is recorded (by the same
  // recorders the win reading uses) once every part is known to split.
  SetReading reading{};
  reading.pair = HED;
  reading.winSet = 3;  // every set that holds the winning tile
  for (int s = 0; s < 3; ++s) {
    Ints<10> digits{};
    for (int d = 1; d <= 9; ++d) digits[d] = Q[10 * s + d];
    meld_split::SuitSplit split;
    if (meld_split::listSuitSplits(digits, &split, 1) == 0) return 0;
    for (int d = 1; d <= 9; ++d) {
      reading.triplets[s][d] = split.triplet[d];
      reading.runs[s][d] = split.runs[d];
    }
  }
  if (!meld_split::splits(3, meld_split::partKey(Q.data(), 3))) return 0;

  auto recordPair = [this] {
    if (HEDEJECT >= 1) {
      nHed += 1;
      if (nHed <= 4) oHed[nHed] = i;
    }
  };
  switch (fromun) {
    case 0:
      if (ron <= 14) {
        INKO4 = 1;
        RON[ron] = j;
        recordPair();
        tenpaikun = 1;
        ron += 1;
      }
      return 0;
    case 1:
      recordPair();
      return 1;
    case 2:
      if (HCK == 1) mURADORAMAN();
      countReading(reading);
      return 0;
    default:
      return 0;
  }
}

}  // namespace mahjong
