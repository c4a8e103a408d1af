#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace platform::headless {

// A platform with no pixels: an in-memory store, a virtual clock and seeded streams.
class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::uint64_t seed = 1);

  // The in-memory store it starts with (std::bad_cast once setStore has replaced it).
  MemoryStore& memoryStore() { return dynamic_cast<MemoryStore&>(store()); }
  // What the game played (the headless platform keeps the recorder it starts with).
  RecordingAudio& audioRecorder() { return static_cast<RecordingAudio&>(audio()); }
  // Scripted downloads and advertisements; tests write their answers and event sequences.
  ScriptedHttp& scriptedHttp() { return static_cast<ScriptedHttp&>(http()); }
  ScriptedAds& scriptedAds() { return static_cast<ScriptedAds&>(ads()); }

  // One frame of `deltaSeconds`: the frame callback, then every routine due by then, then
  // the work posted for the main thread.
  void step(float deltaSeconds);

  // Injected pointer input (pointer 0): a press and a release at canvas positions, or a
  // tap (press, then release at the same place).
  void pointerDown(Vec2 position) { input.press(0, position); }
  void pointerUp(Vec2 position) { input.release(0, position); }
  void tap(Vec2 position);
  // A press and a release on an object, as a finger on its image would give; false when
  // the object takes no pointer input (inactive or its image disabled).
  bool tapObject(GameObject& object);
};

}  // namespace platform::headless
