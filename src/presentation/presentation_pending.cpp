// The rank-mode conditions, which the home bar opens and the rank mode defines. Until it does,
// this empty weak body stands in: the rank mode's own definition replaces it at link time.

#include "state/game_controller.h"

namespace mahjong {

[[gnu::weak]] void GameController::jyoken_hyouji() {}

}  // namespace mahjong
