/*
 * Produces repeatable numbers by stepping four 64-bit words of state; range and value both draw
 * through next, so each call moves the same stream on.
 */
#include "platform/random.h"

namespace platform {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomStream::seed_(std::uint64_t seed) {
  for (auto& word : s_) {
    seed += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    word = z ^ (z >> 31);
  }
}

std::uint64_t RandomStream::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int RandomStream::range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, since b - a can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // The limit is a multiple of span: for span 10 the top six values are redrawn, or remainders 0
  // to 5 would come up more often.
  std::uint64_t x = next();
  while (x >= limit) x = next();
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % span));
}

float RandomStream::value() {
  // The top 24 bits fit a float exactly, so the largest result, 16777215 / 16777216, stays below
  // 1.
  return static_cast<float>(next() >> 40) / 16777216.0f;
}

}  // namespace platform
