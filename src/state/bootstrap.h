#pragma once

#include <optional>
#include <thread>

#include "platform/scene/scene.h"

namespace mahjong {

// A component whose start completes at once and does nothing.
class Bootstrap : public platform::Behaviour {
 public:
  void Start() {}
};

// Native services: the thread the game was started on (its only thread) and a pending yes/no
// answer that nothing sets or waits for.
struct NativeService {
  static inline const std::thread::id Context = std::this_thread::get_id();
  static inline std::optional<bool> AttTcs;
};

}  // namespace mahjong
