#pragma once

// A headless game: a seeded platform, the scene object "GameController" with the controller
// component (woken), and the table model and the sixteen message-record objects with their
// components, bound to the controller's fields as start-up binds them. The simulator, the
// benchmarks and the tests play on it.

#include <cstdint>
#include <memory>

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

  // Keeps the game as it stands (just booted), so that restart can put it back: the scene's
  // objects, every game component, the clock and routines, the store, the sound record, the
  // downloads, the ads, the log and the input. False when some part of it cannot be put back
  // exactly (an unknown component, a stream the boot drew from); nothing is kept then.
  bool keepBootedState();
  // Puts the game back to the kept state with the random streams seeded from `seed`: the
  // state a new HeadlessGame(seed, kind) boots to. False, with nothing done, when no state is
  // kept.
  bool restart(std::uint64_t seed);
  // Lets go of what the game registers for the whole process (the controller instance, the
  // background camera, the music tracks), as its end would, while it waits for restart: a
  // game booted meanwhile boots as it would with no other game about.
  void park();

 private:
  struct Kept;
  std::uint64_t seed_;
  std::unique_ptr<Kept> kept_;
};

// Creates the record objects and binds the controller's table-model and record references:
// each field takes the component on the scene object of its own name.
void bindTableModelAndRecords(platform::Scene& scene, GameController& game);

}  // namespace mahjong::sim
