// The controller kept as it stands and put back in its own place, for a booted game that is
// played again from its booted state.

#include <new>
#include <typeinfo>

#include "state/game_controller.h"

namespace mahjong {

std::unique_ptr<GameController> GameController::saveState() const {
  return std::unique_ptr<GameController>(new GameController(*this));
}

void GameController::restoreState(const GameController& saved) {
  // Only a controller of exactly this type is rebuilt in its place.
  if (typeid(*this) != typeid(GameController) || &saved == this) return;
  GameController* const registered = instance_GameController;
  this->GameController::~GameController();
  ::new (static_cast<void*>(this)) GameController(saved);
  instance_GameController = registered;
}

}  // namespace mahjong
