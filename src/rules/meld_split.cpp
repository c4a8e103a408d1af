#include "rules/meld_split.h"

#include <cstdint>
#include <memory>

namespace mahjong::meld_split {

namespace {

constexpr int kSuitKeys = 1953125;  // 5^9
constexpr int kHonourKeys = 78125;  // 5^7

// Suits: filled in increasing key order. The lowest tile left is either part of a triplet or
// the start of a run, so a suit splits when taking that triplet or that run leaves a suit that
// splits (a smaller key, already known). Honours: every count is 0 or 3.
class Tables {
 public:
  Tables()
      : suits_(std::make_unique<std::uint64_t[]>((kSuitKeys + 63) / 64)),
        honours_(std::make_unique<std::uint64_t[]>((kHonourKeys + 63) / 64)) {
    std::array<int, 9> c{};  // the digits of the current key
    int tiles = 0;           // their sum
    set(suits_.get(), 0);
    for (int key = 1; key < kSuitKeys; ++key) {
      // Next key: add one in base 5.
      for (int d = 0; d < 9; ++d) {
        ++tiles;
        if (++c[d] < 5) break;
        c[d] = 0;
        tiles -= 5;
      }
      // Sets take three tiles each: no other count splits.
      if (tiles % 3 != 0) continue;
      int low = 0;
      while (c[low] == 0) ++low;
      bool ok = c[low] >= 3 && get(suits_.get(), key - 3 * kPow5[low]);
      if (!ok && low <= 6 && c[low + 1] > 0 && c[low + 2] > 0) {
        ok = get(suits_.get(), key - kPow5[low] - kPow5[low + 1] - kPow5[low + 2]);
      }
      if (ok) set(suits_.get(), key);
    }
    for (int key = 0; key < kHonourKeys; ++key) {
      bool ok = true;
      for (int rest = key, d = 0; d < 7; ++d, rest /= 5) {
        const int count = rest % 5;
        if (count != 0 && count != 3) ok = false;
      }
      if (ok) set(honours_.get(), key);
    }
    view_ = {suits_.get(), honours_.get()};
  }

  const SplitTables& view() const { return view_; }

 private:
  static bool get(const std::uint64_t* bits, int key) {
    return (bits[key >> 6] >> (key & 63)) & 1U;
  }
  static void set(std::uint64_t* bits, int key) {
    bits[key >> 6] |= std::uint64_t{1} << (key & 63);
  }
  std::unique_ptr<std::uint64_t[]> suits_;
  std::unique_ptr<std::uint64_t[]> honours_;
  SplitTables view_{};
};

void listFrom(std::array<int, 10>& c, int low, SuitSplit& current, SuitSplit* out, int capacity,
              int& count) {
  while (low <= 9 && c[low] == 0) ++low;
  if (low > 9) {
    if (count < capacity) out[count] = current;
    ++count;
    return;
  }
  if (c[low] >= 3) {
    c[low] -= 3;
    current.triplet[low] = 1;
    listFrom(c, low, current, out, capacity, count);
    current.triplet[low] = 0;
    c[low] += 3;
  }
  if (low <= 7 && c[low + 1] > 0 && c[low + 2] > 0) {
    --c[low];
    --c[low + 1];
    --c[low + 2];
    ++current.runs[low];
    listFrom(c, low, current, out, capacity, count);
    --current.runs[low];
    ++c[low];
    ++c[low + 1];
    ++c[low + 2];
  }
}

}  // namespace

int partKey(const int* counts, int part) {
  const int base = kPartBase[part];
  int key = 0;
  for (int d = kPartKinds[part] - 1; d >= 0; --d) {
    const int c = counts[base + d];
    if (c < 0 || c > 4) return -1;
    key = key * 5 + c;
  }
  return key;
}

const SplitTables& splitTables() {
  static const Tables tables;
  return tables.view();
}

bool allSplit(const int* counts) {
  const SplitTables& tables = splitTables();
  for (int part = 0; part < kParts; ++part) {
    if (!splitsIn(tables, part, partKey(counts, part))) return false;
  }
  return true;
}

int listSuitSplits(const std::array<int, 10>& digits, SuitSplit* out, int capacity) {
  std::array<int, 10> c = digits;
  c[0] = 0;
  SuitSplit current;
  int count = 0;
  listFrom(c, 1, current, out, capacity, count);
  return count;
}

}  // namespace mahjong::meld_split
