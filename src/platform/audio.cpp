/*
 * Keeps a log of sound calls beside the set of clips now looping. The log grows with each play,
 * stop and reset, while the set follows loops alone.
 */
#include "platform/audio.h"

#include <algorithm>

namespace platform {

void RecordingAudio::playOnce(const std::string& clip, float volume) {
  events_.push_back(Event{Kind::Once, clip, volume});
}

void RecordingAudio::playLoop(const std::string& clip, float volume) {
  events_.push_back(Event{Kind::Loop, clip, volume});
  loops_.insert(clip);
}

// The stop is logged even when the clip is not looping; erasing an absent name does nothing.
void RecordingAudio::stopLoop(const std::string& clip) {
  events_.push_back(Event{Kind::Stop, clip, 0.0f});
  loops_.erase(clip);
}

// The looping set is left alone, since loops go on through a reset.
void RecordingAudio::resetConfiguration() {
  events_.push_back(Event{Kind::Reset, {}, 0.0f});
  ++resets_;
}

std::vector<std::string> RecordingAudio::oneShots() const {
  std::vector<std::string> clips;
  for (const Event& e : events_) {
    if (e.kind == Kind::Once) clips.push_back(e.clip);
  }
  return clips;
}

std::size_t RecordingAudio::count(Kind kind, const std::string& clip) const {
  return static_cast<std::size_t>(
      std::count_if(events_.begin(), events_.end(),
                    [&](const Event& e) { return e.kind == kind && e.clip == clip; }));
}

}  // namespace platform
