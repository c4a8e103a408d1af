#pragma once

// A headless game: a seeded platform, the scene object "GameController" with the controller
// component (woken), and the table model and the sixteen message-record objects with their
// components, bound to the controller's fields as start-up binds them. The simulator, the
// benchmarks and the tests play on it.

#include <cstdint>

#include "platform/headless/headless.h"
#include "startup/boot.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"

namespace mahjong::sim {

// The scene a headless game plays on: the few objects the host and client need, made here, or
// the game's own authored scene booted through the start-up to the title.
enum class SceneKind { Minimal, Authored };

class HeadlessGame {
 public:
  explicit HeadlessGame(std::uint64_t seed = 1, SceneKind kind = SceneKind::Minimal);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  platform::headless::HeadlessPlatform engine;
  // The authored scene's boot (empty for a minimal scene).
  startup::Boot boot;
  platform::GameObject& controllerObject;
  GameController& game;

  // Advances the virtual clock frame by frame (60 frames a second) for `seconds`.
  void run(double seconds, float frame = 1.0f / 60.0f);
};

// Creates the record objects and binds the controller's table-model and record references:
// each field takes the component on the scene object of its own name.
void bindTableModelAndRecords(platform::Scene& scene, GameController& game);

}  // namespace mahjong::sim
