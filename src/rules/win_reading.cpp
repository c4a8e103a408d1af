// Reading a winning hand: the candidate pairs, seven pairs and thirteen orphans, and for a
// standard hand every way of splitting it into sets, each scored, the best one kept.

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "rules/rules_internal.h"
#include "rules/scoring_codes.h"
#include "state/table_model.h"

namespace mahjong {

using namespace rules_detail;

namespace {

// What counting one reading leaves in the controller (countReading up to the end of the run;
// the counts and the whole hand it reads are the same for every reading). Kept for the best
// reading of a comparison, so that the best is not counted a second time.
auto countedState(GameController& g) {
  return std::tie(g.iipe, g.pinfu, g.fan, g.CHU, g.pinfuda, g.rya, g.sha, g.pen, g.kan, g.ma, g.pi,
                  g.so, g.ji, g.yakuman, g.DOR, g.KOSU, g.fu, g.HED, g.tann, g.KUTTA, g.v, g.CYONBO,
                  g.Friten_ho, g.kuitn, g.honrou, g.JCHAN, g.DAME, g.cyonbo_kind, g.j, g.churen,
                  g.WW, g.WF, g.MA, g.PI, g.SO, g.MAK, g.PIK, g.SOK, g.JIK);
}
template <class... T>
std::tuple<T...> valuesOf(const std::tuple<T&...>&);
using CountedReading = decltype(valuesOf(countedState(std::declval<GameController&>())));

// How a counted reading ranks among the readings of one hand: the reading that pays most; on
// equal pay a real yakuman before a counted one (13 han or more pay as much), then more han,
// then more fu. Lower than any reading before the first is counted.
struct ReadingRank {
  int value = -1, yakuman = -1, fan = -1, fu = -1;

  static ReadingRank of(GameController& g) { return {g.winValue(), g.yakuman, g.fan, g.fu}; }
  bool operator>(const ReadingRank& o) const {
    return std::tie(value, yakuman, fan, fu) > std::tie(o.value, o.yakuman, o.fan, o.fu);
  }
};

}  // namespace

void GameController::mRHRH10() {
  if (Tumo == 0 && isTile(NV)) Q[NV] += 1;
  for (int x = 1; x <= 4; ++x) oHed[x] = 0;
  INKO4 = 0;
  nHed = 0;
  Q[10] = Q[20] = Q[30] = 0;
  H = Q;
  ron = 1;
  HEDEJECT = 1;
  forEachCompletingPair(Q, [&](int pair) {
    nHed += 1;
    if (nHed <= 4) oHed[nHed] = pair;
  });
  i = 38;  // where the pair loop leaves it
  HEDEJECT = 0;
  for (int x = 1; x <= 4; ++x) kHed[x] = oHed[x];
  Q = H;

  // A hand with a standard reading is neither seven pairs nor thirteen orphans: its honours
  // split into triplets once the pair is out, and thirteen orphans hold six honours or more
  // once each.
  mychitoi = 0;
  koku = 0;
  if (nHed == 0) {
    const SpecialShapeCounts shape = specialShapeCounts(Q);
    mychitoi = shape.pairs == 7 ? 1 : 0;
    if (mychitoi == 0 && shape.orphansOnce == 12 && shape.orphansTwice == 1) {
      koku = NV == shape.pairedOrphan ? 16 : 15;
    }
  }

  if (koku == 15 || koku == 16) {
    chi = 0;
    mYAKU2(HCK, 0);
  } else {
    koku = 0;
    if (mychitoi == 1) {
      chi = 6;
      mYAKU2(HCK, 6);
    } else {
      mYAKU1(HCK);
    }
  }
}

int GameController::listReadings(int pair, std::array<SetReading, kReadingCapacity>& out,
                                 int count) {
  constexpr int kSplitCapacity = 8;
  std::array<std::array<meld_split::SuitSplit, kSplitCapacity>, 3> splits{};
  std::array<int, 3> splitCount{};
  for (int s = 0; s < 3; ++s) {
    Ints<10> digits{};
    for (int d = 1; d <= 9; ++d) digits[d] = Q[10 * s + d];
    splitCount[s] = meld_split::listSuitSplits(digits, splits[s].data(), kSplitCapacity);
    if (splitCount[s] == 0) return count;
    if (splitCount[s] > kSplitCapacity) splitCount[s] = kSplitCapacity;
  }
  for (int code = 31; code <= 37; ++code) {
    if (Q[code] != 0 && Q[code] != 3) return count;
  }

  auto add = [&](const SetReading& r) {
    if (count < kReadingCapacity) out[count] = r;
    ++count;
  };
  for (int a = 0; a < splitCount[0]; ++a) {
    for (int b = 0; b < splitCount[1]; ++b) {
      for (int c = 0; c < splitCount[2]; ++c) {
        SetReading r;
        r.pair = pair;
        r.winSet = 0;
        r.winStart = 0;
        const std::array<const meld_split::SuitSplit*, 3> chosen = {&splits[0][a], &splits[1][b],
                                                                    &splits[2][c]};
        for (int s = 0; s < 3; ++s) {
          r.triplets[s] = chosen[s]->triplet;
          r.runs[s] = chosen[s]->runs;
        }
        // Each set the winning tile can complete gives a reading of its own.
        const int before = count;
        if (pair == NV) {
          r.winSet = 0;
          add(r);
        }
        if (isHonour(NV) && Q[NV] == 3) {
          r.winSet = 1;
          add(r);
        }
        if (isSuited(NV)) {
          const int s = NV / 10;
          const int d = digitOf(NV);
          if (r.triplets[s][d] != 0) {
            r.winSet = 1;
            add(r);
          }
          for (int start = d - 2; start <= d; ++start) {
            if (start < 1 || start > 7 || r.runs[s][start] == 0) continue;
            r.winSet = 2;
            r.winStart = 10 * s + start;
            add(r);
          }
        }
        if (count == before) {
          // The winning tile is in no concealed set (it cannot be, for a real win): read the
          // sets as they stand.
          r.winSet = 3;
          add(r);
        }
      }
    }
  }
  return count < kReadingCapacity ? count : kReadingCapacity;
}

GameController::CalledMelds GameController::winnerMelds() const {
  CalledMelds out;
  const int w = Kcoro1;
  if (w < 0 || w > 3) return out;
  auto add = [&](int code, int kind) {
    if (out.count < 4) out.meld[out.count++] = {code, kind};
  };
  // A closed hand, the most common, has none at all (codes 0..35 in steps the compiler can
  // take four at a time, then the last two).
  const auto &chi = STOCK11[w], &pon = STOCK21[w], &closed = STOCK31[w], &open = STOCK41[w];
  int any = 0;
  for (int code = 0; code < 36; ++code) any |= chi[code] | pon[code] | closed[code] | open[code];
  for (int code = 36; code < 38; ++code) any |= chi[code] | pon[code] | closed[code] | open[code];
  if (any == 0) return out;
  for (int code = 1; code <= 37; ++code) {
    const int chis = STOCK11[w][code];
    if ((chis | STOCK21[w][code] | STOCK41[w][code] | STOCK31[w][code]) == 0) continue;
    if (!isTile(code)) continue;
    if (chis > 0 && isSuited(code) && digitOf(code) <= 7) {
      for (int n = 0; n < std::min(chis, 4); ++n) add(code, 0);
    }
    if (STOCK21[w][code] != 0) add(code, 1);
    if (STOCK41[w][code] != 0) add(code, 2);
    if (STOCK31[w][code] != 0) add(code, 3);
  }
  return out;
}

void GameController::countReading(const SetReading& r) {
  countReading(r, winnerMelds());
}

void GameController::countReading(const SetReading& r, const CalledMelds& melds) {
  // Reset the reading.
  iipe = pinfu = fan = CHU = pinfuda = rya = sha = pen = kan = 0;
  ma = pi = so = ji = yakuman = DOR = KOSU = 0;
  JIK.fill(0);
  MA.fill(0);
  PI.fill(0);
  SO.fill(0);
  MAK.fill(0);
  PIK.fill(0);
  SOK.fill(0);
  fu = 20;
  HED = r.pair;
  tann = (r.winSet == 0 || (r.winSet == 3 && r.pair == NV)) ? 1 : 0;

  // Concealed sets of the suits.
  constexpr std::array<std::uint8_t, 10> kNoSets{};
  for (int s = 0; s < 3; ++s) {
    if (r.triplets[s] != kNoSets) {
      for (int d = 1; d <= 9; ++d) {
        if (r.triplets[s][d] == 0) continue;
        const int t = 10 * s + d;
        const bool winning = t == NV && (r.winSet == 1 || r.winSet == 3);
        recordSuitTriplet(*this, t, winning);
      }
    }
    if (r.runs[s] == kNoSets) continue;
    for (int d = 1; d <= 7; ++d) {
      const int runs = r.runs[s][d];
      if (runs == 0) continue;
      const int start = 10 * s + d;
      const bool holdsWin = NV >= start && NV <= start + 2;
      for (int n = 0; n < runs; ++n) {
        const bool winning =
            r.winSet == 3 ? holdsWin : (r.winSet == 2 && start == r.winStart && n == 0);
        recordSuitRun(*this, start, winning);
      }
      iipe += runs / 2;  // each two identical runs; four make two pairs
    }
  }

  // Honour triplets of the concealed hand.
  for (int k = 31; k <= 37; ++k) {
    const int count = HOJYOQ[k] - (k == r.pair ? 2 : 0);
    if (count != 3) continue;
    JIK[k - 30] += 1;
    KOSU += 1;
    ji += 1;
    if (k == NV && (r.winSet == 1 || r.winSet == 3)) {
      fu += Tumo == 1 ? 8 : 4;
      sha = 1;
    } else {
      fu += 8;
    }
  }

  // The winner's called melds.
  KUTTA = 0;
  for (int x = 0; x < melds.count; ++x) {
    const int code = melds.meld[x][0];
    const int kind = melds.meld[x][1];
    if (kind == 0) {
      const int s = code / 10;
      (s == 0 ? MA : s == 1 ? PI : SO)[digitOf(code)] += 1;
      (s == 0 ? ma : s == 1 ? pi : so) += 1;
      KUTTA = 1;
      continue;
    }
    if (isHonour(code)) {
      JIK[code - 30] += 1;
      ji += 1;
    } else {
      const int s = code / 10;
      (s == 0 ? MAK : s == 1 ? PIK : SOK)[digitOf(code)] += 1;
      (s == 0 ? ma : s == 1 ? pi : so) += 1;
    }
    const bool big = isTerminal(code) || isHonour(code);
    static constexpr int kMeldFu[4] = {0, 2, 8, 16};  // pon, open kan, concealed kan (simples)
    fu += kMeldFu[kind] * (big ? 2 : 1);
    if (kind == 3) {
      KOSU += 1;
    } else {
      KUTTA = 1;
    }
  }

  Q = HOJYOQ;
  mYAKU();
}

void GameController::mYAKU1(int /*HCK*/) {
  mHOUJYUKETTEI();
  if (Tumo == 0 && PAO_Mn >= 1 && PAO_Mn == HOUJYU) PAO_Mn = 0;
  ji = ma = pi = so = 0;
  myyaku = 1;
  fu = 20;
  DOR = 0;

  // The whole hand: the concealed tiles and every called meld, a kan as three tiles.
  const CalledMelds melds = winnerMelds();
  H = Q;
  for (int x = 0; x < melds.count; ++x) {
    const int code = melds.meld[x][0];
    if (melds.meld[x][1] == 0) {
      H[code] += 1;
      H[code + 1] += 1;
      H[code + 2] += 1;
    } else {
      H[code] += 3;
    }
  }
  HOJYOQ = Q;
  PHCK = 0;
  HIKUHED = 0;
  // The ura dora are revealed once per win, before any reading is counted.
  if (HCK == 1) mURADORAMAN();

  // Every reading of every candidate pair.
  std::array<SetReading, kReadingCapacity> readings;
  std::array<int, kReadingCapacity> slotOf{};
  int count = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    const int pair = kHed[slot];
    if (pair <= 0 || pair > 37) continue;
    Q = HOJYOQ;
    if (Q[pair] < 2) continue;
    Q[pair] -= 2;
    const int before = count;
    count = listReadings(pair, readings, count);
    for (int r = before; r < count; ++r) slotOf[r] = slot;
  }
  Q = HOJYOQ;
  if (count == 0) {
    notAWin();
    return;
  }

  if (count > 1) {
    // Comparison: the best ReadingRank; on a full tie the first reading found.
    int best = 0;
    CountedReading bestCount;
    const int verdict = cyonbo_kind;
    TOKUWEP.fill(0);
    FUWEP.fill(0);
    // The han and fu each candidate pair reaches at best, left for whoever reads them.
    std::array<int, 5> slotFan{-1, -1, -1, -1, -1};
    std::array<int, 5> slotFu{-1, -1, -1, -1, -1};
    ReadingRank bestRank;
    PHCK = 1;
    for (int r = 0; r < count; ++r) {
      cyonbo_kind = verdict;
      Toku = slotOf[r];
      countReading(readings[r], melds);
      const ReadingRank rank = ReadingRank::of(*this);
      if (rank > bestRank) {
        best = r;
        bestRank = rank;
        bestCount = countedState(*this);
      }
      if (fan > slotFan[Toku] || (fan == slotFan[Toku] && fu > slotFu[Toku])) {
        slotFan[Toku] = fan;
        slotFu[Toku] = fu;
      }
    }
    for (int slot = 1; slot <= 4; ++slot) {
      TOKUWEP[slot] = slotFan[slot] < 0 ? 0 : slotFan[slot];
      FUWEP[slot] = slotFu[slot] < 0 ? 0 : slotFu[slot];
    }
    PHCK = 0;
    cyonbo_kind = verdict;
    HIKUHED = readings[best].pair;
    Q = HOJYOQ;
    if (Kcoro1 >= 0 && Kcoro1 <= 3) {
      // The best was counted in the comparison already, and a count reads nothing the
      // comparison changes: its result again, with the end of the run in this mode.
      countedState(*this) = bestCount;
      yakuEnd();
    } else {
      countReading(readings[best], melds);
    }
    return;
  }

  HIKUHED = readings[0].pair;
  Q = HOJYOQ;
  countReading(readings[0], melds);
}

void GameController::mYAKU11() {
  // Q holds the concealed hand with the pair HED taken out: every reading of that pair is
  // scored and the best one is read in the caller's mode.
  const CalledMelds melds = winnerMelds();
  std::array<SetReading, kReadingCapacity> readings;
  const int pair = HED;
  const int count = listReadings(pair, readings, 0);
  if (count == 0) {
    notAWin();
    return;
  }
  int best = 0;
  if (count > 1) {
    const int verdict = cyonbo_kind;
    const int mode = PHCK;
    ReadingRank bestRank;
    PHCK = 1;
    for (int r = 0; r < count; ++r) {
      cyonbo_kind = verdict;
      countReading(readings[r], melds);
      const ReadingRank rank = ReadingRank::of(*this);
      if (rank > bestRank) {
        best = r;
        bestRank = rank;
      }
    }
    PHCK = mode;
    cyonbo_kind = verdict;
  }
  countReading(readings[best], melds);
}

void GameController::notAWin() {
  fan = 0;
  fu = 0;
  yakuman = 0;
  cyonbo_kind = kNotAWinningHand;
  v = 2;
  if (HCK == 1 && preHCK == 0) {
    // Declared and settled anyway: an invalid win, paid as a penalty.
    CYONBO = 1;
    mWMOJHA();
  }
}

}  // namespace mahjong
