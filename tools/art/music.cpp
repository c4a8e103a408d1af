// The music: three match loops and the riichi loop, composed here from a seeded melody walk
// over a chord progression, with bass, chords and drums. Each loop is rendered with every note
// that runs past the end wrapped onto the start, so it repeats without a click.
//   art_music OUT_DIR STAMP
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art.h"
#include "audio.h"

using namespace art;

namespace {

constexpr int R = 32000;

enum class Lead { Koto, Square, Bell, Strings };

struct Track {
  const char* name;
  double bpm;
  int root;                 // MIDI note of the key's tonic
  std::vector<int> scale;   // semitones above the tonic
  std::vector<int> chords;  // scale degree (0-based) of each bar's chord root
  Lead lead;
  bool minorChords;
  double drive;  // drum density 0..1
  std::uint64_t seed;
};

const std::vector<Track>& tracks() {
  static const std::vector<Track> t = {
      // calm: the yo scale, koto over soft chords
      {"bgm_1", 92, 62, {0, 2, 4, 7, 9}, {0, 3, 4, 0, 0, 3, 1, 4}, Lead::Koto, false, 0.3, 1001},
      // bright and quick: a square lead
      {"bgm_2", 116, 60, {0, 2, 4, 7, 9}, {0, 4, 3, 4, 0, 4, 1, 3}, Lead::Square, false, 0.7, 2002},
      // relaxed minor: a bell piano over a walking bass
      {"bgm_3", 100, 57, {0, 3, 5, 7, 10}, {0, 2, 3, 0, 0, 2, 4, 3}, Lead::Bell, true, 0.5, 3003},
      // riichi: the in scale, driving strings and taiko
      {"bgm_reach",
       132,
       64,
       {0, 1, 5, 7, 8},
       {0, 0, 3, 3, 0, 0, 4, 3},
       Lead::Strings,
       true,
       1.0,
       4004},
  };
  return t;
}

Sound leadNote(Lead lead, double note, double seconds, std::uint64_t seed) {
  const double hz = midiHz(note);
  switch (lead) {
    case Lead::Koto:
      return pluck(R, hz, seconds + 0.6, seed, 0.995);
    case Lead::Square: {
      Sound s = tone(R, Wave::Square, hz, seconds, 0.005, seconds * 0.8);
      s.mix(tone(R, Wave::Triangle, hz * 2, seconds, 0.005, seconds * 0.5), 0, 0.3);
      return s;
    }
    case Lead::Bell:
      return bell(R, hz, seconds + 0.8, 1.0, 1.4);
    case Lead::Strings: {
      Sound s = tone(R, Wave::Saw, hz, seconds, 0.02, 0);
      s.mix(tone(R, Wave::Saw, hz * 1.004, seconds, 0.02, 0), 0, 0.7);
      return s;
    }
  }
  return Sound(R, 0);
}

// The scale note `degree` steps above the tonic (degrees beyond the scale climb octaves).
int scaleNote(const Track& t, int degree) {
  const int n = static_cast<int>(t.scale.size());
  const int octave = static_cast<int>(std::floor(static_cast<double>(degree) / n));
  const int step = ((degree % n) + n) % n;
  return t.root + 12 * octave + t.scale[step];
}

Sound compose(const Track& t) {
  const double beat = 60.0 / t.bpm;
  const int bars = static_cast<int>(t.chords.size()) * 2;  // the progression twice
  Sound loop(R, bars * 4 * beat);
  Rng rng(t.seed);
  // chord tones: root, third and fifth of the bar's chord, built from the scale
  auto chordNotes = [&](int bar) {
    const int d = t.chords[bar % t.chords.size()];
    const int root = scaleNote(t, d) - 12;
    const int third = root + (t.minorChords ? 3 : 4);
    return std::vector<int>{root, third, root + 7};
  };
  int degree = static_cast<int>(t.scale.size()) + 2;  // the melody starts mid-range
  std::vector<std::pair<int, int>> phrase;            // first half's melody, varied later
  for (int bar = 0; bar < bars; ++bar) {
    const double barAt = bar * 4 * beat;
    const auto ch = chordNotes(bar);
    // chords: a soft pad or stabs
    for (int note : ch) {
      if (t.lead == Lead::Strings) {
        for (int b = 0; b < 4; ++b)
          loop.mixLooped(tone(R, Wave::Saw, midiHz(note), beat * 0.45, 0.005, beat * 0.3),
                         barAt + b * beat, 0.05);
      } else {
        loop.mixLooped(tone(R, Wave::Triangle, midiHz(note + 12), 4 * beat, 0.15, 3 * beat), barAt,
                       0.07);
      }
    }
    // bass: root and fifth, walking on the minor track
    for (int b = 0; b < 4; ++b) {
      int note = ch[0] - 12;
      if (t.lead == Lead::Bell)
        note = ch[b % 3] - 12 + (b == 3 ? 2 : 0);
      else if (b == 2)
        note = ch[2] - 12;
      const double len = t.lead == Lead::Strings ? beat * 0.5 : beat * 0.9;
      loop.mixLooped(tone(R, Wave::Triangle, midiHz(note), len, 0.005, len * 0.8), barAt + b * beat,
                     0.32);
      if (t.lead == Lead::Strings)
        loop.mixLooped(tone(R, Wave::Triangle, midiHz(note), len, 0.005, len * 0.8),
                       barAt + (b + 0.5) * beat, 0.25);
    }
    // drums
    for (int e = 0; e < 8; ++e) {
      const double at = barAt + e * beat / 2;
      if (e % 4 == 0) loop.mixLooped(drum(R, 110, 45, 0.35, 0.09, t.seed + e), at, 0.5);
      if (e % 4 == 2 && t.drive >= 0.5)
        loop.mixLooped(noiseBurst(R, 0.2, 1800, 0.8, 0.05, t.seed + 50 + e), at, 0.35);
      if (t.drive >= 0.3)
        loop.mixLooped(noiseBurst(R, 0.05, 7000, 1.2, 0.012, t.seed + 90 + e), at, 0.12 * t.drive);
      if (t.lead == Lead::Strings && e % 2 == 1)
        loop.mixLooped(drum(R, 160, 90, 0.25, 0.06, t.seed + 130 + e), at, 0.3);
    }
    // melody: eighth and quarter notes walking the scale, landing on chord tones
    const bool repeat = bar >= bars / 2 && bar < bars - 2;
    double at = 0;
    std::size_t k = 0;
    while (at < 4 - 1e-9) {
      int len = 1, deg = degree;
      if (repeat && (bar - bars / 2) * 16 + static_cast<int>(k) < static_cast<int>(phrase.size())) {
        // the second half answers the first, a step higher in its last notes
        const auto& p = phrase[(bar - bars / 2) * 16 + k];
        deg = p.first + ((k % 4) == 3 ? 1 : 0);
        len = p.second;
      } else {
        const int r = rng.pick(10);
        len = r < 6 ? 1 : r < 9 ? 2 : 4;
        if (at + len / 2.0 > 4) len = 1;
        deg += rng.pick(5) - 2;
        const int n = static_cast<int>(t.scale.size());
        deg = std::max(n, std::min(3 * n - 1, deg));
      }
      if (bar < bars / 2) phrase.emplace_back(deg, len);
      const bool rest = !repeat && rng.pick(9) == 0;
      const double seconds = len * beat / 2;
      if (!rest) {
        const double gain = t.lead == Lead::Square ? 0.12 : t.lead == Lead::Strings ? 0.08 : 0.3;
        loop.mixLooped(leadNote(t.lead, scaleNote(t, deg), seconds * 0.95, t.seed + bar * 64 + k),
                       barAt + at * beat, gain);
      }
      degree = deg;
      at += len / 2.0;
      ++k;
    }
    // the last bar ends on the tonic so the loop closes
    if (bar == bars - 1) degree = static_cast<int>(t.scale.size()) + 2;
  }
  loop.normalise(0.8);
  // Start the file a little before the first downbeat, so the join of the loop falls between
  // notes that are already sounding rather than on the attack of every part at once.
  const auto lead = static_cast<std::ptrdiff_t>(0.03 * R);
  std::rotate(loop.s.begin(), loop.s.end() - lead, loop.s.end());
  return loop;
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 0, "art_music OUT_DIR STAMP", [](const auto& out, const auto&) {
    for (const Track& t : tracks())
      writeOgg(out / "sounds" / (std::string(t.name) + ".ogg"), compose(t), 0.0f);
  });
}
