#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

namespace platform::sdl {

// A decoded sound, kept as it was recorded: 16-bit samples, interleaved, at its own rate and
// with its own one or two channels. The mixer turns it into stereo at its rate as it plays,
// so a voice recorded at 16 kHz mono takes an eleventh of the memory of its stereo floats.
struct Clip {
  std::vector<std::int16_t> samples;
  int channels = 1;
  std::uint64_t stride = std::uint64_t{1} << 32;  // its frames for each of the mix, in 2^-32
  std::size_t length = 0;                         // its frames at the mix rate
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
  // The clip's sample on side `side` (0 left, 1 right) at frame `at` of the mix (below
  // `length`), linearly between its own frames; a mono clip sounds the same on both sides.
  float sample(std::size_t at, int side) const;
  // Adds `count` frames of the mix from frame `from` (up to `length`), times `gain`, to the
  // interleaved stereo `out`.
  void addTo(float* out, std::size_t from, std::size_t count, float gain) const;
};

// Reads a WAV (PCM 8, 16, 24 or 32 bits, or 32-bit float, kept to 16 bits; mono or stereo) or
// an Ogg Vorbis file's bytes (beyond two channels its first two) into a clip to be mixed at
// `rate`; false for data that is not one.
bool decodeWav(const std::vector<unsigned char>& bytes, int rate, Clip& out);
bool decodeOgg(const std::vector<unsigned char>& bytes, int rate, Clip& out);

// The game's sound, mixed in software: clips are read from `<folder>/<name>.wav` (else
// `.ogg`) once and kept; the device (SDL's callback on the desktop, an audio context of the
// page in the browser) pulls the mix. The short sounds (the WAVs: effects and voices) are all
// read by `decodeShortSounds`, when their files are in place: which voices a match plays
// depends on who sits at the table, so reading them as they first play would take more memory
// match after match. The music (Ogg: long, and slow to decode) is read when it first plays; a
// player hears the one track the settings choose and the riichi music. A missing or broken
// clip plays silence; with no device at all the game runs the same, unheard.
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

  // Decodes every WAV in the folder not yet held; returns how many it decoded.
  std::size_t decodeShortSounds();
  // The clips held and the bytes of their samples.
  std::size_t clipCount() const { return clips_.size(); }
  std::size_t clipBytes() const;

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
