// Sound helpers of the generators: a mono sample buffer, a few synthesis voices, and WAV and
// Ogg Vorbis output. Everything is computed from the arguments alone: no randomness except a
// seeded noise stream, so the same source gives the same bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

struct Sound {
  int rate = 22050;
  std::vector<float> s;

  explicit Sound(int sampleRate = 22050, double seconds = 0)
      : rate(sampleRate),
        s(static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate)), 0.0f) {}
  double seconds() const { return static_cast<double>(s.size()) / rate; }
  // Adds `other` starting at `at` seconds, growing the buffer when needed.
  void mix(const Sound& other, double at, double gain = 1.0);
  // Adds `other` at `at` seconds, wrapping what runs past the end to the start: a seamless loop.
  void mixLooped(const Sound& other, double at, double gain = 1.0);
  // Scales so the loudest sample is `peak`.
  void normalise(double peak = 0.9);
  // Drops the end where the sound has fallen below `level` for good.
  void trimTail(double level);
  // The same sound at another sample rate (linear interpolation after a box low-pass).
  Sound resampled(int newRate) const;
  // Short fades at both ends so a one-shot starts and stops without a click.
  void fadeEdges(double inSeconds = 0.002, double outSeconds = 0.01);
};

enum class Wave { Sine, Triangle, Square, Saw };

// One tone: frequency `hz`, `seconds` long, an attack and an exponential decay (`decay` is the
// time to fall to about a third; 0 holds the level), with a frequency glide to `hzEnd`.
Sound tone(int rate, Wave wave, double hz, double seconds, double attack, double decay,
           double hzEnd = 0);
// A bell: two-operator FM with a decaying index.
Sound bell(int rate, double hz, double seconds, double ratio = 3.5, double index = 2.5);
// A plucked string (Karplus-Strong), the noise seeded by `seed`.
Sound pluck(int rate, double hz, double seconds, std::uint64_t seed, double damping = 0.996);
// A noise burst through a band-pass filter at `hz` with quality `q`, decaying with `decay`.
Sound noiseBurst(int rate, double seconds, double hz, double q, double decay, std::uint64_t seed);
// A drum: a sine sweeping from `hz` down to `hzEnd` with a noise click.
Sound drum(int rate, double hz, double hzEnd, double seconds, double decay, std::uint64_t seed);

// Equal-tempered frequency of a MIDI note number.
double midiHz(double note);

void writeWav(const std::filesystem::path& file, const Sound& sound);
Sound readWav(const std::filesystem::path& file);
// Ogg Vorbis at the given quality (-0.1 .. 1), with a fixed stream serial.
void writeOgg(const std::filesystem::path& file, const Sound& sound, float quality);

}  // namespace art
