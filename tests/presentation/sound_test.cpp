// The sound components through the headless audio recorder.

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "presentation/sound_components.h"

namespace mahjong {
namespace {

using Kind = platform::RecordingAudio::Kind;

// Drives each sound component by hand in a headless engine, then compares what the recorder logged
// with the loops still running.
class SoundComponents : public ::testing::Test {
 protected:
  template <class Music>
  Music& music(const char* name, const char* clip) {
    platform::GameObject& object = engine.scene.create(name);
    object.addAudio().clip = clip;
    Music& component = object.addComponent<Music>(engine.audio());
    // Awake and Start are called directly, in that order, after the clip is set, so a component is
    // ready to play when the helper returns it.
    component.Awake();
    component.Start();
    return component;
  }

  platform::headless::HeadlessPlatform engine;
  // Bound from engine, so it must stay declared after it: members initialise in declaration order.
  platform::RecordingAudio& audio = engine.audioRecorder();
};

TEST_F(SoundComponents, OneShotsOverlapAtTheSourceVolume) {
  platform::GameObject& object = engine.scene.create("sound_object");
  object.addAudio().volume = 0.5f;
  AudioScript& sound = object.addComponent<AudioScript>(engine.audio());
  sound.Start();

  sound.HAI_();
  sound.HAI_();
  sound.M_RON_();
  sound.JYUNI_SOUND1_();
  // The list keeps call order and repeats, so two "hai" entries show that the second call did not
  // replace the first.
  EXPECT_EQ(audio.oneShots(), (std::vector<std::string>{"hai", "hai", "m_ron", "jyuni_sound1"}));
  EXPECT_FLOAT_EQ(audio.events().front().volume, 0.5f);
  EXPECT_TRUE(audio.loops().empty());
}

TEST_F(SoundComponents, MusicIsOneLoopingInstanceUntilStopped) {
  auto& track = music<AudioScript_bgm>("bgm", "bgm1");
  auto& reach = music<AudioScript_bgm_reach>("bgm_reach", "bgm_reach");
  ASSERT_EQ(AudioScript_bgm::instance, &track);
  // The start step silences the track and sets it to loop.
  EXPECT_TRUE(track.m_AudioSource->loop);
  EXPECT_FALSE(track.m_AudioSource->playing);

  track.PlayButton();
  track.PlayButton();
  reach.PlayButton();
  EXPECT_EQ(audio.loops(), (std::set<std::string>{"bgm1", "bgm_reach"}));
  // Two presses log two loop starts, yet the set above holds "bgm1" once.
  EXPECT_EQ(audio.count(Kind::Loop, "bgm1"), 2u);

  // A single stop must end the track despite its two starts, and leave the other music running.
  track.StopButton();
  EXPECT_EQ(audio.loops(), (std::set<std::string>{"bgm_reach"}));
  EXPECT_FALSE(track.m_AudioSource->playing);
  EXPECT_TRUE(reach.m_AudioSource->playing);
}

TEST_F(SoundComponents, OnlyTheFirstMusicComponentOfAKindIsRegistered) {
  auto& first = music<AudioScript_bgm2>("bgm2", "bgm2");
  // The different clip name lets the final check tell which component played.
  music<AudioScript_bgm2>("bgm2_copy", "bgm2_copy");
  // A fatal check, because the next line calls through this pointer.
  ASSERT_EQ(AudioScript_bgm2::instance, &first);
  AudioScript_bgm2::instance->PlayButton();
  EXPECT_EQ(audio.loops(), (std::set<std::string>{"bgm2"}));
}

}  // namespace
}  // namespace mahjong
