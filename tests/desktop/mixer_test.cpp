// The software mixer behind the desktop and browser sound: decoding, overlapping one-shots,
// single-instance loops, volumes, and bad or missing files.

#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

using platform::sdl::Clip;
using platform::sdl::Mixer;

// A PCM WAV of `frames` frames, every sample `value` (as a fraction of full scale).
std::vector<unsigned char> wav(int bits, int channels, int rate, int frames, float value) {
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
    if (bits == 8) put(static_cast<std::uint32_t>(128 + value * 127), 1);
    if (bits == 16) put(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
  }
  return out;
}

TEST(Mixer, DecodesWavToStereoAtTheMixRate) {
  struct Case {
    int bits, channels, rate, frames;
    std::size_t expectFrames;
  };
  for (const Case c : {Case{16, 1, 22050, 1000, 2000}, Case{16, 2, 44100, 500, 500},
                       Case{8, 1, 44100, 300, 300}}) {
    Clip clip;
    ASSERT_TRUE(platform::sdl::decodeWav(wav(c.bits, c.channels, c.rate, c.frames, 0.5f),
                                         Mixer::kRate, clip));
    EXPECT_EQ(clip.frames(), c.expectFrames) << c.bits << " bits, " << c.channels << " ch";
    EXPECT_NEAR(clip.samples[10], 0.5f, 0.01f);
    EXPECT_NEAR(clip.samples[11], 0.5f, 0.01f);  // mono goes to both sides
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

TEST_F(MixerTest, ManyOneShotsMakeRoomWithoutCuttingLoops) {
  Mixer mixer(folder.string(), &log);
  mixer.playLoop("drone", 1.0f);
  for (std::size_t i = 0; i < Mixer::kMaxVoices + 10; ++i) mixer.playOnce("tick", 0.01f);
  EXPECT_EQ(mixer.voices(), Mixer::kMaxVoices);
  EXPECT_TRUE(mixer.looping("drone"));
}

}  // namespace
