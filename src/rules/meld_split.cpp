#include "rules/meld_split.h"

#include <cstdint>
#include <memory>

namespace mahjong::meld_split {

namespace {

constexpr int kSuitKeys = 1953125;  // 5^9
constexpr int kHonourKeys = 78125;  // 5^7

// Suits: every key reached by adding sets (each of the nine triplets at most once, the seven
// runs any number of times) with no count above four, sets taken in a fixed order so that each
// collection of sets is met once; about 52,000 collections against 5^9 keys. Honours: every
// count is 0 or 3.
class Tables {
 public:
  Tables()
      : suits_(std::make_unique<std::uint64_t[]>((kSuitKeys + 63) / 64)),
        honours_(std::make_unique<std::uint64_t[]>((kHonourKeys + 63) / 64)) {
    std::array<int, 9> c{};  // the counts the sets so far take
    addSets(c, 0, 0);
    for (int mask = 0; mask < (1 << 7); ++mask) {  // which honours hold a triplet
      int key = 0;
      for (int d = 0; d < 7; ++d) {
        if ((mask >> d) & 1) key += 3 * kPow5[d];
      }
      set(honours_.get(), key);
    }
    view_ = {suits_.get(), honours_.get()};
  }

  const SplitTables& view() const { return view_; }

 private:
  // Marks the key and every key that more sets, of kind `kind` (0-8 the triplets by digit, 9-15
  // the runs by their lowest digit) or later, make from it.
  void addSets(std::array<int, 9>& c, int kind, int key) {
    set(suits_.get(), key);
    for (int k = kind; k < 16; ++k) {
      if (k < 9) {
        if (c[k] > 1) continue;
        c[k] += 3;
        addSets(c, k + 1, key + 3 * kPow5[k]);
        c[k] -= 3;
      } else {
        const int d = k - 9;
        if (c[d] == 4 || c[d + 1] == 4 || c[d + 2] == 4) continue;
        ++c[d];
        ++c[d + 1];
        ++c[d + 2];
        addSets(c, k, key + kPow5[d] + kPow5[d + 1] + kPow5[d + 2]);
        --c[d];
        --c[d + 1];
        --c[d + 2];
      }
    }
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
