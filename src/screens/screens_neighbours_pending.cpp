// Operations of the result screens, the records and the modes that the title, the settings
// and the notices call. Until their own subsystems define them, these empty weak bodies stand
// in: the subsystem's own definition replaces them at link time.

#include "state/game_controller.h"

namespace mahjong {

[[gnu::weak]] void GameController::GOLD_HYOUJI() {}
[[gnu::weak]] void GameController::DANKYUISEN_KAISI() {}
[[gnu::weak]] void GameController::SYOUKAKU_ENDING() {}
[[gnu::weak]] void GameController::SASIUMASEN_KAISI() {}
[[gnu::weak]] void GameController::SASIUMASEN_MEMBER_HYOUJI() {}
[[gnu::weak]] void GameController::TITLE_MODORU_CHAR_KOUKOKU() {}

}  // namespace mahjong
