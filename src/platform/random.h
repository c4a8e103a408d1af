#pragma once

#include <cstdint>

namespace platform {

// One seedable stream of random numbers (xoshiro256**, seeded through splitmix64),
// so that a seeded run gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) { seed_(seed); }
  void seed(std::uint64_t seed) { seed_(seed); }
  // An int from a to b - 1, every value equally likely; a when b <= a.
  int range(int a, int b);
  // A float from 0 (included) to 1 (excluded).
  float value();
  std::uint64_t next();

 private:
  void seed_(std::uint64_t seed);
  std::uint64_t s_[4] = {};
};

}  // namespace platform
