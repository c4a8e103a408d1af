#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace platform::headless {

// A platform with no pixels: an in-memory store, a virtual clock and seeded streams.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::uint64_t seed = 1);

  MemoryStore& memoryStore() { return static_cast<MemoryStore&>(store()); }

  // One frame of `deltaSeconds`: the frame callback, then every routine due by then.
  void step(float deltaSeconds);
};

}  // namespace platform::headless
