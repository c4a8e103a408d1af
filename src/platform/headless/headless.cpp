#include "platform/headless/headless.h"

namespace platform::headless {

HeadlessPlatform::HeadlessPlatform(std::uint64_t seed)
    : Platform(std::make_unique<MemoryStore>()) {
  this->seed(seed);
}

void HeadlessPlatform::step(float deltaSeconds) {
  frame.tick(deltaSeconds);
  routines.advance(deltaSeconds);
}

}  // namespace platform::headless
