#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace platform {

// Sound output. A clip is named by its asset name: `sounds/<clip>.wav` (effects and voices)
// or `sounds/<clip>.ogg` (music loops) in the asset folder. Volumes run from 0 to 1.
class Audio {
 public:
  virtual ~Audio() = default;

  // Plays `clip` once. Plays overlap: a second play of the same clip, or of another, in the
  // same frame or while the first still sounds, mixes with it and cuts nothing off.
  virtual void playOnce(const std::string& clip, float volume) = 0;
  // Plays `clip` looped until it is stopped. A looped clip sounds as a single instance: playing
  // it while it loops restarts it from the beginning and never adds a second copy.
  virtual void playLoop(const std::string& clip, float volume) = 0;
  // Stops the looped `clip`; nothing happens when it is not playing.
  virtual void stopLoop(const std::string& clip) = 0;
  virtual bool looping(const std::string& clip) const = 0;
  // The volume everything is played at, on top of each play's own.
  virtual void setMasterVolume(float volume) = 0;
  virtual float masterVolume() const = 0;
  // Resets the output's configuration to its current values, after something else (a
  // full-screen advertisement) held the device: output resumes and the loops that were playing
  // go on playing.
  virtual void resetConfiguration() = 0;
};

// Headless audio: plays nothing and records every call, for tests to read.
class RecordingAudio : public Audio {
 public:
  enum class Kind { Once, Loop, Stop, Reset };
  struct Event {
    Kind kind;
    std::string clip;  // empty for a reset
    float volume = 1.0f;
  };

  void playOnce(const std::string& clip, float volume) override;
  void playLoop(const std::string& clip, float volume) override;
  void stopLoop(const std::string& clip) override;
  bool looping(const std::string& clip) const override { return loops_.count(clip) > 0; }
  void setMasterVolume(float volume) override { master_ = volume; }
  float masterVolume() const override { return master_; }
  void resetConfiguration() override;

  const std::vector<Event>& events() const { return events_; }
  // The clips played once, in order.
  std::vector<std::string> oneShots() const;
  std::size_t count(Kind kind, const std::string& clip) const;
  // The clips looping now (each at most once).
  const std::set<std::string>& loops() const { return loops_; }
  int resets() const { return resets_; }
  void clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
  std::set<std::string> loops_;
  float master_ = 1.0f;
  int resets_ = 0;
};

}  // namespace platform
