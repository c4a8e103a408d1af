// The value of a hand one tile away from tenpai, looked at two steps ahead: every discard,
// every useful draw after it, every second discard that then leaves tenpai and every winning
// tile of that tenpai. Each win is valued by its han and the unseen copies of its tile.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ai/decision_tables.h"
#include "state/game_controller.h"
#include "state/tiles.h"
#include "state/util.h"

namespace mahjong {

namespace {

using Counts = std::array<int, 38>;

// Worth of one win by its estimated han.
int winWorth(int han) {
  static constexpr int kByIndex[13] = {0, 1, 1, 2, 4, 8, 16, 16, 24, 24, 32, 32, 32};
  const int index = han + 2;
  if (index < 0) return 0;
  if (index >= 13) return 64;
  return kByIndex[index];
}

// Position bonuses by digit 1..9.
constexpr int kTowardEnds[10] = {0, 5, 4, 3, 2, 1, 2, 3, 4, 5};
constexpr int kTowardCentre[10] = {0, 1, 2, 3, 4, 5, 4, 3, 2, 1};

// The quick reading of one suit of a hand as sets and at most one pair, walking the suit from
// its low end: 0 when the suit does not read, 1 when it reads as sets alone, 2 + d when it
// reads as sets and a pair of digit d (0-based). `digits` is 9 for a number suit, 7 for the
// honours; `h` points at the suit's first code.
int readSuit(const int* h0, int digits) {
  std::array<int, 12> h{};
  for (int d = 0; d < digits; ++d) h[d + 1] = h0[d];
  int cleared = 0;
  int pairs = 0;
  int pairDigit = 0;
  if (digits == 9) {
    for (int digit = 1; digit <= 9; ++digit) {
      const int c = digit;
      if (h[c] == 0) {
        ++cleared;
        continue;
      }
      if (h[c] == 2 && digit <= 7) {
        if (digit <= 6 && h[c + 1] == 1 && h[c + 2] == 1 && h[c + 3] == 1) {
          --h[c + 1];
          --h[c + 2];
          --h[c + 3];
        }
        if (h[c + 1] == 2 && h[c + 2] == 2) {
          h[c] -= 2;
          h[c + 1] -= 2;
          h[c + 2] -= 2;
        }
      }
      if (h[c] == 3) {
        if (digit <= 5 && h[c + 1] == 1 && h[c + 2] == 1 && h[c + 3] == 0) {
          --h[c];
          --h[c + 1];
          --h[c + 2];
        } else {
          h[c] -= 3;
        }
      }
      if (digit <= 7 && h[c] > 0 && h[c + 1] > 0 && h[c + 2] > 0) {
        --h[c];
        --h[c + 1];
        --h[c + 2];
      }
      if (h[c] == 0) {
        ++cleared;
      } else if (h[c] == 2) {
        ++pairs;
        pairDigit = digit - 1;
      }
    }
  } else {
    for (int digit = 1; digit <= 7; ++digit) {
      const int n = h[digit];
      if (n == 0 || n == 3) {
        ++cleared;
      } else if (n == 2) {
        ++pairs;
        pairDigit = digit - 1;
      }
    }
  }
  if (pairs == 0 && cleared == digits) return 1;
  if (pairs == 1 && cleared == digits - 1) return 2 + pairDigit;
  return 0;
}

// The suit readings by the suit's counts in base 5, filled as they are asked for (-1 not yet
// read), one table per thread, taken once per routine.
class SuitReadings {
 public:
  static SuitReadings& ofThisThread() {
    thread_local SuitReadings readings;
    return readings;
  }
  // Counts above 4 (key -1) are read directly.
  int read(const int* h, int digits, int key) {
    if (key < 0) return readSuit(h, digits);
    std::int8_t& slot = (digits == 9 ? numbers_ : honours_)[static_cast<std::size_t>(key)];
    if (slot < 0) slot = static_cast<std::int8_t>(readSuit(h, digits));
    return slot;
  }

 private:
  std::vector<std::int8_t> numbers_ = std::vector<std::int8_t>(1953125, -1);  // 5^9
  std::vector<std::int8_t> honours_ = std::vector<std::int8_t>(78125, -1);    // 5^7
};

constexpr std::array<int, 4> kSuitFirst = {1, 11, 21, 31};
constexpr std::array<int, 4> kSuitDigits = {9, 9, 9, 7};

constexpr std::array<int, 38> kSuitOfCode = [] {
  std::array<int, 38> suits{};
  for (int code = 0; code < 38; ++code)
    suits[code] = code < 10 ? 0 : code < 20 ? 1 : code < 30 ? 2 : 3;
  return suits;
}();

int suitOf(int code) {
  return kSuitOfCode[static_cast<std::size_t>(code)];
}

// A suit's counts in base 5, -1 when a count is above 4.
int suitKey(const Counts& h, int suit) {
  int key = 0;
  for (int d = kSuitDigits[suit] - 1; d >= 0; --d) {
    const int n = h[kSuitFirst[suit] + d];
    if (n > 4) return -1;
    key = key * 5 + n;
  }
  return key;
}

// A hand with the readings of its suits, asked whether it reads as a win (one pair and sets)
// once one tile is taken out and one put in. The readings of a suit with one tile less or
// one more are kept for the next question.
class ReadHand {
 public:
  // The hand `counts`, whose suit keys are `keys` (-1 where they must be worked out). The
  // suits other than `changed` read as in `readings`. The counts are borrowed: a question
  // changes them and puts them back.
  ReadHand(SuitReadings& table, Counts& counts, const std::array<int, 4>& keys,
           const std::array<int, 4>& readings, int changed)
      : table_(table), h_(counts), keys_(keys), readings_(readings) {
    if (keys_[changed] < 0) keys_[changed] = suitKey(h_, changed);
    readings_[changed] =
        table_.read(&h_[kSuitFirst[changed]], kSuitDigits[changed], keys_[changed]);
    for (int suit = 0; suit < 4; ++suit) {
      if (readings_[suit] == 0) unread_ |= 1u << suit;
    }
    less_.fill(-1);
    more_.fill(-1);
  }

  const Counts& counts() const { return h_; }

  // Whether some tile in and some tile out could make a win at all: the suits that do not read
  // must all be in the two tiles' suits.
  bool mayWin() const { return atMostOneBit(unread_ & (unread_ - 1)); }
  // The same once `out` is the tile taken.
  bool mayWinWithout(int out) const { return atMostOneBit(unreadBesides(out)); }

  // The suits other than `out`'s that do not read, as bits: with `out` taken, a tile put in
  // can make a win only when these are at most its own suit.
  unsigned unreadBesides(int out) const { return unread_ & ~(1u << suitOf(out)); }

  // Whether the hand without `out` and with `in` reads as a win; its pair's code in `pair`.
  // `unread` is unreadBesides(out).
  bool readsAsWin(int out, int in, unsigned unread, int& pair) {
    const int so = suitOf(out);
    const int si = suitOf(in);
    // A suit the two tiles leave alone reads as it did.
    if ((unread & ~(1u << si)) != 0) return false;
    std::array<int, 4> r = readings_;
    if (so == si) {
      r[so] = reread(so, out, in);
    } else {
      if (less_[out] < 0) less_[out] = static_cast<std::int8_t>(reread(so, out, 0));
      r[so] = less_[out];
      if (r[so] == 0) return false;
      if (more_[in] < 0) more_[in] = static_cast<std::int8_t>(reread(si, 0, in));
      r[si] = more_[in];
    }
    int pairs = 0;
    for (int suit = 0; suit < 4; ++suit) {
      if (r[suit] == 0) return false;
      if (r[suit] >= 2) {
        ++pairs;
        pair = kSuitFirst[suit] + r[suit] - 2;
      }
    }
    return pairs == 1;
  }

 private:
  static bool atMostOneBit(unsigned bits) { return (bits & (bits - 1)) == 0; }

  // The reading of one suit with `out` taken and `in` put (0: none).
  int reread(int suit, int out, int in) {
    if (out != 0) --h_[out];
    if (in != 0) ++h_[in];
    int key = keys_[suit];
    if (key >= 0) {
      if (out != 0) key -= ai::kPow5[static_cast<std::size_t>(out - kSuitFirst[suit])];
      if (in != 0) key += ai::kPow5[static_cast<std::size_t>(in - kSuitFirst[suit])];
      if (in != 0 && h_[in] > 4) key = -1;
    }
    if (key < 0) key = suitKey(h_, suit);
    const int reading = table_.read(&h_[kSuitFirst[suit]], kSuitDigits[suit], key);
    if (out != 0) ++h_[out];
    if (in != 0) --h_[in];
    return reading;
  }

  SuitReadings& table_;
  Counts& h_;
  std::array<int, 4> keys_{};
  std::array<int, 4> readings_{};
  unsigned unread_ = 0;                 // the suits that do not read, as bits
  std::array<std::int8_t, 38> less_{};  // by the tile taken: the reading of its suit without it
  std::array<std::int8_t, 38> more_{};  // by the tile put: the reading of its suit with it
};

// The han estimate of each complete hand the routine values, by its counts and winning tile
// (the pair follows from the counts). The estimate works in the controller's scratch, which
// must end as the last estimate in the routine's order leaves it: `finish` runs again the last
// one and, before it, the last one that went through the whole estimate, when either was
// answered from what was kept. A hand is named by the routine's hand and the four tiles that
// make it: the first discard, the draw, the second discard and the winning tile.
class HanEstimates {
 public:
  HanEstimates(GameController& g, const Counts& hand) : g_(g), hand_(hand) {}

  // The estimate of the hand, and in `whole` whether it went through whole.
  int han(const Counts& trial, int pair, const std::array<int, 4>& tiles, bool& whole) {
    Entry probe{};
    const bool keyed = keyOf(trial, tiles[3], probe);
    if (keyed) {
      for (std::size_t k = 0; k < count_; ++k) {
        const Entry& e = entries_[k];
        if (e.low == probe.low && e.high == probe.high) {
          note(tiles, pair, e.whole, true);
          whole = e.whole;
          return e.han;
        }
      }
    }
    whole = run(trial, tiles[3], pair);
    note(tiles, pair, whole, false);
    if (keyed && count_ < entries_.size()) {
      probe.han = g_.YK_nn;
      probe.whole = whole;
      entries_[count_++] = probe;
    }
    return g_.YK_nn;
  }

  // An estimate already made for the same hand (the same four tiles in another order): counted
  // as asked here, the scratch left to `finish`.
  int known(const std::array<int, 4>& tiles, int pair, int han, bool whole) {
    note(tiles, pair, whole, true);
    return han;
  }

  void finish() {
    if (!lastKept_ && !(wholeKept_ && wholeSeen_)) return;
    if (wholeSeen_ && !lastWhole_) run(whole_);
    run(last_);
  }

 private:
  struct Entry {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    int han = 0;
    bool whole = false;
  };
  struct Asked {
    std::array<int, 4> tiles{};
    int pair = 0;
  };

  // Counts 1..37 at three bits each and the winning tile; false when a count does not fit.
  static bool keyOf(const Counts& trial, int win, Entry& e) {
    for (int t = 1; t <= 37; ++t) {
      if (trial[t] < 0 || trial[t] > 7) return false;
      const auto bits = static_cast<std::uint64_t>(trial[t]);
      if (t <= 21) {
        e.low |= bits << (3 * (t - 1));
      } else {
        e.high |= bits << (3 * (t - 22));
      }
    }
    e.high |= static_cast<std::uint64_t>(win) << 48;
    return true;
  }

  void run(const Asked& asked) {
    Counts trial = hand_;
    --trial[asked.tiles[0]];
    ++trial[asked.tiles[1]];
    --trial[asked.tiles[2]];
    ++trial[asked.tiles[3]];
    run(trial, asked.tiles[3], asked.pair);
  }

  // The estimate itself, in the controller's scratch; true when it went through whole (the
  // split held), which is when it writes the whole-hand counts.
  bool run(const Counts& trial, int win, int pair) {
    for (int t = 1; t <= 37; ++t) g_.comp_Q[t] = trial[t];
    g_.compaka = 0;
    for (const int five : {5, 15, 25}) {
      if (g_.comp_Q[five] <= 0) continue;
      for (int s = 0; s < 14; ++s) {
        if (g_.TEBAN_TEHAI_paikind[s] == five && g_.TEBAN_TEHAI_aka[s] > 0) ++g_.compaka;
      }
    }
    g_.comp_RONNPAI = win;
    g_.comp_Kcoro1 = g_.comp_Mn;
    g_.INITIALIZE_YK();
    g_.comp_JONGTO = pair;
    return g_.COMPUTER_SIKOU_YAKU_PREPARE1() == 1 && g_.comp_Mn >= 0 && g_.comp_Mn <= 3;
  }

  void note(const std::array<int, 4>& tiles, int pair, bool whole, bool kept) {
    last_ = Asked{tiles, pair};
    lastKept_ = kept;
    lastWhole_ = whole;
    if (whole) {
      whole_ = last_;
      wholeSeen_ = true;
      wholeKept_ = kept;
    }
  }

  GameController& g_;
  const Counts& hand_;
  std::array<Entry, 64> entries_{};
  std::size_t count_ = 0;
  Asked last_;
  Asked whole_;
  bool lastKept_ = false;
  bool lastWhole_ = false;
  bool wholeSeen_ = false;
  bool wholeKept_ = false;
};

// The wins of each 13-tile hand the routine reaches, by the draw and the two discards: the
// first discard E and the second C leave the same hand as C first and E second, so the other
// order reads its winning tiles from here. Slots are marked with the routine's call, so
// nothing is cleared between calls; the wins of one call are at most one list per slot.
class WaitMemo {
 public:
  static WaitMemo& ofThisThread() {
    thread_local WaitMemo memo;
    return memo;
  }
  struct Win {
    std::int8_t tile;
    std::int8_t pair;
    bool whole;
    int han;
  };

  void startCall() {
    wins_.clear();
    if (++call_ == 0) {  // the marks went round: clear them once
      for (Slot& slot : slots_) slot.mark = 0;
      call_ = 1;
    }
  }
  static std::size_t slot(int draw, int first, int second) {
    const int low = std::min(first, second);
    const int high = std::max(first, second);
    return static_cast<std::size_t>((draw * 38 + low) * 38 + high);
  }
  // The kept wins of the slot, or false when the slot has none this call.
  bool find(std::size_t slot, const Win*& begin, const Win*& end) const {
    const Slot& kept = slots_[slot];
    if (kept.mark != call_) return false;
    begin = wins_.data() + kept.start;
    end = begin + kept.size;
    return true;
  }
  void open(std::size_t slot) {
    slots_[slot] = {call_, static_cast<std::uint32_t>(wins_.size()), 0u};
    open_ = slot;
  }
  void add(int tile, int pair, int han, bool whole) {
    wins_.push_back({static_cast<std::int8_t>(tile), static_cast<std::int8_t>(pair), whole, han});
    ++slots_[open_].size;
  }

 private:
  // The call that filled the slot, and where its wins stand among the call's wins.
  struct Slot {
    std::uint32_t mark;
    std::uint32_t start;
    std::uint32_t size;
  };
  static constexpr std::size_t kSlots = 38 * 38 * 38;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlots, Slot{0u, 0u, 0u});
  std::vector<Win> wins_;
  std::uint32_t call_ = 0;
  std::size_t open_ = 0;
};

// The search of one call of the routine: every first discard of the discard list, every
// useful draw after it, every second discard that then leaves tenpai and every winning tile.
// The wins of one draw are tallied in the controller's table `nop`, one row per second
// discard with wins (at most 6 rows of 5 wins).
class OneAwaySearch {
 public:
  OneAwaySearch(GameController& g, const Counts& hand)
      : g_(g),
        hand_(hand),
        estimates_(g, hand),
        memo_(WaitMemo::ofThisThread()),
        suits_(SuitReadings::ofThisThread()) {
    collectWinCandidates();
    memo_.startCall();
  }

  // Values each first discard into comp_ODPN10, then leaves the estimate's scratch as the
  // last estimate leaves it.
  void valueEveryFirstDiscard() {
    int lastFirst = 0;
    for (int k1 = 0; k1 <= 13; ++k1) {
      const int E = g_.comp_LOCKEN[0][k1];
      if (E < 1 || E > 37 || E == lastFirst || hand_[E] <= 0) continue;
      lastFirst = E;
      valueFirstDiscard(E);
    }
    estimates_.finish();
  }

  // Whether discarding `t` first can lead to a tenpai with thin waits (four live copies or
  // fewer).
  bool leadsToThinWaits(int t) const {
    for (int x = 0; x < thinCount_; ++x) {
      if (thin_[x] == t) return true;
    }
    return false;
  }

 private:
  // The rows of the wins of one draw: how many second discards have wins so far, and the last
  // one that had.
  struct DrawRows {
    int rows = 0;
    int lastWithWins = 0;
  };
  // The wins of one second discard: how many, whether one is furiten, and the live copies.
  struct SecondWins {
    int wins = 0;
    bool furiten = false;
    int live = 0;
  };

  // The winning tiles asked about, as the useful-draw list gives them, and the same by suit,
  // each in the list's order: when a suit the two tiles leave alone does not read, only that
  // suit's tiles can mend it.
  void collectWinCandidates() {
    for (int kw = 0; kw <= 12; ++kw) {
      const int K = g_.comp_LOCKEN_p[0][kw];
      if (K > 0 && K <= 37) {
        winCandidates_[static_cast<std::size_t>(winCandidateCount_++)] = K;
        const auto suit = static_cast<std::size_t>(suitOf(K));
        suitCandidates_[suit][static_cast<std::size_t>(suitCandidateCount_[suit]++)] = K;
      }
    }
  }

  // First discard E: the sum of the worth of every useful draw after it.
  void valueFirstDiscard(int E) {
    Counts afterFirst = hand_;
    --afterFirst[E];
    std::array<int, 4> keys{};
    std::array<int, 4> readings{};
    for (int suit = 0; suit < 4; ++suit) {
      keys[suit] = suitKey(afterFirst, suit);
      readings[suit] = suits_.read(&afterFirst[kSuitFirst[suit]], kSuitDigits[suit], keys[suit]);
    }
    int worth = 0;
    for (int l = 0; l <= 12; ++l) {
      const int G = g_.comp_LOCKEN_p[0][l];
      if (G <= 0 || G > 37 || G == E) continue;
      worth += valueDraw(E, G, afterFirst, keys, readings);
    }
    g_.comp_ODPN10[E] += worth;
  }

  // The draw G after first discard E: the wins of each second discard, then the draw's worth.
  int valueDraw(int E, int G, const Counts& afterFirst, const std::array<int, 4>& firstKeys,
                const std::array<int, 4>& firstReadings) {
    Counts afterDraw = afterFirst;
    ++afterDraw[G];
    std::array<int, 4> drawKeys = firstKeys;
    const int drawSuit = suitOf(G);
    int& drawKey = drawKeys[static_cast<std::size_t>(drawSuit)];
    drawKey = drawKey < 0 || afterDraw[G] > 4
                  ? -1
                  : drawKey + ai::kPow5[static_cast<std::size_t>(G - kSuitFirst[drawSuit])];
    ReadHand reader(suits_, afterDraw, drawKeys, firstReadings, drawSuit);
    if (!reader.mayWin()) return 0;  // no second discard and winning tile make a win
    DrawRows rows;
    int lastSecond = 0;
    for (int c2 = 0; c2 <= 12; ++c2) {
      const int C = g_.comp_LOCKEN[0][c2];
      if (C < 1 || C > 37 || C == G || C == lastSecond || afterDraw[C] <= 0) continue;
      lastSecond = C;
      if (!reader.mayWinWithout(C)) continue;
      SecondWins wins;
      const std::size_t slot = WaitMemo::slot(G, E, C);
      if (!readKnownWins(slot, E, G, C, rows, wins)) {
        findWins(slot, reader, afterDraw, E, G, C, rows, wins);
      }
      if (wins.wins >= 1 && wins.live <= 4 && thinCount_ < 13) thin_[thinCount_++] = E;
    }
    // No win after this draw: the table of wins is still clear and the draw adds nothing.
    if (rows.rows == 0) return 0;
    return drawWorth(rows.rows);
  }

  // The wins of the same hand reached with the two discards the other way round, when the
  // memo holds them. False when it does not.
  bool readKnownWins(std::size_t slot, int E, int G, int C, DrawRows& rows, SecondWins& wins) {
    const WaitMemo::Win* known = nullptr;
    const WaitMemo::Win* knownEnd = nullptr;
    if (!memo_.find(slot, known, knownEnd)) return false;
    for (; known != knownEnd; ++known) {
      const int K = known->tile;
      const int han = estimates_.known({E, G, C, K}, known->pair, known->han, known->whole);
      countWin(C, G, K, winWorth(han), rows, wins);
    }
    return true;
  }

  // Every winning tile after second discard C, each estimated and kept in the memo.
  void findWins(std::size_t slot, ReadHand& reader, const Counts& afterDraw, int E, int G, int C,
                DrawRows& rows, SecondWins& wins) {
    memo_.open(slot);
    const unsigned unread = reader.unreadBesides(C);
    const int* candidates = winCandidates_.data();
    int candidateCount = winCandidateCount_;
    if (unread != 0) {
      const auto suit = static_cast<std::size_t>(std::countr_zero(unread));
      candidates = suitCandidates_[suit].data();
      candidateCount = suitCandidateCount_[suit];
    }
    for (int kw = 0; kw < candidateCount; ++kw) {
      const int K = candidates[kw];
      if (K == E || K == C) continue;
      int pair = 0;
      if (!reader.readsAsWin(C, K, unread, pair)) continue;
      Counts trial = afterDraw;
      --trial[C];
      ++trial[K];
      bool whole = false;
      const int han = estimates_.han(trial, pair, {E, G, C, K}, whole);
      memo_.add(K, pair, han, whole);
      countWin(C, G, K, winWorth(han), rows, wins);
    }
  }

  // One win on K after draw G and second discard C, of `worth`: its value (its worth by the
  // unseen copies of K, less when few copies of G are left) goes into the draw's table; a
  // furiten win leaves every win of the row worth 1.
  void countWin(int C, int G, int K, int worth, DrawRows& rows, SecondWins& wins) {
    auto& nop = g_.nop;
    const auto& unseen = g_.comp_NOPAI;
    if (C != rows.lastWithWins) {
      ++rows.rows;
      rows.lastWithWins = C;
    }
    const int m = rows.rows;
    ++wins.wins;
    if (wins.wins <= 6 && m <= 6) {
      int value = worth * unseen[K] + 1;
      if (unseen[G] <= 2) {
        const int quarter = value / 4;
        value -= quarter;
        if (unseen[G] == 0) value -= quarter;
        if (value < 0) value = 0;
      }
      nop[m][wins.wins] = value;
    }
    if (g_.comp_SUTEPAI[g_.comp_Mn][K] > 0) wins.furiten = true;
    if (wins.furiten && m <= 6) {
      for (int col = 1; col <= 5; ++col) {
        if (nop[m][col] > 0) nop[m][col] = 1;
      }
    }
    wins.live += unseen[K];
  }

  // The draw is worth its best second discard, or all wins of its only one; the table of wins
  // is cleared for the next draw.
  int drawWorth(int rowsWithWins) {
    auto& nop = g_.nop;
    int bestRow = 0;
    int allWins = 0;
    bool anyPositive = false;
    for (int row = 1; row <= 6; ++row) {
      int rowSum = 0;
      for (int col = 1; col <= 5; ++col) {
        rowSum += nop[row][col];
        if (nop[row][col] > 0) anyPositive = true;
      }
      allWins += rowSum;
      if (rowSum > bestRow) bestRow = rowSum;
    }
    int worth = 0;
    if (rowsWithWins >= 2) {
      worth = bestRow;
    } else if (rowsWithWins == 1 && anyPositive) {
      worth = allWins;
    }
    for (int row = 0; row <= 6; ++row) {
      for (int col = 0; col <= 6; ++col) nop[row][col] = 0;
    }
    return worth;
  }

  GameController& g_;
  const Counts& hand_;
  HanEstimates estimates_;
  WaitMemo& memo_;
  SuitReadings& suits_;
  std::array<int, 13> winCandidates_{};
  int winCandidateCount_ = 0;
  std::array<std::array<int, 13>, 4> suitCandidates_{};
  std::array<int, 4> suitCandidateCount_{};
  std::array<int, 13> thin_{};  // first discards that can lead to thin waits
  int thinCount_ = 0;
};

}  // namespace

void GameController::COMPUTER_SIKOU_IISYANTEN_KITAICHI_ROUTINE() {
  for (int t = 1; t <= 37; ++t) comp_Q[t] = comp_EQ[t];
  Counts hand{};
  for (int t = 1; t <= 37; ++t) hand[t] = comp_EQ[t];
  for (auto& v : comp_ODPN10) v = 0;
  fillAll(nop, 0);

  OneAwaySearch search(*this, hand);
  search.valueEveryFirstDiscard();
  oneAwayEndBonus();
  oneAwayTakeBest();
  oneAwayPositionBonus(search.leadsToThinWaits(comp_ho));
  if (!oneAwayTakeBest()) return;
  oneAwayTieByDecomposition();
}

// A suited discard with a value gains the nearer it is to the end of its suit.
void GameController::oneAwayEndBonus() {
  for (int t = 1; t <= 29; ++t) {
    if (!isTile(t) || comp_ODPN10[t] <= 0) continue;
    const int digit = t % 10;
    if (digit == 3 || digit == 7) comp_ODPN10[t] += 1;
    if (digit == 2 || digit == 8) comp_ODPN10[t] += 2;
    if (digit == 1 || digit == 9) comp_ODPN10[t] += 3;
  }
}

// The first discard of the highest value becomes the choice; false when none has a value.
bool GameController::oneAwayTakeBest() {
  bool found = false;
  comp_d_ODPN10 = 0;
  for (int t = 1; t <= 37; ++t) {
    if (comp_ODPN10[t] > comp_d_ODPN10) {
      comp_tenp = 2;
      comp_d_ODPN10 = comp_ODPN10[t];
      comp_ho = t;
      found = true;
    }
  }
  return found;
}

// When the favourite leads to thin waits (`thin`), the discards toward the ends gain;
// otherwise the ones toward the centre. Honours gain their unseen copies.
void GameController::oneAwayPositionBonus(bool thin) {
  for (int t = 1; t <= 37; ++t) {
    if (!isTile(t) || comp_ODPN10[t] <= 0) continue;
    if (t < 30) {
      comp_ODPN10[t] += thin ? kTowardEnds[t % 10] : kTowardCentre[t % 10];
    } else {
      comp_ODPN10[t] += comp_NOPAI[t] + (thin ? 6 : 0);
    }
  }
}

// Several discards of the best value: the one the decomposition would throw first.
void GameController::oneAwayTieByDecomposition() {
  int sharing = 0;
  for (int t = 1; t <= 37; ++t) {
    if (comp_ODPN10[t] == comp_d_ODPN10) ++sharing;
  }
  if (sharing < 2) return;
  int lowest = 500;
  for (int t = 1; t <= 37; ++t) {
    if (comp_ODPN10[t] != comp_d_ODPN10) continue;
    for (int col = 1; col <= 49; ++col) {
      if (comp_MO[2][col] == 0) break;
      if (comp_MO[2][col] == t && comp_MO[1][col] < lowest) {
        lowest = comp_MO[1][col];
        comp_ho = t;
      }
    }
  }
}

namespace ai {

void prepareOneAwayTables() {
  SuitReadings::ofThisThread();
  WaitMemo::ofThisThread();
}

}  // namespace ai

}  // namespace mahjong
