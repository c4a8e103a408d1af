// The software mixer behind the desktop and browser sound: decoding, overlapping one-shots,
// single-instance loops, volumes, and bad or missing files.

#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using platform::sdl::Clip;
using platform::sdl::Mixer;

// A PCM WAV of `frames` frames, sample i of each channel `value(i)` (a fraction of full scale).
std::vector<unsigned char> wav(int bits, int channels, int rate, int frames,
                               const std::function<float(int)>& value) {
  std::vector<unsigned char> out;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  const int width = bits / 8;
  const int dataSize = frames * channels * width;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put(36 + dataSize, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * width, 4);
  put(channels * width, 2);
  put(bits, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(dataSize, 4);
  for (int i = 0; i < frames * channels; ++i) {
    const float v = value(i / channels);
    if (bits == 8) put(static_cast<std::uint32_t>(128 + v * 127), 1);
    if (bits == 16) put(static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)), 2);
  }
  return out;
}

// The same with every sample `value`.
std::vector<unsigned char> wav(int bits, int channels, int rate, int frames, float value) {
  return wav(bits, channels, rate, frames, [value](int) { return value; });
}

// A clip keeps the file's own frames and plays as stereo at the mix rate: a mono clip on both
// sides, one at half the rate for twice as many frames, in between its samples linearly.
TEST(Mixer, DecodesWavToStereoAtTheMixRate) {
  struct Case {
    int bits, channels, rate, frames;
    std::size_t expectLength;
  };
  for (const Case c : {Case{16, 1, 22050, 1000, 2000}, Case{16, 2, 44100, 500, 500},
                       Case{8, 1, 44100, 300, 300}}) {
    Clip clip;
    ASSERT_TRUE(platform::sdl::decodeWav(wav(c.bits, c.channels, c.rate, c.frames, 0.5f),
                                         Mixer::kRate, clip));
    EXPECT_EQ(clip.frames(), static_cast<std::size_t>(c.frames));
    EXPECT_EQ(clip.bytes(), static_cast<std::size_t>(c.frames * c.channels) * 2u);
    EXPECT_EQ(clip.length, c.expectLength) << c.bits << " bits, " << c.channels << " ch";
    EXPECT_NEAR(clip.sample(10, 0), 0.5f, 0.01f);
    EXPECT_NEAR(clip.sample(10, 1), 0.5f, 0.01f);
  }
  Clip ramp;
  ASSERT_TRUE(platform::sdl::decodeWav(
      wav(16, 1, 22050, 100, [](int i) { return static_cast<float>(i) / 100.0f; }), Mixer::kRate,
      ramp));
  EXPECT_NEAR(ramp.sample(20, 0), 0.10f, 0.001f);
  EXPECT_NEAR(ramp.sample(21, 0), 0.105f, 0.001f);
  EXPECT_NEAR(ramp.sample(21, 1), 0.105f, 0.001f);
  // The mix adds the same values, at its gain, from any frame on.
  std::vector<float> mixed(2 * 30, 0.0f);
  ramp.addTo(mixed.data(), 10, 30, 0.5f);
  for (std::size_t f = 0; f < 30; ++f) {
    EXPECT_NEAR(mixed[f * 2], 0.5f * ramp.sample(10 + f, 0), 1e-6f);
    EXPECT_NEAR(mixed[f * 2 + 1], 0.5f * ramp.sample(10 + f, 1), 1e-6f);
  }
}

TEST(Mixer, RefusesDataThatIsNotSound) {
  std::vector<unsigned char> cut = wav(16, 1, 22050, 100, 0.5f);
  cut.resize(30);  // inside the format chunk
  std::vector<unsigned char> badRate = wav(16, 1, 22050, 100, 0.5f);
  badRate[24] = badRate[25] = badRate[26] = badRate[27] = 0;
  for (const auto& bytes :
       {std::vector<unsigned char>{}, std::vector<unsigned char>(64, 'x'), cut, badRate}) {
    Clip clip;
    EXPECT_FALSE(platform::sdl::decodeWav(bytes, Mixer::kRate, clip));
    EXPECT_FALSE(platform::sdl::decodeOgg(bytes, Mixer::kRate, clip));
  }
  // A data chunk cut short plays what it holds.
  std::vector<unsigned char> shorter = wav(16, 1, 44100, 100, 0.5f);
  shorter.resize(shorter.size() - 100);
  Clip clip;
  ASSERT_TRUE(platform::sdl::decodeWav(shorter, Mixer::kRate, clip));
  EXPECT_EQ(clip.frames(), 50u);
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        std::filesystem::temp_directory_path() / ("mahjong-mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    write("tick", wav(16, 1, 44100, 100, 0.25f));
    write("drone", wav(16, 1, 44100, 64, 0.1f));
    std::ofstream(folder / "broken.wav") << "RIFF....WAVEjunk";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void write(const char* name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(folder / (std::string(name) + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  float mixFirst(Mixer& mixer, int frames = 10) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.mix(out.data(), frames);
    return out[0];
  }
  std::filesystem::path folder;
  platform::Log log;
};

TEST_F(MixerTest, OneShotsOverlapAndEndOnTheirOwn) {
  Mixer mixer(folder.string(), &log);
  mixer.playOnce("tick", 1.0f);
  mixer.playOnce("tick", 1.0f);
  EXPECT_NEAR(mixFirst(mixer), 0.5f, 0.01f);  // two at once add up
  std::vector<float> rest(200 * 2);
  mixer.mix(rest.data(), 200);
  EXPECT_EQ(mixer.voices(), 0u);
  EXPECT_EQ(mixFirst(mixer), 0.0f);
}

TEST_F(MixerTest, ALoopIsOneInstanceUntilStoppedAndVolumesMultiply) {
  Mixer mixer(folder.string(), &log);
  mixer.playLoop("drone", 1.0f);
  mixer.playLoop("drone", 1.0f);  // restarts, never doubles
  EXPECT_TRUE(mixer.looping("drone"));
  EXPECT_EQ(mixer.voices(), 1u);
  std::vector<float> out(1000 * 2);
  mixer.mix(out.data(), 1000);  // far past the clip's 64 frames
  EXPECT_NEAR(out[1999], 0.1f, 0.01f);
  mixer.setMasterVolume(0.5f);
  mixer.playLoop("drone", 0.5f);
  EXPECT_NEAR(mixFirst(mixer), 0.025f, 0.003f);
  mixer.stopLoop("drone");
  EXPECT_FALSE(mixer.looping("drone"));
  EXPECT_EQ(mixFirst(mixer), 0.0f);
}

TEST_F(MixerTest, MissingBrokenOrOutsideClipsPlaySilence) {
  Mixer mixer(folder.string(), &log);
  for (const char* name : {"nothing", "broken", "../mahjong-mixer/tick", ""}) {
    mixer.playOnce(name, 1.0f);
    mixer.playLoop(name, 1.0f);
  }
  EXPECT_EQ(mixer.voices(), 0u);
  EXPECT_EQ(mixFirst(mixer), 0.0f);
  EXPECT_EQ(log.lines().size(), 4u);  // each name reported once
}

// The short sounds are all decoded when the folder opens, each once: playing them, again and
// again, reads no file and keeps no more. A broken one is left to its play, which reports it.
TEST_F(MixerTest, ShortSoundsAreDecodedOnceWhenTheFolderOpens) {
  Mixer mixer(folder.string(), &log);
  EXPECT_EQ(mixer.decodeShortSounds(), 2u);
  EXPECT_EQ(mixer.clipCount(), 2u);
  const std::size_t bytes = mixer.clipBytes();
  EXPECT_EQ(bytes, (100u + 64u) * 2u);
  std::filesystem::remove(folder / "tick.wav");
  std::filesystem::remove(folder / "drone.wav");
  for (int round = 0; round < 3; ++round) {
    mixer.playOnce("tick", 1.0f);
    mixer.playLoop("drone", 1.0f);
    EXPECT_EQ(mixer.decodeShortSounds(), 0u);
  }
  EXPECT_NEAR(mixFirst(mixer), 3 * 0.25f + 0.1f, 0.01f);  // three ticks, one loop
  EXPECT_EQ(mixer.clipCount(), 2u);
  EXPECT_EQ(mixer.clipBytes(), bytes);
  EXPECT_TRUE(log.lines().empty());
  mixer.playOnce("broken", 1.0f);
  EXPECT_EQ(log.lines().size(), 1u);
}

// Six loud voices at once over a quiet loop: their sum would reach 5.5 times full scale. The
// mix is turned down as a whole (its shape kept within each wave) and stays under the ceiling;
// once they end, the loop alone comes back to its own level.
TEST_F(MixerTest, LoudVoicesTogetherAreTurnedDownNotClipped) {
  constexpr int kPeriod = 100;  // 441 Hz
  write("loud", wav(16, 1, 44100, 44100, [](int i) {
          return 0.9f * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                 static_cast<float>(kPeriod));
        }));
  Mixer mixer(folder.string(), &log);
  mixer.playLoop("drone", 1.0f);
  for (int n = 0; n < 6; ++n) mixer.playOnce("loud", 1.0f);
  std::vector<float> out(static_cast<std::size_t>(Mixer::kRate) * 5 / 2 * 2);
  for (std::size_t at = 0; at < out.size(); at += 512 * 2) {
    mixer.mix(out.data() + at, static_cast<int>(std::min<std::size_t>(512, (out.size() - at) / 2)));
  }
  float loudest = 0.0f;
  for (float v : out) loudest = std::max(loudest, std::fabs(v));
  EXPECT_LE(loudest, Mixer::kCeiling + 1e-6f);
  EXPECT_GT(loudest, 0.8f);  // turned down to the ceiling, not far below it

  // Over any wave after the first 10 ms the gain (the mix over the sum of the voices) is
  // nearly constant; a clipped wave has its peaks cut and its zero crossings untouched.
  for (int start = 441; start + kPeriod <= 44100 - kPeriod; start += 50 * kPeriod) {
    float low = 2.0f, high = 0.0f;
    for (int f = start; f < start + kPeriod; ++f) {
      const float sum =
          6.0f * 0.9f *
              std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(f % kPeriod) /
                       static_cast<float>(kPeriod)) +
          0.1f;
      if (std::fabs(sum) < 0.5f) continue;
      const float gain = out[static_cast<std::size_t>(f) * 2] / sum;
      low = std::min(low, gain);
      high = std::max(high, gain);
      EXPECT_EQ(out[static_cast<std::size_t>(f) * 2], out[static_cast<std::size_t>(f) * 2 + 1]);
    }
    EXPECT_LT(high - low, 0.02f) << "wave at frame " << start;
  }
  // A second and a half after the loud voices ended, the loop plays at its own level again.
  EXPECT_GT(mixer.limiterGain(), 0.999f);
  EXPECT_NEAR(out[out.size() - 2], 0.1f, 0.002f);
}

TEST_F(MixerTest, ManyOneShotsMakeRoomWithoutCuttingLoops) {
  Mixer mixer(folder.string(), &log);
  mixer.playLoop("drone", 1.0f);
  for (std::size_t i = 0; i < Mixer::kMaxVoices + 10; ++i) mixer.playOnce("tick", 0.01f);
  EXPECT_EQ(mixer.voices(), Mixer::kMaxVoices);
  EXPECT_TRUE(mixer.looping("drone"));
}

}  // namespace
