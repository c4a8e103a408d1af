// The computer players' core evaluation of a hand: a keeping value for every tile by strength
// level, the reduction of the hand to sets, partial shapes and pairs, the table of discard
// candidates with the tiles that would improve the hand, and the first choice of a discard.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "state/game_controller.h"
#include "state/tiles.h"

namespace mahjong {

namespace {

// Marks an unused slot in the offset lists handed to the two prepare methods. The offsets given to
// them here run from -1 to 7, so -5 cannot be taken for a real one; a new shape must keep clear of
// it.
constexpr int kNoOffset = -5;

// What the counting pass found for a suit's counts (a key of 0 to 5^9 - 1), in a table of
// fixed size: each key has one slot, which a later key of the same slot takes over.
class SuitPassTable {
 public:
  // The pointer leads into the table itself, so the value has to be read before the next put,
  // which may overwrite that slot. An empty slot carries key -1, so a lookup of -1 could hit one;
  // countSuit asks for non-negative keys only.
  const std::uint32_t* find(int key) const {
    const Entry& e = entries_[slot(key)];
    return e.key == key ? &e.value : nullptr;
  }
  void put(int key, std::uint32_t value) { entries_[slot(key)] = Entry{key, value}; }

 private:
  // 14 bits give 16384 slots against 1,953,125 possible keys. With four bytes each for key and
  // value the table takes 128 KiB per thread that uses it.
  static constexpr int kSlotBits = 14;
  struct Entry {
    int key = -1;
    std::uint32_t value = 0;
  };
  // The unsigned product wraps at 32 bits and its top 14 bits become the index, so the result
  // stays within 0 to 16383. Two keys can land on one slot, which is why find compares the stored
  // key.
  static std::size_t slot(int key) {
    return (static_cast<std::uint32_t>(key) * 2654435761u) >> (32 - kSlotBits);
  }
  std::array<Entry, std::size_t{1} << kSlotBits> entries_{};
};

// One run of the decomposition. The working tables live only for that run.
class Decomposition {
 public:
  explicit Decomposition(GameController& g) : g_(g) {}

  // The order matters. valueStage sets the seat and level the rest relies on. The counting pass
  // then empties its counts to find sets, pairs and partial shapes; the candidate pass reloads
  // them and turns each shape into a column of value, tile to give up and alternative, using the
  // pair count and triplet plan just found. choose takes the cheapest column of comp_MO. The
  // tables cleared here are appended to later, so leftovers of an earlier decision would mix in.
  void run() {
    valueStage();
    g_.comp_MO = {};
    for (auto& row : g_.comp_LOCKEN) row.fill(0);
    for (auto& row : g_.comp_LOCKEN_p) row.fill(0);
    g_.comp_menn.fill(0);
    g_.comp_muni = 0;
    g_.comp_futa5 = 0;
    g_.comp_pokemon = 0;
    g_.comp_pokemon_p = 0;
    g_.comp_PLAYER_Old_toitu[mn_] = 0;
    countingPass();
    for (int s = 0; s < 3; ++s) candidateSuit(s);
    candidateHonours();
    choose();
  }

 private:
  GameController& g_;
  int mn_ = 0;
  int level_ = 0;
  std::array<int, 38> val_{};    // keeping value of a lone copy of each tile
  std::array<int, 38> cnt_{};    // the decomposition counts
  std::array<int, 38> low_{};    // counts for the low-first reading
  std::array<int, 38> high_{};   // counts for the high-first reading
  std::array<int, 38> marks_{};  // two-tile runs waiting on each tile
  int base_ = 0;                 // 0, 10 or 20: the suit being looked at
  int col_ = 1;                  // next column of comp_Mf

  bool highLevel() const { return level_ > 3; }
  int tile(int pos) const { return base_ + pos; }
  static int digit(int t) { return t % 10; }

  // Count at a position (digit) of the current suit; positions 0 and 10 never hold a tile.
  int countAt(const std::array<int, 38>& a, int pos) const {
    if (pos < 1 || pos > 9) return 0;
    return a[base_ + pos];
  }
  int countAt(int pos) const { return countAt(cnt_, pos); }

  // The isTile test is needed because callers ask about neighbours such as t1 - 1, which may fall
  // on 0, 10, 20 or 30, and an unset dora entry could otherwise match such a slot.
  bool isDora(int t) const { return isTile(t) && (t == g_.comp_DORA[0] || t == g_.comp_DORA[1]); }
  bool ownDiscard(int t) const { return isTile(t) && g_.comp_SUTEPAI[mn_][t] > 0; }
  // Two-tile runs that wait on tile t.
  int waitMark(int t) const { return isTile(t) ? marks_[t] : 0; }
  int value(int t) const { return isTile(t) ? val_[t] : 0; }
  // More than six means at least seven of the nine tiles of a same-digit run across the three
  // suits are held, and the run starts at digit d.
  bool windowAt(int d) const { return g_.comp_SANKA > 6 && g_.comp_SAN2 == d; }
  // The pairs the decomposition found for the seat (comp_PLAYER_Old_toitu): the counting pass's
  // figure while the candidates are read.
  int pairsFound() const { return g_.comp_PLAYER_Old_toitu[mn_]; }
  // 1 while the seat aims at all triplets (comp_TOITOI_ON).
  int allTripletsOn() const { return g_.comp_TOITOI_ON[mn_]; }
  bool pairsMatter() const { return pairsFound() > 1 && allTripletsOn() == 0; }

  // A pattern of required counts from position p: a digit is an exact count, '+' one or more.
  bool fits(const std::array<int, 38>& a, int p, std::string_view pattern) const {
    // Positions 0 and 10 count as empty, so a '0' there matches the edge of the suit: "01110" from
    // p = 0 finds 1-2-3 with no 4. Anything further out fails the match.
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      const int pos = p + static_cast<int>(k);
      if (pos < 0 || pos > 10) return false;
      const int have = countAt(a, pos);
      if (pattern[k] == '+') {
        if (have < 1) return false;
      } else if (have != pattern[k] - '0') {
        return false;
      }
    }
    return true;
  }
  bool fits(int p, std::string_view pattern) const { return fits(cnt_, p, pattern); }

  // Takes the shape away: every copy of an exact count, one copy for each '+'.
  void take(std::array<int, 38>& a, int p, std::string_view pattern) {
    for (std::size_t k = 0; k < pattern.size(); ++k) {
      const int pos = p + static_cast<int>(k);
      if (pos < 1 || pos > 9) continue;
      // An exact digit empties the position, so "01210" removes both middle copies, while '+'
      // leaves spare copies behind for later shapes. Call this after a successful match, or counts
      // may go negative.
      a[base_ + pos] -= pattern[k] == '+' ? 1 : pattern[k] - '0';
    }
  }
  void take(int p, std::string_view pattern) { take(cnt_, p, pattern); }

  bool fitsTake(int p, std::string_view pattern) {
    if (!fits(p, pattern)) return false;
    take(p, pattern);
    return true;
  }

  bool seqAt(const std::array<int, 38>& a, int p) const {
    return countAt(a, p) >= 1 && countAt(a, p + 1) >= 1 && countAt(a, p + 2) >= 1;
  }
  void takeSeq(std::array<int, 38>& a, int p) {
    // The caller must have checked seqAt for the same p; there is no guard here against a negative
    // count.
    for (int k = 0; k < 3; ++k) --a[base_ + p + k];
  }

  void addColumn(int v, int candidate, int offset, int flag) {
    // Columns run from 1 to 49, and one beyond that is dropped. Row 4 holds the distance from the
    // candidate to another tile of the shape that could go instead, 0 for none; choose uses it to
    // spare a red five.
    if (col_ > 49) return;
    g_.comp_Mf[1][col_] = v;
    g_.comp_Mf[2][col_] = candidate;
    g_.comp_Mf[4][col_] = offset;
    g_.comp_Mf[5][col_] = flag;
    ++col_;
  }
  // The current suit holds a complete set.
  void markSetInSuit() { g_.comp_menn[base_ / 10] = 1; }

  // The improving-tile lists of the one-away search: tile kenn + offset for each offset,
  // appended to the discards to try (comp_LOCKEN[0]) or to the draws that help
  // (comp_LOCKEN_p[0]), at most once each.
  void listDiscards(int kenn, std::initializer_list<int> offsets) {
    int y[5] = {kNoOffset, kNoOffset, kNoOffset, kNoOffset, kNoOffset};
    int k = 0;
    for (int o : offsets) {
      if (k < 5) y[k++] = o;
    }
    // The sixth offset has to be kNoOffset, because COMPUTER_SIKOU_IISYAN_PREPARE returns without
    // listing anything when it is not.
    g_.COMPUTER_SIKOU_IISYAN_PREPARE(kenn, y[0], y[1], y[2], y[3], y[4], kNoOffset);
  }
  void listUsefulDraws(int kenn, std::initializer_list<int> offsets) {
    int y[7] = {kNoOffset, kNoOffset, kNoOffset, kNoOffset, kNoOffset, kNoOffset, kNoOffset};
    int k = 0;
    for (int o : offsets) {
      if (k < 7) y[k++] = o;
    }
    g_.ISYAN_PREPARE_p(kenn, y[0], y[1], y[2], y[3], y[4], y[5], y[6]);
  }

  // ---- Tile values ----

  void valueStage() {
    mn_ = g_.comp_Mn;
    level_ = g_.comp_rule[RULE_STRENGTH];
    const bool four = g_.GAME_JOIN;
    g_.NINZU = four ? 4 : 3;
    g_.NOKORIN_ZENBU = four ? 69 : 54;
    g_.nper = four ? 1.0 : 0.8;
    g_.PLUSTEN = four ? 0 : 5000;
    // A turn figure derived from the tiles left: with four players and 38 left it is (70 - 38) / 4
    // + 1 = 9, the last turn at which shape 21 accepts a weaker three-suit window.
    g_.JYUNMOKU = ((four ? 70 : 55) - g_.comp_NOKORI) / 4 + 1;

    // A low value goes first, since choose looks for the smallest. Suit tiles rise from 9 at the
    // ends to 17 for the five, and honours start at 8, just below the ends.
    static constexpr int kSuitValues[10] = {0, 9, 11, 13, 15, 17, 15, 13, 11, 9};
    val_.fill(0);
    for (int t = 1; t <= 37; ++t) {
      if (!isTile(t)) continue;
      val_[t] = t > 30 ? 8 : kSuitValues[digit(t)];
    }
    if (!four) {
      val_[1] = 7;
      val_[9] = 7;
    }

    if (highLevel()) {
      g_.comp_IE_feature[mn_] = g_.PLAYER_tokuten[mn_] <= g_.PLUSTEN + 15000 ? 9 : 0;
    }

    // Three separate copies are needed because each reading consumes its own: cnt_ for the shapes,
    // low_ and high_ for the two trial readings of readingDirection.
    for (int t = 1; t <= 37; ++t) {
      g_.comp_Q[t] = g_.comp_EQ[t];
      cnt_[t] = g_.comp_EQ[t];
      low_[t] = g_.comp_EQ[t];
      high_[t] = g_.comp_EQ[t];
    }

    if (highLevel()) {
      const int bafu = g_.comp_BAFU;
      const int myfu = g_.comp_MYFU;
      // These honours are priced by their comp_NOPAI figure instead of the flat 8: a figure of 0
      // gives 6, so the tile goes before a plain honour, while 3 gives 12. Honours 35 to 37 sit
      // two lower for the same figure.
      if (bafu >= 31 && bafu <= 34) val_[bafu] = 2 * g_.comp_NOPAI[bafu] + 6;
      if (myfu >= 31 && myfu <= 34 && myfu != bafu) val_[myfu] = 2 * g_.comp_NOPAI[myfu] + 6;
      for (int t = 35; t <= 37; ++t) val_[t] = 2 * g_.comp_NOPAI[t] + 4;
    } else {
      randomValues();
    }

    // The order counts here: the first two steps add to or subtract from the values, and
    // loneTerminals may then overwrite an end tile with a fixed 2. With three players the window
    // and the wait marks are not computed.
    if (highLevel()) {
      ownDiscardNeighbours();
      doraValues();
      loneTerminals();
      if (four) {
        tripleRunWindow();
        waitMarks();
      }
    }
  }

  // Levels 1 to 3 draw their values from the computer players' own stream, tile by tile in
  // ascending order, so that a seeded run repeats.
  void randomValues() {
    auto& rnd = g_.engine.aiRandom;
    for (int t = 1; t <= 37; ++t) {
      if (!isTile(t)) continue;
      // Level 3 draws nothing for digits 3 to 7 and keeps their fixed values. Adding, dropping or
      // reordering a draw shifts the values that follow it and changes what a seeded run plays.
      if (level_ <= 1) {
        val_[t] = rnd.range(9, 17);
      } else if (level_ == 2) {
        val_[t] = rnd.range(9, 15);
      } else if (t > 30) {
        val_[t] = rnd.range(9, 15);
      } else if (digit(t) == 1 || digit(t) == 9) {
        val_[t] = rnd.range(9, 17);
      } else if (digit(t) == 2 || digit(t) == 8) {
        val_[t] = rnd.range(9, 15);
      }
    }
  }

  void lower(int t, int by) {
    if (isTile(t)) val_[t] -= by;
  }

  // Looks at the five positions around each suit tile the seat has discarded and makes the
  // neighbours cheaper when the hand holds a single tile there.
  void ownDiscardNeighbours() {
    for (int h = 1; h <= 29; ++h) {
      if (!isTile(h) || g_.comp_SUTEPAI[mn_][h] <= 0) continue;
      const int b = h - digit(h);
      int score = 0;
      for (int t = h - 2; t <= h + 2; ++t) {
        const int dd = t - b;
        // This test comes before the count is read: for h = 1 the loop starts at -1, which is no
        // valid index. A position outside the suit scores as empty.
        if (dd < 1 || dd > 9) {
          ++score;
          continue;
        }
        const int have = g_.comp_EQ[t];
        if (have == 0) {
          ++score;
        } else if (have == 1) {
          score += 100;
        }
      }
      // Empty positions score 1 and a single copy 100, so 104 means one lone tile and four empty
      // places; two or more copies add nothing and spoil the sum. With 5 discarded and only a 6
      // held around it, the score is 1 + 1 + 1 + 100 + 1, and the 6 falls from 15 to 10.
      if (score != 104) continue;
      switch (digit(h)) {
        case 1:
          lower(h + 1, 5);
          lower(h + 2, 5);
          break;
        case 2:
          lower(h - 1, 5);
          lower(h + 1, 5);
          lower(h + 2, 3);
          break;
        case 8:
          lower(h - 2, 5);
          lower(h - 1, 5);
          lower(h + 1, 3);
          break;
        case 9:
          lower(h - 2, 5);
          lower(h - 1, 5);
          break;
        default:
          lower(h - 2, 3);
          lower(h - 1, 5);
          lower(h + 1, 5);
          lower(h + 2, 3);
          break;
      }
    }
  }

  // Raises a dora by 15, its direct neighbours by 3 and tiles two away by 1, within the same suit;
  // an honour dora raises itself alone. With 5 as dora the base values of 5, 4 and 3 become 32, 18
  // and 14. The two entries are applied separately, so the same dora twice adds 30.
  void doraValues() {
    for (int t = 1; t <= 37; ++t) {
      if (!isTile(t)) continue;
      for (int k = 0; k < 2; ++k) {
        const int dora = g_.comp_DORA[k];
        if (!isTile(dora)) continue;
        if (t < 30 && dora < 30 && t / 10 == dora / 10) {
          const int dist = t > dora ? t - dora : dora - t;
          if (dist == 0) {
            val_[t] += 15;
          } else if (dist == 1) {
            val_[t] += 3;
          } else if (dist == 2) {
            val_[t] += 1;
          }
        } else if (t > 30 && dora > 30 && t == dora) {
          val_[t] += 15;
        }
      }
    }
  }

  // Reprices a single 1 or 9 by what stands nearby, unless it is the first dora. The six cases
  // test the upper and lower ends in turn, and those for one end exclude each other, so a tile
  // meets at most one.
  void loneTerminals() {
    const auto& q = g_.comp_EQ;
    const int dora = g_.comp_DORA[0];
    for (int rule = 1; rule <= 6; ++rule) {
      for (int b = 0; b <= 20; b += 10) {
        auto cc = [&](int dd) { return q[b + dd]; };
        const bool oneFree = b + 1 != dora;
        const bool nineFree = b + 9 != dora;
        switch (rule) {
          case 1:
            if (cc(1) == 1 && cc(2) == 0 && cc(3) == 0 && cc(4) == 0 && cc(5) > 0 && oneFree)
              val_[b + 1] += 1;
            break;
          case 2:
            if (cc(9) == 1 && cc(8) == 0 && cc(7) == 0 && cc(6) == 0 && cc(5) > 0 && nineFree)
              val_[b + 9] += 1;
            break;
          case 3:
            // A lone 1 with 2 and 3 empty and a 4 held drops to 2, below even a plain honour. The
            // value is replaced, so earlier adjustments to this tile are lost.
            if (cc(1) == 1 && cc(2) == 0 && cc(3) == 0 && cc(4) > 0 && oneFree) val_[b + 1] = 2;
            break;
          case 4:
            if (cc(9) == 1 && cc(8) == 0 && cc(7) == 0 && cc(6) > 0 && nineFree) val_[b + 9] = 2;
            break;
          case 5:
            if (cc(1) == 1 && cc(2) > 0 && cc(3) == 0 && cc(4) == 1 && cc(5) == 0 && oneFree)
              val_[b + 1] = 2;
            break;
          default:
            if (cc(9) == 1 && cc(8) > 0 && cc(7) == 0 && cc(6) == 1 && cc(5) == 0 && nineFree)
              val_[b + 9] = 2;
            break;
        }
      }
    }
  }

  // Finds the start digit whose three-tile run is most complete across the three suits, counting
  // held kinds and not copies. Holding 2-3-4 in two suits and 2 and 4 in the third gives
  // comp_SANKA 8 and comp_SAN2 2. A tie keeps the lower start.
  void tripleRunWindow() {
    int best = -1;
    for (int t = 1; t <= 7; ++t) {
      int held = 0;
      for (int b = 0; b <= 20; b += 10) {
        for (int k = 0; k < 3; ++k) {
          if (g_.comp_EQ[b + t + k] > 0) ++held;
        }
      }
      if (held > best) {
        best = held;
        g_.comp_SANKA = held;
        g_.comp_SAN2 = t;
      }
    }
  }

  // Marks both outer tiles of each isolated two-tile run, so that a wait shared by two shapes can
  // be priced lower. With 2-3 and 5-6 in a suit, tile 4 collects two marks, and readers act on
  // more than one.
  void waitMarks() {
    const auto& q = g_.comp_EQ;
    for (int b = 0; b <= 20; b += 10) {
      auto cc = [&](int v) { return (v >= 1 && v <= 9) ? q[b + v] : 0; };
      for (int v = 0; v <= 7; ++v) {
        // Two touching pairs also meet the condition below, so they leave two marks on each side
        // and count as a shared wait by themselves. Marks may land on slots such as 0, 10 or 30,
        // which waitMark does not read.
        if (cc(v) == 0 && cc(v + 1) == 2 && cc(v + 2) == 2 && cc(v + 3) == 0) {
          ++marks_[b + v];
          ++marks_[b + v + 3];
        }
        const bool one = cc(v + 1) == 1 || cc(v + 1) == 2;
        const bool two = cc(v + 2) == 1 || cc(v + 2) == 2;
        if (cc(v) == 0 && one && two && cc(v + 3) == 0) {
          ++marks_[b + v];
          ++marks_[b + v + 3];
        }
      }
    }
  }

  // ---- Counting pass ----

  void setsAt(int from, int to, std::string_view pattern, int sets) {
    // Each start is tried once, but the scan goes on after a match, so one call can find several
    // separate shapes in the suit. firstSetAt stops at the first instead.
    for (int p = from; p <= to; ++p) {
      if (fitsTake(p, pattern)) g_.comp_futa += sets;
    }
  }
  void firstSetAt(int from, int to, std::string_view pattern, int sets) {
    for (int p = from; p <= to; ++p) {
      if (fitsTake(p, pattern)) {
        g_.comp_futa += sets;
        return;
      }
    }
  }
  void shapesAt(int from, int to, std::string_view pattern, int pairs, int partial) {
    for (int p = from; p <= to; ++p) {
      if (fitsTake(p, pattern)) {
        g_.comp_toitu += pairs;
        g_.comp_muni += partial;
      }
    }
  }
  // Counts 1 and 2, or 2 and 1, at two positions: a pair beside a lone tile.
  void pairBesideAt(int p1, int p2) {
    const int a = countAt(p1);
    const int b = countAt(p2);
    if ((a == 1 && b == 2) || (a == 2 && b == 1)) {
      cnt_[base_ + p1] = 0;
      cnt_[base_ + p2] = 0;
      ++g_.comp_toitu;
      ++g_.comp_muni;
    }
  }

  // The counting pass of one suit depends on the suit's counts alone: what it finds (sets,
  // pairs and partial shapes) and the counts it leaves are kept by the suit's counts in base 5,
  // as they are asked for, in a table of a fixed size (a new entry takes the place of the one
  // in its slot): however long the game plays, it holds no more.
  void countSuit(int s) {
    base_ = 10 * s;
    const int key = suitKey(cnt_);
    // On the heap: a thread that never plays (the sound's, the driver's) carries none.
    thread_local const std::unique_ptr<SuitPassTable> table = std::make_unique<SuitPassTable>();
    SuitPassTable& known = *table;
    if (key >= 0) {
      if (const std::uint32_t* entry = known.find(key); entry != nullptr) {
        // The figures are packed as sets in bits 0 to 2, pairs in 3 to 6, partial shapes in 7 to
        // 10 and the remaining counts above. For 1-2-3 and a pair of fives the key is 1 + 5 + 25 +
        // 2 * 625 = 1281 and the entry is 1 + 8 + 128 = 137: one set, one pair, one partial shape,
        // nothing left.
        const std::uint32_t found = *entry;
        const int sets = static_cast<int>(found & 7u);
        // A hit must leave the same state as a full count: comp_futa is replaced for this suit,
        // while the pair, partial and overall set totals grow.
        g_.comp_futa = sets;
        g_.comp_toitu += static_cast<int>((found >> 3) & 15u);
        g_.comp_muni += static_cast<int>((found >> 7) & 15u);
        g_.comp_futa5 += sets;
        int left = static_cast<int>(found >> 11);
        for (int d = 1; d <= 9; ++d, left /= 5) cnt_[base_ + d] = left % 5;
        return;
      }
    }
    // Pairs and partial shapes are running totals over the suits, so the entry stores the
    // difference made by this one. Storing the totals would carry the earlier suits into every
    // later hit.
    const int toitu = g_.comp_toitu;
    const int muni = g_.comp_muni;
    countSuitShapes();
    const int pairs = g_.comp_toitu - toitu;
    const int partial = g_.comp_muni - muni;
    const int left = suitKey(cnt_);
    // A figure too large for its field would spill into the next, so such a result is not kept.
    // The remaining counts reach at most 1,953,124, below 2^21, and just fit in the 21 bits above
    // bit 10.
    if (key >= 0 && left >= 0 && g_.comp_futa >= 0 && g_.comp_futa <= 7 && pairs >= 0 &&
        pairs <= 15 && partial >= 0 && partial <= 15) {
      known.put(key, static_cast<std::uint32_t>(g_.comp_futa) |
                         static_cast<std::uint32_t>(pairs) << 3 |
                         static_cast<std::uint32_t>(partial) << 7 |
                         static_cast<std::uint32_t>(left) << 11);
    }
  }

  // The current suit's counts in base 5 (digit d counts 5^(d-1)); -1 when one is outside 0..4.
  int suitKey(const std::array<int, 38>& a) const {
    // Reading from 9 down to 1 makes digit 1 the units place, the order in which countSuit unpacks
    // the remaining counts. A count outside 0 to 4 would blur into its neighbour's place, hence
    // the refusal.
    int key = 0;
    for (int d = 9; d >= 1; --d) {
      const int n = a[base_ + d];
      if (n < 0 || n > 4) return -1;
      key = key * 5 + n;
    }
    return key;
  }

  // The shapes are tried in a fixed order, numbered on the right; each takes what it finds
  // out of the counts before the next is tried.
  void countSuitShapes() {
    // comp_futa counts this suit alone and starts over, while comp_toitu and comp_muni carry on
    // from the suit before.
    g_.comp_futa = 0;
    // The four tiles go together as one set: 2-3-4-5 on its own leaves no loose tile behind to be
    // counted as a partial shape later.
    setsAt(0, 5, "011110", 1);         // 1
    setsAt(1, 5, "01210", 1);          // 2
    firstSetAt(1, 7, "222", 2);        // 3
    firstSetAt(1, 7, "+++", 1);        // 4
    firstSetAt(0, 6, "0+++0", 1);      // 5
    setsAt(0, 6, "01110", 1);          // 6
    setsAt(0, 5, "011110", 1);         // 7
    setsAt(1, 5, "01210", 1);          // 8
    setsAt(0, 5, "02110", 1);          // 9
    setsAt(1, 6, "01120", 1);          // 10
    setsAt(1, 9, "3", 1);              // 11
    // Touching pairs of tiles at the very ends, 1-2 and 8-9, are left out here and wait for step
    // 29, so the gapped shapes in between may claim those tiles first.
    shapesAt(2, 7, "11", 0, 1);        // 12
    shapesAt(0, 3, "00101020", 1, 1);  // 13
    shapesAt(0, 0, "0101020", 1, 1);   // 14
    shapesAt(0, 3, "02010100", 1, 1);  // 15
    shapesAt(4, 4, "0201010", 1, 1);   // 16
    shapesAt(1, 3, "10+0+01", 0, 2);   // 17
    shapesAt(1, 5, "10101", 0, 1);     // 18
    for (int p = 2; p <= 7; ++p) {     // 19
      if (fitsTake(p, "12") || fitsTake(p, "21")) {
        ++g_.comp_toitu;
        ++g_.comp_muni;
      }
    }
    for (int m = 0; m <= 4; ++m) {  // 20
      shapesAt(m + 2, m + 2, "1020", 1, 1);
      shapesAt(m + 1, m + 1, "0201", 1, 1);
    }
    shapesAt(1, 1, "11010", 0, 1);  // 21
    shapesAt(5, 5, "01011", 0, 1);  // 22
    shapesAt(1, 7, "101", 0, 1);    // 23
    // Steps 4 to 23 may have uncovered new touching tiles, so these are looked for again, now
    // together with two touching pairs, which count as one pair and two partial shapes.
    for (int p = 2; p <= 7; ++p) {  // 24
      shapesAt(p, p, "11", 0, 1);
      shapesAt(p, p, "22", 1, 2);
    }
    firstSetAt(1, 7, "+++", 1);  // 25
    shapesAt(1, 1, "22", 1, 1);  // 26
    shapesAt(8, 8, "22", 1, 1);  // 27
    setsAt(1, 9, "4", 1);        // 28
    shapesAt(1, 1, "11", 0, 1);  // 29
    shapesAt(8, 8, "11", 0, 1);
    shapesAt(1, 1, "12010", 1, 1);  // 30
    pairBesideAt(1, 2);             // 31
    pairBesideAt(1, 3);
    shapesAt(8, 8, "12", 1, 1);     // 32
    shapesAt(5, 5, "01021", 1, 1);  // 33
    shapesAt(8, 8, "21", 1, 1);     // 34
    pairBesideAt(7, 9);             // 35
    // What remains stands alone: a pair counts both as a pair and as a partial shape, and a single
    // tile is dropped without counting.
    for (int p = 1; p <= 9; ++p) {  // 36
      if (countAt(p) == 2) {
        cnt_[base_ + p] = 0;
        ++g_.comp_toitu;
        ++g_.comp_muni;
      } else if (countAt(p) == 1) {
        cnt_[base_ + p] = 0;
      }
    }
    g_.comp_futa5 += g_.comp_futa;
  }

  void countingPass() {
    for (int s = 0; s < 3; ++s) countSuit(s);
    int honourPairs = 0;
    for (int t = 31; t <= 37; ++t) {
      if (cnt_[t] == 2) {
        ++honourPairs;
      } else if (cnt_[t] >= 3) {
        ++g_.comp_futa5;
      }
      // The honours are cleared for this pass only; candidateSuit loads all counts afresh, and
      // candidateHonours relies on that.
      cnt_[t] = 0;
    }
    // A single honour pair is left out, while two or more count in full: two suit pairs with one
    // honour pair give 2, with two honour pairs 4. pairsFound returns this figure until
    // candidateHonours replaces it.
    g_.comp_PLAYER_Old_toitu[mn_] = (honourPairs == 1 ? 0 : honourPairs) + g_.comp_toitu;
    g_.comp_futa5 += g_.comp_furokazu[mn_];
    // A call decision starts with one set more than the tiles show. This and the comp_furokazu
    // sets must be added before allTripletsPlan, which compares its triplets with the total.
    if (g_.THINK_kind == GameController::T_ACTION) ++g_.comp_futa5;
    allTripletsPlan();
  }

  // Switches the seat to all triplets when an honour that matters is paired or tripled and the
  // rest of the hand fits. It can only turn the plan on; nothing here turns it off.
  void allTripletsPlan() {
    const auto& q = g_.comp_Q;
    auto valuePair = [&](int t) {
      return isTile(t) && ((q[t] == 2 && g_.comp_NOPAI[t] > 0) || q[t] == 3);
    };
    bool considered = valuePair(g_.comp_MYFU) || valuePair(g_.comp_BAFU);
    for (int t = 35; t <= 37; ++t) considered = considered || valuePair(t);
    if (!considered) return;
    int tr = 0;
    int pr = 0;
    for (int t = 1; t <= 37; ++t) {
      if (q[t] >= 3) ++tr;
      if (g_.comp_IE_FUROKIND[1][t] != 0) ++tr;
      // A triplet counts here as well as in tr. One triplet and three more pairs therefore give tr
      // 1 and pr 4.
      if (q[t] >= 2) ++pr;
    }
    const int futa5 = g_.comp_futa5;
    const int points = g_.PLAYER_tokuten[mn_];
    // Demanding tr == futa5 means the sets found are matched by triplets, so a hand that already
    // has a run normally fails these lines. With tr 1, pr 4 and one set in total the first line
    // holds.
    const bool plan = (tr > 0 && pr > 3 && tr == futa5) ||
                      (tr > 1 && pr > 2 && tr == futa5 && points >= g_.PLUSTEN + 24000) ||
                      (tr > 0 && pr > 4 && futa5 <= 1) ||
                      (highLevel() && pr == 5 && points <= g_.PLUSTEN + 30000 && futa5 == 0);
    if (plan) g_.comp_TOITOI_ON[mn_] = 1;
  }

  // ---- Candidate pass ----

  // The end a four-tile run gives up.
  void fourRunColumn(int t1, int v) {
    // The tests go by priority: a dora at an end is kept, then the three-suit window, then the end
    // beside a dora just outside, and last the digit. With none of these, 2-3-4-5 gives up the 2
    // with offset 3, pointing to the 5, while 5-6-7-8 gives up the 8.
    const int t4 = t1 + 3;
    int cand;
    int off;
    if (isDora(t1)) {
      cand = t4, off = -3;
    } else if (isDora(t4)) {
      cand = t1, off = 3;
    } else if (g_.comp_SANKA > 6 && g_.comp_SAN2 == digit(t1)) {
      cand = t4, off = -3;
    } else if (g_.comp_SANKA > 6 && g_.comp_SAN2 == digit(t1) + 1) {
      cand = t1, off = 3;
    } else if (isDora(t1 - 1)) {
      cand = t4, off = -3;
    } else if (isDora(t4 + 1)) {
      cand = t1, off = 3;
    } else if (digit(t1) < 4) {
      cand = t1, off = 3;
    } else {
      cand = t4, off = -3;
    }
    addColumn(v, cand, off, 1);
    markSetInSuit();
    listDiscards(t1 - 1, {1, 4});
    // Offsets count from the tile below the run, so these are the four tiles and one on each side.
    // A side beyond the suit lands on a slot that is no tile and is filtered out when listed.
    listUsefulDraws(t1 - 1, {0, 1, 2, 3, 4, 5});
  }

  void fourRuns(bool levelFourLow) {
    for (int p = 0; p <= 5; ++p) {
      if (!fitsTake(p, "011110")) continue;
      const int t1 = tile(p + 1);
      // A run touching the end of the suit, 1-2-3-4 or 6-7-8-9, gives up its extra tile cheaply at
      // 14; the others hold at 59. In the first pass level 4 uses 14 throughout.
      int v = (digit(t1) == 1 || digit(t1) == 6) ? 14 : 59;
      if (levelFourLow && level_ == 4) v = 14;
      fourRunColumn(t1, v);
    }
  }

  void runWithMiddlePair() {
    for (int p = 1; p <= 5; ++p) {
      if (!fitsTake(p, "01210")) continue;
      const int t1 = tile(p + 1);
      const int t3 = t1 + 2;
      // The spare middle tile is cheap at 8 once the seat has discarded either end tile of the
      // run, and holds at 60 otherwise.
      addColumn(ownDiscard(t1) || ownDiscard(t3) ? 8 : 60, t1 + 1, 0, 0);
      markSetInSuit();
      listDiscards(t1 - 1, {2});
      listUsefulDraws(t1 - 1, {0, 1, 3, 4});
    }
  }

  void runColumn(int t1, bool withList) {
    // A complete run is priced far above loose shapes, so it is broken only when little else is
    // left.
    addColumn(150, t1, 0, 0);
    markSetInSuit();
    if (withList) listDiscards(t1, {0, 2});
  }

  void firstRun(std::string_view pattern, int from, int to, int offset, bool withList) {
    for (int p = from; p <= to; ++p) {
      // Returns after the first match, so a suit holding two such runs needs another call to take
      // the second.
      if (fitsTake(p, pattern)) {
        runColumn(tile(p + offset), withList);
        return;
      }
    }
  }

  // Reduces the given copy to see how much one reading yields, without touching cnt_. For
  // 2-3-4-5-5 low-first takes 2-3-4 and keeps the pair, scoring 4 or 5; high-first takes 3-4-5,
  // strands 2 and 5 and scores 3.
  int readingScore(std::array<int, 38>& a, bool highFirst) {
    int score = 0;
    if (highFirst) {
      for (int p = 7; p >= 1; --p) {
        if (seqAt(a, p)) takeSeq(a, p), score += 3;
      }
    } else {
      for (int p = 1; p <= 7; ++p) {
        if (seqAt(a, p)) takeSeq(a, p), score += 3;
      }
    }
    // A sweep takes at most one run per start, so 2-2-3-3-4-4 needs this second one for its other
    // run.
    for (int p = 1; p <= 7; ++p) {
      if (seqAt(a, p)) takeSeq(a, p), score += 3;
    }
    for (int p = 1; p <= 9; ++p) {
      if (countAt(a, p) >= 3) a[base_ + p] -= 3, score += 3;
    }
    for (int q = 1; q <= 8; ++q) {
      const int x = countAt(a, q);
      const int y = countAt(a, q + 1);
      if ((x == 2 && y == 1) || (x == 1 && y == 2)) {
        a[base_ + q] = 0;
        a[base_ + q + 1] = 0;
        score += 3;
      }
    }
    for (int p = highFirst ? 0 : 1; p <= (highFirst ? 7 : 6); ++p) {
      if (fits(a, p, "0110")) take(a, p, "0110"), score += 2;
    }
    if (countAt(a, 1) == 1 && countAt(a, 2) == 1 && countAt(a, 3) == 0)
      take(a, 1, "11"), score += 1;
    if (countAt(a, 8) == 1 && countAt(a, 9) == 1 && countAt(a, 7) == 0)
      take(a, 8, "11"), score += 1;
    for (int p = 0; p <= 6; ++p) {
      if (fits(a, p, "01010")) take(a, p, "01010"), score += 1;
    }
    for (int p = 1; p <= 9; ++p) {
      // A pair is worth 2 when the counting pass found none in the suits and 1 otherwise.
      if (countAt(a, p) >= 2) a[base_ + p] -= 2, score += g_.comp_toitu == 0 ? 2 : 1;
    }
    return score;
  }

  void readingDirection() {
    bool anySeq = false;
    for (int p = 1; p <= 7; ++p) anySeq = anySeq || seqAt(cnt_, p);
    // Without a run there is nothing to decide, and triplets are left in place for shape 13.
    if (!anySeq) return;
    // The trial copies still hold the whole suit, including tiles the earlier shapes took from
    // cnt_. Scoring uses them up, so this method can run only once per suit.
    const int lowScore = readingScore(low_, false);
    const int highScore = readingScore(high_, true);
    // At most two runs are taken, both from the better end; equal scores read from the low end.
    for (int n = 0; n < 2; ++n) {
      if (lowScore < highScore) {
        for (int p = 7; p >= 1; --p) {
          if (seqAt(cnt_, p)) {
            takeSeq(cnt_, p);
            runColumn(tile(p), true);
            break;
          }
        }
      } else {
        for (int p = 1; p <= 7; ++p) {
          if (seqAt(cnt_, p)) {
            takeSeq(cnt_, p);
            runColumn(tile(p), true);
            break;
          }
        }
      }
    }
    for (int p = 1; p <= 9; ++p) {
      if (countAt(p) >= 3) {
        cnt_[base_ + p] -= 3;
        addColumn(149, tile(p), 0, 0);
        listDiscards(tile(p), {0});
      }
    }
  }

  // A pair beside a run: keep the run, give up a copy of the pair.
  void pairBesideRun() {
    for (int p = 0; p <= 5; ++p) {
      if (!fitsTake(p, "02110")) continue;
      const int t1 = tile(p + 1);
      // The cost follows the pair's tile, with 2 added when fewer than two pairs are known, since
      // the copy given up may be the only pair. For 5-5-6-7 with a plain value of 17 that is 18,
      // or 20.
      addColumn(value(t1) + 1 + (pairsFound() < 2 ? 2 : 0), t1, 0, 0);
      markSetInSuit();
      listDiscards(t1 - 1, {1, 3});
      // For 5-5-6-7 these are the 5 and the 8; for the mirrored 5-6-7-7 below they are the 4 and
      // the 7.
      listUsefulDraws(t1 - 1, {1, 4});
    }
    for (int p = 1; p <= 6; ++p) {
      if (!fitsTake(p, "01120")) continue;
      const int t1 = tile(p + 1);
      const int t3 = t1 + 2;
      addColumn(value(t3) + 1 + (pairsFound() < 2 ? 2 : 0), t3, 0, 0);
      markSetInSuit();
      listDiscards(t1 - 1, {1, 3});
      listUsefulDraws(t1 - 1, {0, 3});
    }
  }

  // Two touching lone tiles; `soften` is the weaker change of the far neighbours.
  void twoSided(int p, bool soften) {
    const int t1 = tile(p);
    const int t2 = t1 + 1;
    int v = 77;
    // Having discarded one of the two tiles the run waits on cuts its value from 77 to 35, so it
    // is broken up much sooner.
    if (ownDiscard(t1 - 1) || ownDiscard(t2 + 1)) v = 35;
    if (isDora(t1) || isDora(t2)) v += 6;
    int cand = t1;
    int off = 1;
    const int d1 = digit(t1);
    // Five of the nine window tiles are enough here. If the lower tile lies in the window the
    // upper one becomes the candidate: for a window starting at 4, a 6-7 gives up the 7.
    if (g_.comp_SANKA > 4 &&
        (d1 == g_.comp_SAN2 || d1 == g_.comp_SAN2 + 1 || d1 == g_.comp_SAN2 + 2)) {
      cand = t2, off = -1;
    }
    // A lone tile one gap away, such as the 3 beside 5-6, gets cheaper now. That shows only if it
    // is still alone when the last step of candidateSuit makes its column, so this has to come
    // before.
    if (countAt(p - 1) == 0 && countAt(p - 2) == 1 && isTile(t1 - 2)) {
      if (soften) {
        val_[t1 - 2] -= d1 > 4 ? 5 : 3;
      } else {
        val_[t1 - 2] = d1 < 5 ? 8 : 11;
      }
    }
    if (countAt(p + 2) == 0 && countAt(p + 3) == 1 && isTile(t2 + 2)) {
      if (soften) {
        val_[t2 + 2] -= d1 > 4 ? 3 : 5;
      } else {
        val_[t2 + 2] = d1 > 4 ? 8 : 11;
      }
    }
    // Both sides are checked because another shape may share either wait: with 2-3 and 5-6 held,
    // the shared 4 brings the value from 77 to 72.
    if (waitMark(t1 - 1) > 1 || waitMark(t2 + 1) > 1) v -= 5;
    addColumn(v, cand, off, 1);
    listDiscards(t1, {0, 1});
    listUsefulDraws(t1, {-1, 0, 1, 2});
  }

  // One column per shape found, the shapes tried in the numbered order; the lone tiles and
  // pairs left at the end become columns of their own.
  void candidateSuit(int s) {
    base_ = 10 * s;
    // appendColumns copies the filled columns, so those of the suit before must be gone or they
    // would be entered twice.
    g_.comp_Mf = {};
    // The counting pass left its counts mostly empty. Honours are loaded as well, and
    // candidateHonours reads them after the last suit.
    for (int t = 1; t <= 37; ++t) cnt_[t] = g_.comp_EQ[t];
    col_ = 1;
    const bool hi = highLevel();

    if (hi) fourRuns(true);         // 1
    if (hi) runWithMiddlePair();    // 2
    for (int p = 1; p <= 7; ++p) {  // 3
      if (fitsTake(p, "222")) {
        addColumn(250, tile(p), 0, 0);
        markSetInSuit();
        break;
      }
    }
    readingDirection();                 // 4
    firstRun("0+++0", 0, 6, 1, false);  // 5
    firstRun("+++", 1, 7, 0, true);     // 6
    firstRun("0+++0", 0, 6, 1, false);  // 7
    for (int p = 0; p <= 6; ++p) {      // 8
      if (fitsTake(p, "01110")) runColumn(tile(p + 1), false);
    }
    if (hi) fourRuns(false);        // 9
    if (hi) runWithMiddlePair();    // 10
    if (hi) pairBesideRun();        // 11, 12
    for (int p = 1; p <= 9; ++p) {  // 13
      if (fitsTake(p, "3")) {
        addColumn(149, tile(p), 0, 0);
        listDiscards(tile(p), {0});
      }
    }
    if (hi) oneGapShapes();         // 14, 15
    for (int p = 2; p <= 7; ++p) {  // 16
      if (fitsTake(p, "11")) twoSided(p, false);
    }
    if (hi) spreadShapes();         // 17 to 27
    for (int p = 2; p <= 7; ++p) {  // 28
      // Levels 1 and 2 skip this second look; level 3 does take it, although the shapes marked hi
      // need level 4.
      if (level_ < 3) break;
      if (fitsTake(p, "11")) twoSided(p, true);
      if (fitsTake(p, "22")) {
        const int t1 = tile(p);
        // The first pair of two is given up unless it is the dora; there is no alternative tile,
        // so the offset stays 0.
        addColumn(17, isDora(t1) ? t1 + 1 : t1, 0, 0);
        listDiscards(t1, {0, 1});
        listUsefulDraws(t1, {-1, 0, 1, 2});
      }
    }
    firstRun("+++", 1, 7, 0, false);  // 29
    if (fitsTake(1, "22")) {          // 30
      const int one = tile(1);
      if (isDora(one)) {
        addColumn(12, one + 1, -1, 1);
      } else {
        addColumn(12, one, 1, 1);
      }
      listDiscards(one, {0, 1});
      listUsefulDraws(one, {0, 1, 2});
    }
    if (fitsTake(8, "22")) {  // 31
      const int eight = tile(8);
      if (isDora(eight + 1)) {
        addColumn(12, eight, 1, 1);
      } else {
        addColumn(12, eight + 1, -1, 1);
      }
      listDiscards(eight, {0, 1});
      listUsefulDraws(eight, {-1, 0, 1});
    }
    for (int p = 1; p <= 9; ++p) {  // 32
      if (fitsTake(p, "4")) {
        addColumn(90, tile(p), 0, 0);
        listDiscards(tile(p), {0});
      }
    }
    if (hi) terminalShapes();       // 33 to 43
    for (int p = 1; p <= 9; ++p) {  // 44, 45
      const int t = tile(p);
      if (countAt(p) == 2) {
        cnt_[t] = 0;
        // These level figures hold for a hand with more than two pairs; with fewer a pair is worth
        // 78 at all levels. The only suit pair gains 30 and reaches 108, and as a dora 158, above
        // even a finished run at 150.
        int v = level_ > 3 ? 56 : (level_ == 3 ? 27 : 18);
        if (pairsFound() <= 2) v = 78;
        if (isDora(t)) v += 50;
        if (g_.comp_toitu == 1) v += 30;
        addColumn(v, t, 0, 0);
        listDiscards(t, {0});
        listUsefulDraws(t, {0});
      }
      if (countAt(p) == 1) {
        cnt_[t] = 0;
        // A lone tile flagged in compQ_Aka is held at 45, far above the usual 17 of a five. Others
        // use the value tuned by valueStage and twoSided.
        addColumn(g_.compQ_Aka[t] > 0 ? 45 : value(t), t, 0, 0);
        listDiscards(t, {0});
        listUsefulDraws(t, {-1, 0, 1});
      }
    }
    appendColumns(s);
  }

  // Shapes 14 and 15: two-tile runs with gapped tiles beside them, levels 4 and 5.
  void oneGapShapes() {
    // For p = 0 the shape is 2, 4, 6-7. The 2 is given up with the 4 as alternative, and the
    // useful draws come out as 2, 3, 4, 5 and 8.
    for (int p = 0; p <= 1; ++p) {  // 14
      if (!fitsTake(p, "001010110")) continue;
      const int x1 = tile(p + 2);
      addColumn(55, x1, 2, 1);
      listDiscards(x1 - 1, {1, 6});
      listUsefulDraws(x1 - 1, {1, 2, 3, 4, 7});
    }
    // The mirrored case: for p = 1 the shape is 2-3, 5, 7, the 7 goes with the 5 as alternative,
    // and the draws are 1, 4, 5, 6 and 7.
    for (int p = 1; p <= 2; ++p) {  // 15
      if (!fitsTake(p, "011010100")) continue;
      const int x1 = tile(p + 1);
      addColumn(56, tile(p + 6), -2, 1);
      listDiscards(x1 - 1, {1, 4, 6});
      listUsefulDraws(x1 - 1, {0, 3, 4, 5, 6});
    }
  }

  // Shapes 17 to 27: shapes spread over several positions, levels 4 and 5.
  void spreadShapes() {
    // When this is true the candidate is a copy of the pair, not the far lone tile, in spite of
    // the name: for 2, 4, 6-6 the 6 goes, otherwise the 2. With fewer than two pairs, or a triplet
    // plan, the pair stays.
    const bool keepPair = pairsFound() >= 2 && allTripletsOn() <= 0;
    for (int p = 0; p <= 3; ++p) {  // 17
      if (!fitsTake(p, "00101020")) continue;
      const int x1 = tile(p + 2);
      addColumn(48, keepPair ? tile(p + 6) : x1, 0, 0);
      listDiscards(x1, {0, 2, 4});
      listUsefulDraws(x1, {0, 1, 2, 3, 4});
    }
    if (fitsTake(0, "0101020")) {  // 18
      addColumn(48, keepPair ? tile(5) : tile(1), 0, 0);
      listDiscards(tile(1), {0, 2, 4});
      listUsefulDraws(tile(1), {0, 1, 2, 3, 4});
    }
    for (int p = 0; p <= 3; ++p) {  // 19
      if (!fitsTake(p, "02010100")) continue;
      const int pr = tile(p + 1);
      addColumn(47, keepPair ? pr : tile(p + 5), 0, 0);
      listDiscards(pr, {0, 2, 4});
      listUsefulDraws(pr, {0, 1, 2, 3, 4});
    }
    if (fitsTake(4, "0201010")) {  // 20
      addColumn(47, keepPair ? tile(5) : tile(9), 0, 0);
      listDiscards(tile(5), {0, 2, 4});
      listUsefulDraws(tile(5), {0, 1, 2, 3, 4});
    }
    for (int p = 1; p <= 3; ++p) {  // 21
      if (!fitsTake(p, "10+0+01")) continue;
      const int x1 = tile(p);
      // Seven window tiles protect the low end at any time, exactly six only up to turn 9.
      // Otherwise the low end is the one given up.
      const bool window = digit(x1) == g_.comp_SAN2 &&
                          (g_.comp_SANKA > 6 || (g_.comp_SANKA == 6 && g_.JYUNMOKU <= 9));
      if (isDora(x1) || window) {
        addColumn(54, tile(p + 6), -6, 1);
      } else {
        addColumn(54, x1, 6, 1);
      }
      listDiscards(x1, {0, 2, 4, 6});
      listUsefulDraws(x1, {0, 1, 2, 3, 4, 5, 6});
    }
    for (int p = 1; p <= 5; ++p) {  // 22
      if (!fitsTake(p, "10101")) continue;
      const int x1 = tile(p);
      const int x2 = x1 + 2;
      const int x3 = x1 + 4;
      // The candidate is one of the two ends, as the middle tile serves both gaps. With 3, 5, 7
      // and dora 4 the 7 goes and the offset -4 points to the 3.
      if (isDora(x1) || isDora(x1 + 1)) {
        addColumn(74, x3, -4, 1);
      } else if (isDora(x2 + 1)) {
        addColumn(74, x1, 4, 1);
      } else if (g_.comp_SANKA > 6 && digit(x1) == g_.comp_SAN2) {
        addColumn(74, x3, -4, 1);
      } else {
        addColumn(74, x1, 4, 1);
      }
      listDiscards(x1, {0, 2, 4});
      listUsefulDraws(x1, {0, 1, 2, 3, 4});
    }
    for (int p = 2; p <= 7; ++p) {  // 23
      const int t1 = tile(p);
      const int t2 = t1 + 1;
      // With few pairs, or a triplet plan, the lone tile is the candidate at 52; otherwise a copy
      // of the pair goes at 25. For 4-5-5 that means the 4 or a 5.
      const bool single = pairsFound() < 2 || allTripletsOn() != 0;
      const int markDrop = (waitMark(t1 - 1) > 1 || waitMark(t2 + 1) > 1) ? 5 : 0;
      if (fitsTake(p, "12")) {
        addColumn((single ? 52 : 25) - markDrop, single ? t1 : t2, single ? 1 : -1, 0);
        listDiscards(t1, {0, 1});
        listUsefulDraws(t1, {-1, 1, 2});
      }
      if (fitsTake(p, "21")) {
        addColumn((single ? 52 : 25) - markDrop, single ? t2 : t1, single ? -1 : 1, 0);
        listDiscards(t1, {0, 1});
        listUsefulDraws(t1, {-1, 0, 2});
      }
    }
    const bool single = pairsFound() < 2 || allTripletsOn() > 0;
    for (int m = 0; m <= 4; ++m) {  // 24
      if (fitsTake(m + 2, "1020")) {
        const int x = tile(m + 2);
        if (single) {
          addColumn(54, x, 2, 1);
        } else {
          addColumn(54, x + 2, -2, 1);
        }
        listDiscards(x, {0, 2});
        listUsefulDraws(x, {1, 2});
      }
      if (fitsTake(m + 1, "0201")) {
        const int pr = tile(m + 2);
        if (single) {
          addColumn(54, pr + 2, -2, 1);
        } else {
          addColumn(54, pr, 2, 1);
        }
        listDiscards(pr, {0, 2});
        listUsefulDraws(pr, {0, 1});
      }
    }
    // The 1 adds little to 2 and 4, so this column is almost the cheapest; the 3 fills the shape.
    // Shape 26 is the same for 6, 8, 9 with the 9 given up.
    if (fitsTake(1, "11010")) {  // 25
      addColumn(5, tile(1), 3, 1);
      listDiscards(tile(1), {0, 3});
      listUsefulDraws(tile(1), {2});
    }
    if (fitsTake(5, "01011")) {  // 26
      addColumn(6, tile(9), -3, 1);
      listDiscards(tile(5), {1, 4});
      listUsefulDraws(tile(5), {2});
    }
    for (int p = 1; p <= 7; ++p) {  // 27
      if (!fitsTake(p, "101")) continue;
      const int x1 = tile(p);
      const int x2 = x1 + 2;
      const int d1 = digit(x1);
      int v = 62;
      if (d1 == 1 || d1 == 2) v = 57;
      if (d1 == 6 || d1 == 7) v = 58;
      // The dora bonus is added to v only, so the untouched figure can still tell below whether
      // the gap starts at 6 or 7, where the upper tile goes by default and not the lower.
      const int base = v;
      if (isDora(x1) || isDora(x2)) v += 7;
      if (base == 58) {
        if (isDora(x2) || windowAt(digit(x2))) {
          addColumn(v, x1, 2, 1);
        } else {
          addColumn(v, x2, -2, 1);
        }
      } else if (isDora(x1) || windowAt(d1)) {
        addColumn(v, x2, -2, 1);
      } else {
        addColumn(v, x1, 2, 1);
      }
      listDiscards(x1, {0, 2});
      listUsefulDraws(x1, {0, 1, 2});
    }
  }

  // Shapes 33 to 43: shapes at the ends of a suit, levels 4 and 5.
  void terminalShapes() {
    const int one = tile(1);
    const int eight = tile(8);
    // No test for an empty third place is made: the scans for runs come earlier in candidateSuit,
    // so 1 and 2 are taken as a pair of neighbours whatever stands beyond.
    if (countAt(1) == 1 && countAt(2) == 1) {  // 33
      take(1, "11");
      int v = 38;
      if (isDora(one) || isDora(one + 1)) v += 27;
      // A third tile that another shape also waits on lowers the value, here by 6; the shapes with
      // a pair below lose 5.
      if (waitMark(one + 2) > 1) v -= 6;
      addColumn(v, one, 1, 1);
      listDiscards(one, {0, 1});
      listUsefulDraws(one, {0, 1, 2});
    }
    if (countAt(8) == 1 && countAt(9) == 1) {
      take(8, "11");
      int v = 37;
      if (isDora(eight) || isDora(eight + 1)) v += 27;
      if (waitMark(eight - 1) > 1) v -= 6;
      addColumn(v, eight + 1, -1, 1);
      listDiscards(eight, {0, 1});
      listUsefulDraws(eight, {-1, 0, 1});
    }
    if (fitsTake(1, "12010")) {  // 34
      if (windowAt(1) || isDora(one)) {
        addColumn(8, one + 3, -3, 1);
      } else {
        addColumn(8, one, 3, 1);
      }
      listDiscards(one, {0, 3});
      listUsefulDraws(one, {1, 2});
    }
    // With two or more pairs and no triplet plan, the next shapes give up a copy of the pair
    // before the lone tile. It is read once because the pair figure does not change while a suit
    // is worked on.
    const bool q = pairsMatter();
    if (countAt(1) == 1 && countAt(2) == 2) {  // 35
      take(1, "12");
      const int v = 26 - (waitMark(one + 2) > 1 ? 5 : 0);
      // For 1-2-2 the 1 is the usual candidate; a window at 1, the 1 as dora or enough pairs turns
      // that into a 2. The offset points to the other tile in both cases.
      if (windowAt(1) || isDora(one) || q) {
        addColumn(v, one + 1, -1, 1);
      } else {
        addColumn(v, one, 1, 1);
      }
      listDiscards(one, {0, 1});
      listUsefulDraws(one, {2, 3});
    }
    if (countAt(1) == 2 && countAt(2) == 1) {  // 36
      take(1, "21");
      const int v = 27 - (waitMark(one + 2) > 1 ? 5 : 0);
      if (windowAt(1) || isDora(one + 1) || q) {
        addColumn(v, one, 1, 1);
      } else {
        addColumn(v, one + 1, -1, 1);
      }
      listDiscards(one, {0, 1});
      listUsefulDraws(one, {0, 2});
    }
    if (countAt(1) == 1 && countAt(2) == 0 && countAt(3) == 2) {  // 37
      take(1, "102");
      if (windowAt(1) || isDora(one) || q) {
        addColumn(41, one + 2, -2, 1);
      } else {
        addColumn(41, one, 2, 1);
      }
      listDiscards(one, {0, 2});
      listUsefulDraws(one, {1, 2});
    }
    if (countAt(1) == 2 && countAt(2) == 0 && countAt(3) == 1) {  // 38
      take(1, "201");
      if (windowAt(1) || isDora(one + 2) || q) {
        addColumn(42, one, 2, 1);
      } else {
        addColumn(42, one + 2, -2, 1);
      }
      listDiscards(one, {0, 2});
      listUsefulDraws(one, {0, 1});
    }
    if (countAt(8) == 1 && countAt(9) == 2) {  // 39
      take(8, "12");
      const int v = 22 - (waitMark(eight - 1) > 1 ? 5 : 0);
      // At the top of the suit the window to protect is 7-8-9, so it is asked for by its start
      // digit 7, for 8-9 shapes as well as those with a 7.
      if (windowAt(7) || isDora(eight) || q) {
        addColumn(v, eight + 1, -1, 1);
      } else {
        addColumn(v, eight, 1, 1);
      }
      listDiscards(eight, {0, 1});
      listUsefulDraws(eight, {-1, 1});
    }
    if (fitsTake(5, "01021")) {  // 40
      const int nine = tile(9);
      if (windowAt(5) || isDora(nine)) {
        addColumn(8, tile(6), 3, 1);
      } else {
        addColumn(8, nine, -3, 1);
      }
      listDiscards(tile(5), {1, 4});
      listUsefulDraws(tile(5), {2, 3});
    }
    if (countAt(8) == 2 && countAt(9) == 1) {  // 41
      take(8, "21");
      const int v = 23 - (waitMark(eight - 1) > 1 ? 5 : 0);
      if (windowAt(7) || isDora(eight + 1) || q) {
        addColumn(v, eight, 1, 1);
      } else {
        addColumn(v, eight + 1, -1, 1);
      }
      listDiscards(eight, {0, 1});
      listUsefulDraws(eight, {0, 2});
    }
    const int seven = tile(7);
    if (countAt(7) == 1 && countAt(8) == 0 && countAt(9) == 2) {  // 42
      take(7, "102");
      if (windowAt(7) || isDora(seven) || q) {
        addColumn(39, seven + 2, -2, 1);
      } else {
        addColumn(39, seven, 2, 1);
      }
      listDiscards(seven, {0, 2});
      listUsefulDraws(seven, {1, 2});
    }
    if (countAt(7) == 2 && countAt(8) == 0 && countAt(9) == 1) {  // 43
      take(7, "201");
      if (windowAt(7) || isDora(seven + 2) || q) {
        addColumn(40, seven, 2, 1);
      } else {
        addColumn(40, seven + 2, -2, 1);
      }
      listDiscards(seven, {0, 2});
      listUsefulDraws(seven, {0, 1});
    }
  }

  void appendColumns(int suit) {
    for (int j = 1; j <= 49; ++j) {
      const int v = g_.comp_Mf[1][j];
      if (v > 0) {
        for (int k = 1; k <= 49; ++k) {
          // A zero in row 1 marks a free column, so only positive values may be stored. Suits are
          // appended in order and honours last, which decides ties in choose.
          if (g_.comp_MO[1][k] != 0) continue;
          g_.comp_MO[1][k] = v;
          g_.comp_MO[2][k] = g_.comp_Mf[2][j];
          g_.comp_MO[4][k] = g_.comp_Mf[4][j];
          g_.comp_MO[5][k] = g_.comp_Mf[5][j];
          break;
        }
      }
      g_.comp_PLAYER_MF[mn_][suit] += v;
    }
  }

  void appendDirect(int t, bool alsoB) {
    // Both lists stop at 40 entries. No duplicate test is needed, as each honour kind is visited
    // once and the suits list no honours.
    if (g_.comp_pokemon < 40) g_.comp_LOCKEN[0][g_.comp_pokemon++] = t;
    if (alsoB && g_.comp_pokemon_p < 40) g_.comp_LOCKEN_p[0][g_.comp_pokemon_p++] = t;
  }

  void candidateHonours() {
    // From here on the figure holds suit pairs alone, so this must follow the three suits, whose
    // shapes read the earlier one. Below, a plain honour pair drops from 78 to 45 when there are
    // more than two suit pairs.
    g_.comp_PLAYER_Old_toitu[mn_] = g_.comp_toitu;
    g_.comp_Mf = {};
    col_ = 1;
    for (int t = 31; t <= 37; ++t) {
      const int have = cnt_[t];
      if (have <= 0) continue;
      if (have == 1) {
        addColumn(value(t), t, 0, 0);
        appendDirect(t, true);
      } else if (have == 2) {
        int v;
        if (t == g_.comp_BAFU || t == g_.comp_MYFU || t >= 35) {
          v = 80;
        } else {
          v = g_.comp_PLAYER_Old_toitu[mn_] > 2 ? 45 : 78;
        }
        addColumn(v, t, 0, 0);
        appendDirect(t, true);
      } else {
        // Three or four copies need no improving draw, so the tile is listed as a discard only.
        addColumn(have == 3 ? 92 : 96, t, 0, 0);
        appendDirect(t, false);
      }
    }
    appendColumns(3);
  }

  // ---- Discard choice ----

  void choose() {
    g_.comp_mowhere = 0;
    int best = 1000;
    // Every column used up at least one tile, so a hand of 14 cannot fill more than 14 and the
    // scan covers them. Strict comparison keeps the first of equal values; with no column, comp_ho
    // stays as the caller left it.
    for (int j = 1; j <= 29; ++j) {
      const int v = g_.comp_MO[1][j];
      if (v >= 1 && v < best) {
        best = v;
        g_.comp_mowhere = j;
        g_.comp_ho = g_.comp_MO[2][j];
      }
    }
    const int ho = g_.comp_ho;
    const int mw = g_.comp_mowhere;
    // A single red five is spared if its shape offers another tile: for 5-6 with the 5 chosen and
    // offset 1, the 6 goes instead.
    if (mw > 0 && (ho == 5 || ho == 15 || ho == 25) && g_.comp_Q[ho] == 1 && g_.compQ_Aka[ho] > 0 &&
        g_.comp_MO[4][mw] != 0) {
      const int alt = ho + g_.comp_MO[4][mw];
      // The offset is cleared even if the swap below does not happen, and the swap needs exactly
      // one copy of the other tile, so that no pair is broken for it.
      g_.comp_MO[4][mw] = 0;
      if (isTile(alt) && g_.comp_Q[alt] == 1) g_.comp_ho = alt;
    }
  }
};

}  // namespace

void GameController::COMPUTER_SIKOU_DECOMPOSITION_ROUTINE_LEVEL5() {
  // The seat indexes tables of four seats, so a value outside 0 to 3 must stop here before the run
  // touches them.
  if (comp_Mn < 0 || comp_Mn > 3) return;
  Decomposition(*this).run();
}

namespace {

// Whether the first 40 slots of a candidate list hold the tile: every slot is compared, with
// no branch per slot.
template <std::size_t N>
bool listed(const Ints<N>& list, int tile) {
  // The loop reads 40 slots whatever the list's size, so a shorter list would be read past its
  // end.
  static_assert(N >= 40);
  int hits = 0;
  for (std::size_t k = 0; k < 40; ++k) hits += list[k] == tile ? 1 : 0;
  return hits != 0;
}

}  // namespace

void GameController::COMPUTER_SIKOU_IISYAN_PREPARE(int kenn, int y1, int y2, int y3, int y4, int y5,
                                                   int y6) {
  // A sixth offset is not supported: any other value here drops the whole call, not just that
  // offset.
  if (y6 != kNoOffset) return;
  for (int y : {y1, y2, y3, y4, y5}) {
    if (y == kNoOffset) continue;
    const int t = kenn + y;
    if (!isTile(t)) continue;
    // The whole list is searched, so a tile offered by several shapes is entered once. When the
    // list is full, further tiles are dropped silently; the counter test also keeps the write
    // inside the list.
    if (listed(comp_LOCKEN[0], t) || comp_pokemon < 0 || comp_pokemon >= 40) continue;
    comp_LOCKEN[0][comp_pokemon++] = t;
  }
}

void GameController::ISYAN_PREPARE_p(int kenn, int y1, int y2, int y3, int y4, int y5, int y6,
                                     int y7) {
  for (int y : {y1, y2, y3, y4, y5, y6, y7}) {
    if (y == kNoOffset) continue;
    const int t = kenn + y;
    if (!isTile(t)) continue;
    // The draws have a counter of their own, so a tile may stand in both lists: a pair's tile is a
    // discard to try and also the draw that makes a triplet.
    if (listed(comp_LOCKEN_p[0], t) || comp_pokemon_p < 0 || comp_pokemon_p >= 40) continue;
    comp_LOCKEN_p[0][comp_pokemon_p++] = t;
  }
}

}  // namespace mahjong
