// The sound effects, synthesised: tile clacks, the deal, clicks, calls, the riichi stick, the
// win fanfares, the drawn hand and the rest. One WAV per clip, named as the sound component
// names it.
//   art_effects OUT_DIR STAMP
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art.h"
#include "audio.h"

using namespace art;

namespace {

// Buffers and voices alike are built at this one rate, so sample offsets agree when a voice is
// mixed into a clip. Half of it, 8000 Hz, is the highest frequency a clip can hold, so mind the
// overtones when raising a pitch: woodBlock(1800) already centres its noise at 5400 Hz.
constexpr int R = 16000;

// Two resin tiles striking: a sharp bright click over a short hollow body.
Sound clack(std::uint64_t seed, double pitch = 1.0, double gain = 1.0) {
  Sound s(R, 0.16);
  s.mix(noiseBurst(R, 0.05, 3200 * pitch, 2.5, 0.006, seed), 0, 1.4 * gain);
  // The body draws from seed + 1 so its noise differs from the click's; one clack therefore uses
  // two consecutive seeds.
  s.mix(noiseBurst(R, 0.12, 1150 * pitch, 6.0, 0.02, seed + 1), 0, 1.0 * gain);
  s.mix(tone(R, Wave::Sine, 1900 * pitch, 0.06, 0.0005, 0.012), 0, 0.25 * gain);
  return s;
}

// A wooden block: a pitched knock.
Sound woodBlock(double hz, std::uint64_t seed, double decay = 0.035) {
  Sound s(R, 0.25);
  s.mix(tone(R, Wave::Sine, hz, 0.25, 0.0008, decay, hz * 0.96), 0, 1.0);
  // The overtone is not a whole multiple of hz, so it stays apart from the base pitch, and it dies
  // sooner: a decay of 0.035 gives it 0.014.
  s.mix(tone(R, Wave::Sine, hz * 2.76, 0.12, 0.0005, decay * 0.4), 0, 0.3);
  s.mix(noiseBurst(R, 0.03, hz * 3, 2, 0.004, seed), 0, 0.5);
  return s;
}

// The gain applies to each note, not to the sum, so fuller chords need a smaller one: three notes
// at 0.22 can add up to 0.66, four at 0.2 to 0.8.
Sound chord(const std::vector<double>& notes, double seconds, double gain, Wave w = Wave::Triangle,
            double decay = 0.6) {
  Sound s(R, seconds);
  for (double n : notes) s.mix(tone(R, w, midiHz(n), seconds, 0.01, decay), 0, gain);
  return s;
}

// A brass-like note: a saw and a square, softly attacked.
Sound brass(double note, double seconds, double gain) {
  Sound s(R, seconds);
  s.mix(tone(R, Wave::Saw, midiHz(note), seconds, 0.03, seconds * 0.9), 0, 0.5 * gain);
  // The slight detuning against the saw makes the two beat slowly: at 440 Hz the square runs at
  // 441.32, about 1.3 beats a second.
  s.mix(tone(R, Wave::Square, midiHz(note) * 1.003, seconds, 0.04, seconds * 0.8), 0, 0.3 * gain);
  s.mix(tone(R, Wave::Sine, midiHz(note - 12), seconds, 0.02, seconds), 0, 0.4 * gain);
  return s;
}

// Each pair is a MIDI note and its length in seconds. Starts are `step` apart whatever the
// lengths, so longer notes overlap. The buffer is only a first estimate: yakuman's six notes
// reserve 6 * 0.15 + 0.8 = 1.7 s, but the last starts at 0.75 and lasts 1.2, so mix has to grow it
// to 1.95.
Sound fanfare(const std::vector<std::pair<double, double>>& notes, double step, double tail,
              double gain) {
  Sound s(R, notes.size() * step + tail);
  double at = 0;
  for (const auto& [note, len] : notes) {
    s.mix(brass(note, len, gain), at);
    at += step;
  }
  return s;
}

Sound gong(double hz, double seconds) {
  Sound s(R, seconds);
  s.mix(bell(R, hz, seconds, 1.41, 3.0), 0, 0.6);
  s.mix(bell(R, hz * 2.02, seconds * 0.7, 1.7, 2.0), 0, 0.25);
  // The strike noise has a fixed seed, so gongs differ only through hz and seconds.
  s.mix(noiseBurst(R, 0.2, hz * 6, 1.5, 0.05, 77), 0, 0.2);
  return s;
}

Sound sparkle(double from, int count, double step, std::uint64_t seed) {
  Sound s(R, count * step + 0.6);
  Rng rng(seed);
  // Semitone offsets of a major pentatonic scale, in which random picks in any order still sound
  // consonant. Its length must match the 8 given to pick below.
  const double scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  for (int i = 0; i < count; ++i)
    s.mix(bell(R, midiHz(from + scale[rng.pick(8)]), 0.5, 3.0, 1.2), i * step, 0.25);
  return s;
}

// The first member becomes the WAV's file name. The second is a recipe that runs only when called,
// so building the list synthesises nothing.
const std::vector<std::pair<const char*, std::function<Sound()>>>& effects() {
  static const std::vector<std::pair<const char*, std::function<Sound()>>> list = {
      {"hai", [] { return clack(11); }},
      {"paimekuri",
       [] {
         Sound s(R, 0.25);
         s.mix(clack(21, 1.15, 0.6), 0);
         s.mix(clack(22, 1.25, 0.45), 0.07);
         return s;
       }},
      {"touhai",
       [] {
         // a hand laid down: a quick run of clacks
         Sound s(R, 0.6);
         // The pitch cycles through 0.95, 0.98 and 1.01 and each clack has its own seed, so the
         // run does not sound like one sample repeated.
         for (int i = 0; i < 7; ++i) s.mix(clack(31 + i, 0.95 + 0.03 * (i % 3), 0.7), i * 0.045);
         return s;
       }},
      {"hour",
       [] {
         Sound s(R, 0.9);
         s.mix(bell(R, midiHz(88), 0.8, 3.5, 1.5), 0, 0.5);
         s.mix(bell(R, midiHz(95), 0.7, 3.5, 1.5), 0.09, 0.5);
         return s;
       }},
      {"reachbou",
       [] {
         Sound s(R, 0.8);
         s.mix(woodBlock(520, 41, 0.05), 0, 0.9);
         s.mix(sparkle(84, 5, 0.05, 42), 0.03, 0.8);
         return s;
       }},
      {"kyoku",
       [] {
         // the match opens: two taiko strokes and a gong
         Sound s(R, 2.2);
         s.mix(drum(R, 120, 55, 0.6, 0.18, 51), 0, 1.0);
         s.mix(drum(R, 120, 55, 0.6, 0.18, 52), 0.32, 0.9);
         // The gong ends at 0.62 + 1.8 = 2.42 s, past the 2.2 s reserved, so this relies on mix
         // growing the buffer.
         s.mix(gong(110, 1.8), 0.62, 0.9);
         return s;
       }},
      {"tenbou",
       [] {
         Sound s(R, 0.5);
         for (int i = 0; i < 5; ++i)
           s.mix(woodBlock(1400 + 90 * (i % 2), 61 + i, 0.012), i * 0.06, 0.5);
         return s;
       }},
      {"ryukyoku",
       [] {
         Sound s(R, 1.8);
         const double notes[] = {76, 72, 69, 64};
         for (int i = 0; i < 4; ++i)
           s.mix(tone(R, Wave::Triangle, midiHz(notes[i]), 0.9, 0.02, 0.35), i * 0.22, 0.4);
         s.mix(chord({57, 60, 64}, 1.0, 0.18, Wave::Sine, 0.5), 0.8);
         return s;
       }},
      {"mangan",
       [] {
         return fanfare({{72, 0.18}, {76, 0.18}, {79, 0.5}}, 0.14, 0.5, 0.5);
       }},
      {"haneman",
       [] {
         Sound s = fanfare({{67, 0.16}, {72, 0.16}, {76, 0.16}, {79, 0.7}}, 0.13, 0.6, 0.5);
         s.mix(sparkle(84, 6, 0.06, 71), 0.4, 0.8);
         return s;
       }},
      {"yakuman",
       [] {
         Sound s(R, 3.0);
         s.mix(gong(98, 2.6), 0, 0.8);
         s.mix(fanfare({{60, 0.2}, {64, 0.2}, {67, 0.2}, {72, 0.2}, {76, 0.3}, {79, 1.2}}, 0.15,
                       0.8, 0.55),
               0.15);
         s.mix(sparkle(88, 12, 0.07, 81), 0.9, 0.9);
         return s;
       }},
      {"jyuni_sound",
       [] {
         Sound s(R, 1.6);
         s.mix(chord({60, 64, 67}, 0.5, 0.22), 0);
         s.mix(chord({62, 65, 69}, 0.5, 0.22), 0.35);
         // Four notes instead of three, hence the lower gain; the chord enters while the one
         // before still has 0.15 s to run.
         s.mix(chord({60, 64, 67, 72}, 1.0, 0.2), 0.7);
         return s;
       }},
      {"jyuni_sound1",
       [] {
         Sound s = fanfare({{72, 0.14}, {72, 0.14}, {72, 0.14}, {76, 0.3}, {74, 0.2}, {79, 0.9}},
                           0.15, 0.9, 0.5);
         s.mix(sparkle(84, 10, 0.08, 91), 0.5, 0.8);
         return s;
       }},
      {"haiboku",
       [] {
         Sound s(R, 2.0);
         const double notes[] = {67, 66, 65, 64};
         // The first three notes outlast the 0.3 s spacing by 0.05 s and so join up; the last is
         // held.
         for (int i = 0; i < 4; ++i) s.mix(brass(notes[i], i == 3 ? 1.2 : 0.35, 0.45), i * 0.3);
         return s;
       }},
      {"kon", [] { return woodBlock(880, 101); }},
      {"kon_yes",
       [] {
         Sound s(R, 0.35);
         s.mix(woodBlock(880, 111, 0.03), 0, 0.8);
         s.mix(tone(R, Wave::Sine, midiHz(84), 0.2, 0.003, 0.07), 0.07, 0.45);
         return s;
       }},
      {"ton", [] { return woodBlock(420, 121, 0.05); }},
      {"menu_button",
       [] {
         Sound s(R, 0.8);
         s.mix(noiseBurst(R, 0.25, 2400, 0.7, 0.08, 131), 0, 0.35);
         s.mix(bell(R, midiHz(84), 0.6, 3.5, 1.0), 0.08, 0.45);
         s.mix(bell(R, midiHz(91), 0.5, 3.5, 1.0), 0.16, 0.4);
         return s;
       }},
      {"wafu",
       [] {
         // a koto phrase in the in scale
         Sound s(R, 2.0);
         const double notes[] = {69, 70, 74, 76, 77, 81};
         for (int i = 0; i < 6; ++i)
           s.mix(pluck(R, midiHz(notes[i]), 1.0, 141 + i), i * 0.13, 0.55);
         return s;
       }},
      {"click", [] { return woodBlock(1800, 151, 0.01); }},
      {"furo",
       [] {
         Sound s(R, 0.4);
         s.mix(noiseBurst(R, 0.3, 1500, 0.8, 0.07, 161), 0, 0.6);
         s.mix(clack(162, 1.0, 0.8), 0.12);
         return s;
       }},
      {"kaisi", [] { return gong(147, 1.8); }},
      {"button0",
       [] {
         Sound s(R, 0.2);
         s.mix(tone(R, Wave::Sine, midiHz(81), 0.15, 0.002, 0.04), 0, 0.6);
         s.mix(tone(R, Wave::Sine, midiHz(88), 0.12, 0.002, 0.03), 0.04, 0.4);
         return s;
       }},
  };
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 0, "art_effects OUT_DIR STAMP", [](const auto& out, const auto&) {
    for (const auto& [name, make] : effects()) {
      Sound s = make();
      // Levelling comes first, so the gains inside a recipe set only the balance of its layers,
      // not the clip's loudness, and the trim level below means the same for every clip.
      s.normalise(0.85);
      s.trimTail(0.003);
      // Fading must follow the trim: done earlier, the fade-out could be cut off with the tail and
      // leave an abrupt end.
      s.fadeEdges();
      writeWav(out / "sounds" / (std::string(name) + ".wav"), s);
    }
  });
}
