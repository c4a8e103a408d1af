/*
 * Answers whether a file is still to come, and queues sound calls behind the first play whose clip
 * is. Once one call is kept, later plays and stops join it whatever their clip, so their order
 * holds. The queue stays until release is called.
 */
#include "platform/later_assets.h"

#include <algorithm>

#include "platform/scene/drawn_assets.h"

namespace platform {

bool LaterAssets::pending(const std::string& file) {
  if (arrived_ || present_.count(file) != 0) return false;
  if (!exists_(file)) return true;
  present_.insert(file);
  return false;
}

std::string LaterAssets::waitingFile(const Scene& scene) {
  if (arrived_) return {};
  for (const std::string& file : drawnAssets(scene)) {
    if (pending(file)) return file;
  }
  return {};
}

bool LaterAssets::clipPending(const std::string& clip) {
  // Either format is enough: with only the .ogg in place the second test is false, so the clip is
  // not pending.
  return pending("sounds/" + clip + ".wav") && pending("sounds/" + clip + ".ogg");
}

void WaitingAudio::playOnce(const std::string& clip, float volume) {
  if (waiting() || later_.clipPending(clip)) {
    kept_.push_back(Kept{Kind::Once, clip, volume});
  } else {
    output_->playOnce(clip, volume);
  }
}

void WaitingAudio::playLoop(const std::string& clip, float volume) {
  if (waiting() || later_.clipPending(clip)) {
    kept_.push_back(Kept{Kind::Loop, clip, volume});
  } else {
    output_->playLoop(clip, volume);
  }
}

void WaitingAudio::stopLoop(const std::string& clip) {
  // A stop that overtook a kept loop would leave that loop playing after release.
  if (waiting()) {
    kept_.push_back(Kept{Kind::Stop, clip, 0.0f});
  } else {
    output_->stopLoop(clip);
  }
}

bool WaitingAudio::looping(const std::string& clip) const {
  // The last word kept on the clip says, else the output.
  const auto last = std::find_if(kept_.rbegin(), kept_.rend(), [&](const Kept& k) {
    return k.clip == clip && k.kind != Kind::Once;
  });
  if (last != kept_.rend()) return last->kind == Kind::Loop;
  return output_->looping(clip);
}

void WaitingAudio::release() {
  std::vector<Kept> kept;
  // Emptying the queue first makes waiting() false, so calls can reach the output again, and those
  // kept anew do not alter the list being walked.
  kept.swap(kept_);
  // Through the same doors: a clip still to come keeps it and what follows waiting.
  for (const Kept& k : kept) {
    if (k.kind == Kind::Once) playOnce(k.clip, k.volume);
    if (k.kind == Kind::Loop) playLoop(k.clip, k.volume);
    if (k.kind == Kind::Stop) stopLoop(k.clip);
  }
}

}  // namespace platform
