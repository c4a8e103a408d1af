#include "rules/meld_split.h"

#include <cstdint>
#include <memory>

namespace mahjong::meld_split {

namespace {

constexpr int kSuitKeys = 1953125;  // 5^9

// One bit per suit key: 1 when the suit splits into sets. Filled once, in increasing key order:
// the lowest tile left is either part of a triplet or the start of a run, so a suit splits when
// taking that triplet or that run leaves a suit that splits (a smaller key, already known).
class SuitTable {
 public:
  SuitTable() : bits_(std::make_unique<std::uint64_t[]>((kSuitKeys + 63) / 64)) {
    std::array<int, 9> c{};  // the digits of the current key
    set(0);
    for (int key = 1; key < kSuitKeys; ++key) {
      // Next key: add one in base 5.
      for (int d = 0; d < 9; ++d) {
        if (++c[d] < 5) break;
        c[d] = 0;
      }
      int low = 0;
      while (c[low] == 0) ++low;
      bool ok = false;
      if (c[low] >= 3 && get(key - 3 * kPow5[low])) ok = true;
      if (!ok && low <= 6 && c[low + 1] > 0 && c[low + 2] > 0 &&
          get(key - kPow5[low] - kPow5[low + 1] - kPow5[low + 2])) {
        ok = true;
      }
      if (ok) set(key);
    }
  }

  bool get(int key) const { return (bits_[key >> 6] >> (key & 63)) & 1U; }

 private:
  void set(int key) { bits_[key >> 6] |= std::uint64_t{1} << (key & 63); }
  std::unique_ptr<std::uint64_t[]> bits_;
};

const SuitTable& suitTable() {
  static const SuitTable table;
  return table;
}

bool honoursSplit(int key) {
  for (int d = 0; d < 7; ++d) {
    const int c = key % 5;
    if (c != 0 && c != 3) return false;
    key /= 5;
  }
  return true;
}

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

bool splits(int part, int key) {
  if (key < 0) return false;
  if (part == 3) return honoursSplit(key);
  return suitTable().get(key);
}

bool allSplit(const int* counts) {
  for (int part = 0; part < kParts; ++part) {
    if (!splits(part, partKey(counts, part))) return false;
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
