// Play operations of the sound components. The clips and their playback are filled in with the
// sound presentation; until then a play is silent.

#include "presentation/sound_components.h"

namespace mahjong {

void AudioScript::HAI_() {}
void AudioScript::HOUR_() {}
void AudioScript::PAIMEKURI_() {}
void AudioScript::REACHBOU_() {}
void AudioScript::TOUHAI_() {}

void AudioScript_bgm::PlayButton() {}
void AudioScript_bgm2::PlayButton() {}
void AudioScript_bgm3::PlayButton() {}

}  // namespace mahjong
