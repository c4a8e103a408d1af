#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/audio.h"
#include "platform/scene/scene.h"

namespace platform {

// Assets that come after the game has started. The browser's page downloads what the title
// needs first and the rest while the title shows; until the rest is in place, a frame that
// would draw a picture still to come, or a sound still to come, makes the game wait for it
// rather than show or play nothing.
class LaterAssets {
 public:
  // Whether a file (a path under the assets folder, such as "sprites/x.png") is in place.
  using Exists = std::function<bool(const std::string& file)>;

  explicit LaterAssets(Exists exists) : exists_(std::move(exists)) {}

  // Every file has come: nothing is pending any more.
  void arrive() { arrived_ = true; }
  bool arrived() const { return arrived_; }

  // Whether the file is still to come: not in place while the rest is still on its way. A file
  // found in place is remembered, and not looked for again.
  bool pending(const std::string& file);
  // The first file the scene, drawn now, would draw with that is still to come; empty when
  // there is none.
  std::string waitingFile(const Scene& scene);
  // Whether a sound clip (`sounds/<clip>.wav` or `.ogg`) is still to come.
  bool clipPending(const std::string& clip);

 private:
  Exists exists_;
  bool arrived_ = false;
  std::unordered_set<std::string> present_;
};

// Sound whose clips may still be on their way: a play of a clip still to come is kept, in
// order with the stops and plays after it, until `release`, and `waiting` says so meanwhile.
// Everything else goes straight to the output.
class WaitingAudio : public Audio {
 public:
  WaitingAudio(std::unique_ptr<Audio> output, LaterAssets& later)
      : output_(std::move(output)), later_(later) {}

  void playOnce(const std::string& clip, float volume) override;
  void playLoop(const std::string& clip, float volume) override;
  void stopLoop(const std::string& clip) override;
  bool looping(const std::string& clip) const override;
  void setMasterVolume(float volume) override { output_->setMasterVolume(volume); }
  float masterVolume() const override { return output_->masterVolume(); }
  void resetConfiguration() override { output_->resetConfiguration(); }

  // Whether a play waits for its clip.
  bool waiting() const { return !kept_.empty(); }
  // Plays what was kept, in order, as far as the clips have come.
  void release();
  Audio& output() { return *output_; }

 private:
  enum class Kind { Once, Loop, Stop };
  struct Kept {
    Kind kind;
    std::string clip;
    float volume;
  };
  std::unique_ptr<Audio> output_;
  LaterAssets& later_;
  std::vector<Kept> kept_;
};

}  // namespace platform
