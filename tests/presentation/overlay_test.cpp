// The frame driver's overlays on their timelines: the match opening and round banner, the call
// cut-ins with voices, the riichi music, and the result backdrops.

#include <algorithm>

#include "presentation/sound_components.h"
#include "presentation/table_fixture.h"
#include "sim/headless_game.h"

namespace mahjong::testing {
namespace {

using Kind = platform::RecordingAudio::Kind;

class Overlays : public TableFixture, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    engine.frame.setCallback([this](float) { game.Update(); });
    game.rule[RULE_SOUND] = 1;
    game.rule[RULE_MUSIC] = 1;
  }
  float frame() const { return GetParam(); }
  double now() const { return engine.routines.now(); }

  // Steps frame by frame until `done` holds; the time it first held, or -1.
  template <class F>
  double until(F done, double limit = 10.0) {
    const double end = now() + limit;
    while (now() < end) {
      run(frame(), frame());
      if (done()) return now();
    }
    return -1.0;
  }
  platform::RecordingAudio& audio() { return engine.audioRecorder(); }
  // The clip a music component loops.
  template <class Music>
  static std::string track() {
    return Music::instance->m_AudioSource->clip;
  }
  static platform::Vec2 at(const platform::GameObject* o) {
    return platform::Vec2{o->image()->rect.x, o->image()->rect.y};
  }
};

TEST_P(Overlays, MatchOpeningTimeline) {
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  game.ontimer_kakuninclick(0);
  const double start = now() + 0.5;  // the opening routine acts 0.5 s after the match start
  auto letter = [&](int k) { return seen(game.taikyoku_kaisi[k]); };
  // Each event comes a fixed time after the one it follows (-1: after the opening routine);
  // a fade ends on a frame, so what follows it is timed from that frame.
  struct Event {
    const char* what;
    int after;
    double delay;
    std::function<bool()> done;
  };
  const Event events[] = {
      {"letter 1", -1, 0.11, [&] { return letter(1); }},
      {"letter 2", -1, 0.22, [&] { return letter(2); }},
      {"letter 3", -1, 0.33, [&] { return letter(3); }},
      {"letter 4", -1, 0.44, [&] { return letter(4); }},
      {"card fades", -1, 1.98, [&] { return game.timer_taikyoku_kaisi_expansion_flag == 1; }},
      {"card gone", 4, 0.2, [&] { return !letter(1) && !seen(game.kaisi_frame_waku[3]); }},
      {"banner", 5, 0.28, [&] { return seen(game.kaisi_tonkyoku[game.n_tonkyoku]); }},
      {"hand start", 6, 0.6, [&] { return game.timer_haipai_on; }},
      {"banner fades", 6, 1.7, [&] { return game.timer_taikyoku_kaisi_expansion_flag == 2; }},
      {"banner gone", 8, 0.2, [&] { return !seen(game.kaisi_tonkyoku[game.n_tonkyoku]); }},
  };
  std::vector<double> at;
  for (const Event& e : events) {
    at.push_back(until(e.done));
    ASSERT_GE(at.back(), 0.0) << e.what;
    const double from = e.after < 0 ? start : at[static_cast<std::size_t>(e.after)];
    EXPECT_NEAR(at.back() - from, e.delay, frame() + 1e-3) << e.what;
  }
  // The whole opening stays within a frame per fade of its nominal 4.36 seconds.
  EXPECT_NEAR(at.back() - start, 4.36, 3 * frame());
  EXPECT_EQ(game.n_tonkyoku, 1);
  EXPECT_EQ(audio().count(Kind::Once, "kyoku"), 1u);
  EXPECT_EQ(audio().loops(),
            (std::set<std::string>{track<AudioScript_bgm>()}));  // the hand's music
}

TEST_P(Overlays, CutInHoldsVoicesAndPlaces) {
  struct Case {
    int entry;  // CharAct_Situation entry
    float wait;
    int banner;
    double hold;
    int sex, charno;
    const char* voice;
  };
  const Case cases[] = {
      {16, 0.2f, 1, 1.4, 3, 5, "f_pon"},       {15, 0.2f, 0, 1.4, 1, 2, "m_chi"},
      {17, 0.2f, 2, 1.4, 4, 7, "f1_kan"},      {22, 0.2f, 3, 1.4, 2, 9, "m1_reach"},
      {19, 0.4f, 4, 1.6, 3, 5, "f_ron"},       {18, 0.28f, 5, 1.6, 1, 2, "m_tumo"},
      {16, 0.2f, 1, 1.4, 100, 102, "jyuvoice"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.voice);
    audio().clear();
    game.CharAct_TurnChar = 3;
    game.CharDataSetting[3] = GameController::CharData{c.sex, c.charno};
    game.CharAct_Situation[c.entry] = 1;
    game.voice_wait = c.wait;
    const double start = now();
    game.ontimer_voice();
    platform::GameObject* banner = game.furen[c.banner];
    const double shown = until([&] { return seen(banner); });
    EXPECT_NEAR(shown - start, c.wait, frame() + 1e-3);
    EXPECT_EQ(audio().oneShots(), std::vector<std::string>{c.voice});
    EXPECT_EQ(game.CharAct_Situation[c.entry], 0);
    const double full = until([&] { return banner->image()->color.a >= 1.0f; });
    EXPECT_NEAR(full - shown, 0.13, frame() + 1e-3);
    const double fading = until([&] { return game.timer_taikyoku_kaisi_expansion_flag == 6; });
    EXPECT_NEAR(fading - full, c.hold, frame() + 1e-3);
    const double gone = until([&] { return !seen(banner); });
    EXPECT_NEAR(gone - fading, 0.13, frame() + 1e-3);
    EXPECT_FALSE(seen(game.model[c.charno]));
    EXPECT_EQ(game.furen_kind, 0);
  }
  // A series opponent across: portrait at its own height and offset.
  game.CharDataSetting[3] = GameController::CharData{100, 102};
  game.model_taikyokukaisi_jyu_scale = 0.93f;
  game.CharAct_Situation[16] = 1;
  game.ontimer_voice();
  until([&] { return seen(game.furen[1]); });
  EXPECT_EQ(at(game.model[102]), (platform::Vec2{26, 212}));
  EXPECT_EQ(at(game.furen[1]), (platform::Vec2{0, 80}));
  EXPECT_NEAR(game.model[102]->localScale.x, 0.93f * 1.1f, 1e-6);
}

TEST_P(Overlays, RiichiMusicOnTheFirstRiichiOnlyAndStoppedAtTheHandEnd) {
  AudioScript_bgm::instance->PlayButton();
  game.CharAct_TurnChar = 2;
  game.CharAct_Situation[22] = 1;
  game.voice_wait = 0.2f;
  const double start = now();
  game.ontimer_voice();
  EXPECT_NEAR(until([&] { return !audio().looping(track<AudioScript_bgm>()); }) - start, 0.2,
              frame() + 1e-3);
  EXPECT_EQ(game.Bgm_jyoukyou, 2);
  EXPECT_NEAR(until([&] { return audio().looping(track<AudioScript_bgm_reach>()); }) - start, 0.8,
              frame() + 1e-3);

  // A second riichi, with the first one recorded by the host: the riichi music goes on.
  game.mrichiko[1] = 1;
  game.CharAct_Situation[22] = 1;
  game.ontimer_voice();
  run(1.0);
  EXPECT_EQ(audio().count(Kind::Loop, track<AudioScript_bgm_reach>()), 1u);
  EXPECT_TRUE(audio().looping(track<AudioScript_bgm_reach>()));

  // A ron ends all music.
  game.CharAct_Situation[19] = 1;
  game.voice_wait = 0.4f;
  game.ontimer_voice();
  run(0.5);
  EXPECT_TRUE(audio().loops().empty());
  EXPECT_EQ(game.Bgm_jyoukyou, 0);
}

TEST_P(Overlays, SettingsGateVoicesAndMusic) {
  // Music off: a riichi is still noted, but no track is touched; effects off: no voice, the
  // cut-in still shows.
  AudioScript_bgm2::instance->PlayButton();
  audio().clear();
  game.rule[RULE_MUSIC] = 0;
  game.rule[RULE_SOUND] = 2;  // effects on, but voices only at exactly 1
  game.CharAct_TurnChar = 4;
  game.CharDataSetting[4] = GameController::CharData{1, 3};
  game.CharAct_Situation[22] = 1;
  game.ontimer_voice();
  run(1.0);
  EXPECT_EQ(game.Bgm_jyoukyou, 2);
  EXPECT_TRUE(audio().events().empty());
  EXPECT_TRUE(audio().looping(track<AudioScript_bgm2>()));
  EXPECT_EQ(at(game.model[3]), (platform::Vec2{-250, 2}));

  // A voice set outside 1 to 4 is silent; a run with nothing due clears the entries anyway.
  game.rule[RULE_SOUND] = 1;
  game.CharDataSetting[4] = GameController::CharData{7, 3};
  game.CharAct_Situation[15] = 1;
  game.CharAct_Situation[30] = 1;
  game.ontimer_voice();
  run(0.3);
  EXPECT_TRUE(audio().oneShots().empty());
  EXPECT_EQ(game.CharAct_Situation[30], 0);
}

TEST_P(Overlays, DrawnHandBackdropShowsItsKind) {
  struct Case {
    int code, image;  // -1: no kind image
  };
  for (const Case& c : {Case{2, 5}, Case{3, 0}, Case{4, 1}, Case{5, 2}, Case{6, 3}, Case{7, -1}}) {
    SCOPED_TRACE(c.code);
    for (auto* o : game.ryukyoku_n) o->image()->enabled = false;
    AudioScript_bgm3::instance->PlayButton();
    audio().clear();
    model.Message_Ryukyoku = c.code;
    game.n = 42;
    game.timer_taikyoku_kaisi_expansion_flag = 4;
    const double start = now();
    const double done = until([&] { return game.timer_taikyoku_kaisi_expansion_flag == 0; });
    EXPECT_NEAR(done - start, 0.386, frame() + 1e-3);
    EXPECT_FLOAT_EQ(game.ryukyoku_back->image()->color.a, 0.965f);
    EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_RYUKYOKU);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(seen(game.ryukyoku_n[i]), i == c.image) << i;
    EXPECT_EQ(game.n, c.image >= 0 ? c.image : 42);
    EXPECT_TRUE(seen(game.button_ok));
    EXPECT_EQ(audio().oneShots(), std::vector<std::string>{"ryukyoku"});
    EXPECT_TRUE(audio().loops().empty());
  }
  // Without sound and music the screen is the same, and nothing plays or stops.
  game.rule[RULE_SOUND] = 0;
  game.rule[RULE_MUSIC] = 0;
  AudioScript_bgm3::instance->PlayButton();
  audio().clear();
  game.timer_taikyoku_kaisi_expansion_flag = 4;
  until([&] { return game.timer_taikyoku_kaisi_expansion_flag == 0; });
  EXPECT_TRUE(audio().oneShots().empty());
  EXPECT_TRUE(audio().looping(track<AudioScript_bgm3>()));
}

TEST_P(Overlays, ResultBackdropAndPromotion) {
  // Under an interstitial the backdrop stops at 0.965 and no screen follows.
  game.SCREEN_PROCESS = game.SCREEN_KOUKOKU_INTER0;
  game.timer_taikyoku_kaisi_expansion_flag = 3;
  until([&] { return game.timer_taikyoku_kaisi_expansion_flag == 0; });
  EXPECT_FLOAT_EQ(game.yaku_back->image()->color.a, 0.965f);
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_KOUKOKU_INTER0);

  // A won hand: the yaku screen, the camera and layout buttons hidden.
  show(game.cume0);
  game.SCREEN_PROCESS = game.SCREEN_YAKU_PRE;
  game.timer_taikyoku_kaisi_expansion_flag = 3;
  until([&] { return game.timer_taikyoku_kaisi_expansion_flag == 0; });
  EXPECT_EQ(game.SCREEN_PROCESS, game.SCREEN_YAKU);
  EXPECT_FALSE(seen(game.cume0));

  // Promotion to the first dan.
  game.levelkun = 10;
  game.timer_taikyoku_kaisi_expansion_flag = 8;
  const double start = now();
  const double done = until([&] { return game.SCREEN_PROCESS == game.SCREEN_SYOUKAKU; });
  EXPECT_NEAR(done - start, 1.0, frame() + 1e-3);
  EXPECT_EQ(at(game.kyun[10]), (platform::Vec2{-311, -63}));
  EXPECT_EQ(at(game.dan), (platform::Vec2{-221, -64}));
  EXPECT_TRUE(seen(game.button_syoukaku_tojiru));

  // The series announcement's backdrop fades out in 2 seconds, then the dialog's OK.
  game.timercount_yaku_back = 1.0f;
  game.timer_taikyoku_kaisi_expansion_flag = 9;
  const double from = now();
  const double ok = until([&] { return seen(game.button_kakunin_dialog); });
  EXPECT_NEAR(ok - from, 2.0, frame() + 1e-3);
  EXPECT_TRUE(seen(game.firework_object));
}

// Every fade that leads into the host or the result screens has its step, and so has each
// hand-over from the result screens to the screens: the same in a booted game and in the
// minimal one the tests and tools build without the start-up.
TEST(FadeEnds, EveryFadeEndAndHandOverHasItsStep) {
  sim::HeadlessGame minimal;
  BootedGame booted;
  for (std::size_t e = 0; e < static_cast<std::size_t>(FadeEnd::Count); ++e) {
    EXPECT_NE(booted.game.fadeEnds[e], nullptr) << e;
    EXPECT_EQ(minimal.game.fadeEnds[e], booted.game.fadeEnds[e]) << e;
  }
  EXPECT_NE(booted.game.resultScreenLeft, nullptr);
  EXPECT_EQ(minimal.game.resultScreenLeft, booted.game.resultScreenLeft);
  EXPECT_NE(booted.game.openNotice, nullptr);
  EXPECT_EQ(minimal.game.openNotice, booted.game.openNotice);
}

// A step left out is a fault the log names when its fade ends: the opening card goes and no
// round banner or hand follows.
TEST_F(TableFixture, AFadeEndWithoutItsStepIsLogged) {
  engine.frame.setCallback([this](float) { game.Update(); });
  game.fadeEnds[static_cast<std::size_t>(FadeEnd::OpeningCard)] = nullptr;
  game.GAME_MODE = GameController::MODE_JIYUTAIKYOKU;
  game.ontimer_kakuninclick(0);
  run(6.0);
  EXPECT_FALSE(seen(game.taikyoku_kaisi[1]));
  EXPECT_FALSE(seen(game.kaisi_tonkyoku[game.n_tonkyoku]));
  EXPECT_FALSE(game.timer_haipai_on);
  const auto& lines = engine.log.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "no step follows the end of fade 0"), 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Overlays, ::testing::Values(1.0f / 60.0f, 1.0f / 20.0f),
                         [](const auto& info) { return info.param > 0.03f ? "At20" : "At60"; });

}  // namespace
}  // namespace mahjong::testing
