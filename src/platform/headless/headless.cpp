/*
 * Drives a platform without a screen, one explicit step at a time, with scripted downloads and
 * advertisements running on its routines.
 */
#include "platform/headless/headless.h"

namespace platform::headless {

HeadlessPlatform::HeadlessPlatform(std::uint64_t seed) : Platform(std::make_unique<MemoryStore>()) {
  this->seed(seed);
  setHttp(std::make_unique<ScriptedHttp>(routines));
  setAds(std::make_unique<ScriptedAds>(routines));
}

void HeadlessPlatform::step(float deltaSeconds) {
  frame.tick(deltaSeconds);
  routines.advance(deltaSeconds);
  mainThread.drain();
  // Last, because it drops ended touches, which the frame callback must see first.
  input.endFrame();
}

void HeadlessPlatform::tap(Vec2 position) {
  input.press(0, position);
  input.release(0, position);
}

bool HeadlessPlatform::tapObject(GameObject& object) {
  if (!input.pressOn(object)) return false;
  input.releaseOn(object);
  return true;
}

}  // namespace platform::headless
