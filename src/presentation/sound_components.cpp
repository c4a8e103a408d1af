// The effects component's one-shot play.

#include "presentation/sound_components.h"

namespace mahjong {

void AudioScript::play(const std::string& clip) {
  if (clip.empty()) return;
  audio_.playOnce(clip, audioSource != nullptr ? audioSource->volume : 1.0f);
}

}  // namespace mahjong
