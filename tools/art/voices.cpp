// The character voices: four voice sets x the six calls, and the challenge-series voice,
// spoken by espeak-ng (each set its own voice and pitch), trimmed and levelled.
//   art_voices OUT_DIR STAMP
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "audio.h"

using namespace art;
namespace fs = std::filesystem;

namespace {

struct VoiceSet {
  const char* prefix;  // clip name prefix: m, m1, f, f1
  const char* voice;   // espeak-ng voice and variant
  const char* pitch;   // 0..99
  const char* speed;   // words per minute
};

const VoiceSet kSets[] = {
    {"m", "ja+m3", "42", "165"},   // set 1: male
    {"m1", "ja+m6", "28", "150"},  // set 2: second male, lower and slower
    {"f", "ja+f2", "66", "170"},   // set 3: female
    {"f1", "ja+f4", "84", "180"},  // set 4: second female, higher and quicker
};

struct Call {
  const char* name;  // clip name suffix
  const char* text;  // what is said
};
const Call kCalls[] = {{"chi", "チー"},     {"pon", "ポン"}, {"kan", "カン"},
                       {"reach", "リーチ"}, {"ron", "ロン"}, {"tumo", "ツモ"}};

// Runs espeak-ng (found when CMake configures) directly, without a shell, and waits for it.
void speak(const VoiceSet& v, const char* text, const fs::path& wav) {
  const std::string out = wav.string();
  std::vector<const char*> args = {ART_ESPEAK_NG, "-v",    v.voice, "-p",  v.pitch,
                                   "-s",          v.speed, "-a",    "180", "-w",
                                   out.c_str(),   text,    nullptr};
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start espeak-ng");
  if (pid == 0) {
    execv(ART_ESPEAK_NG, const_cast<char* const*>(args.data()));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string("espeak-ng failed for ") + v.voice);
}

// Trims the silence around the words, gives them a little more body and levels them.
Sound finish(Sound spoken) {
  Sound s = spoken.resampled(16000);
  float peak = 0;
  for (float x : s.s) peak = std::max(peak, std::fabs(x));
  const float floor = peak * 0.02f;
  std::size_t a = 0, b = s.s.size();
  while (a < b && std::fabs(s.s[a]) < floor) ++a;
  while (b > a && std::fabs(s.s[b - 1]) < floor) --b;
  const std::size_t pad = static_cast<std::size_t>(0.01 * s.rate);
  a = a > pad ? a - pad : 0;
  b = std::min(s.s.size(), b + pad);
  Sound out(s.rate, 0);
  out.s.assign(s.s.begin() + static_cast<std::ptrdiff_t>(a),
               s.s.begin() + static_cast<std::ptrdiff_t>(b));
  out.normalise(1.0);
  for (float& x : out.s) x = static_cast<float>(std::tanh(1.8 * x) / std::tanh(1.8));
  out.normalise(0.9);
  out.fadeEdges(0.004, 0.03);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return runGenerator(argc, argv, 0, "art_voices OUT_DIR STAMP", [&](const auto& out, const auto&) {
    const fs::path sounds = out / "sounds";
    const fs::path scratch = fs::path(argv[2]).parent_path() / "voices-scratch.wav";
    fs::create_directories(scratch.parent_path());
    for (const VoiceSet& v : kSets)
      for (const Call& c : kCalls) {
        speak(v, c.text, scratch);
        writeWav(sounds / (std::string(v.prefix) + "_" + c.name + ".wav"),
                 finish(readWav(scratch)));
      }
    // the challenge-series opponents share one deep voice for every action
    const VoiceSet series{"", "ja+m7", "18", "140"};
    speak(series, "いくぞ", scratch);
    writeWav(sounds / "jyuvoice.wav", finish(readWav(scratch)));
    fs::remove(scratch);
  });
}
