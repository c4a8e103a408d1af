#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

namespace platform::sdl {

// A decoded sound: interleaved stereo floats at the mixer's rate.
struct Clip {
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / 2; }
};

// Reads a WAV (PCM 8, 16, 24 or 32 bits, or 32-bit float; mono or stereo) or an Ogg Vorbis
// file's bytes into a clip at `rate`; false for data that is not one.
bool decodeWav(const std::vector<unsigned char>& bytes, int rate, Clip& out);
bool decodeOgg(const std::vector<unsigned char>& bytes, int rate, Clip& out);

// The game's sound, mixed in software: clips are read from `<folder>/<name>.wav` (else
// `.ogg`) once, on first play, and kept; the device (SDL's callback on the desktop, an
// audio context of the page in the browser) pulls the mix. A missing or broken clip plays silence;
// with no device at all the game runs the same, unheard.
class Mixer : public Audio {
 public:
  static constexpr int kRate = 44100;
  static constexpr std::size_t kMaxVoices = 32;

  Mixer(std::string folder, Log* log);

  void playOnce(const std::string& clip, float volume) override;
  void playLoop(const std::string& clip, float volume) override;
  void stopLoop(const std::string& clip) override;
  bool looping(const std::string& clip) const override;
  void setMasterVolume(float volume) override;
  float masterVolume() const override;
  void resetConfiguration() override;

  // The loudest the mix may be (about -1 dBFS), and how fast the limiter lets the gain back
  // up once the mix is quiet again (a time constant in seconds).
  static constexpr float kCeiling = 0.89f;
  static constexpr float kReleaseSeconds = 0.15f;

  // Mixes the next `frames` stereo frames into `out` (overwriting it); any thread. Where the
  // sum of the voices would pass kCeiling, a peak limiter turns the whole mix down at once,
  // both sides alike, and lets it back up slowly: loud moments are scaled, never clipped.
  void mix(float* out, int frames);
  // The limiter's gain now: 1 while the mix has stayed under the ceiling.
  float limiterGain() const;
  std::size_t voices() const;
  // What resetConfiguration asks of the device (reopen it); set by the backend.
  void setOnReset(std::function<void()> reset) { onReset_ = std::move(reset); }

 private:
  struct Voice {
    std::string name;
    std::shared_ptr<const Clip> clip;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
  };
  std::shared_ptr<const Clip> load(const std::string& name);

  std::string folder_;
  Log* log_;
  std::map<std::string, std::shared_ptr<const Clip>> clips_;  // main thread only
  mutable std::mutex mutex_;                                  // guards what follows
  std::vector<Voice> voices_;
  float master_ = 1.0f;
  float limiter_ = 1.0f;
  std::function<void()> onReset_;
};

}  // namespace platform::sdl
