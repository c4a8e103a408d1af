// Call and win cut-ins with the caller's voice, their hold timer, and the riichi music.

#include <tuple>

#include "presentation/presentation_internal.h"
#include "presentation/sound_components.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

enum Action { kChi, kPon, kKan, kRiichi, kTsumo, kRon };

// Plays the voice of a character for an action: the series opponents share one voice, the
// others speak with their voice set 1 to 4; any other set is silent.
void playVoice(AudioScript& s, const GameController::CharData& who, Action action) {
  using Play = void (AudioScript::*)();
  static constexpr Play kVoices[4][6] = {
      {&AudioScript::M_CHI_, &AudioScript::M_PON_, &AudioScript::M_KAN_, &AudioScript::M_REACH_,
       &AudioScript::M_TUMO_, &AudioScript::M_RON_},
      {&AudioScript::M1_CHI_, &AudioScript::M1_PON_, &AudioScript::M1_KAN_, &AudioScript::M1_REACH_,
       &AudioScript::M1_TUMO_, &AudioScript::M1_RON_},
      {&AudioScript::F_CHI_, &AudioScript::F_PON_, &AudioScript::F_KAN_, &AudioScript::F_REACH_,
       &AudioScript::F_TUMO_, &AudioScript::F_RON_},
      {&AudioScript::F1_CHI_, &AudioScript::F1_PON_, &AudioScript::F1_KAN_, &AudioScript::F1_REACH_,
       &AudioScript::F1_TUMO_, &AudioScript::F1_RON_}};
  if (who.charno >= 100) {
    s.JYUVOICE_();
  } else if (who.SEX >= 1 && who.SEX <= 4) {
    (s.*kVoices[who.SEX - 1][action])();
  }
}

void stopNormalTracks() {
  if (AudioScript_bgm::instance != nullptr) AudioScript_bgm::instance->StopButton();
  if (AudioScript_bgm2::instance != nullptr) AudioScript_bgm2::instance->StopButton();
  if (AudioScript_bgm3::instance != nullptr) AudioScript_bgm3::instance->StopButton();
}

// Portrait x offset, seat-3 height and banner y offset of the series opponents 101..106.
struct SeriesPlacement {
  int dx, seat3y, dy;
};
constexpr SeriesPlacement kSeries[7] = {{0, 124, 0},    {5, 185, -100}, {26, 180, -100},
                                        {0, 200, -100}, {0, 190, -90},  {-21, 165, -100},
                                        {-5, 202, -80}};

}  // namespace

void GameController::ontimer_voice() {
  restartRoutine(*this, timer_voice, timer_voice_on, voice_wait, [this] {
    stopTimedRoutine(engine.routines, timer_voice, timer_voice_on);
    const int seat = std::clamp(CharAct_TurnChar, 0, 4);
    const CharData who = CharDataSetting[static_cast<std::size_t>(seat)];
    AudioScript* voices = rule[RULE_SOUND] == 1 && sound_object != nullptr
                              ? sound_object->getComponent<AudioScript>()
                              : nullptr;
    auto voice = [&](Action a) {
      if (voices != nullptr) playVoice(*voices, who, a);
    };
    bool due = false;
    // Calls: chi, pon, any kan.
    for (const auto& [entryIndex, kind, action] :
         {std::tuple{15, 0, kChi}, std::tuple{16, 1, kPon}, std::tuple{17, 2, kKan}}) {
      if (CharAct_Situation[static_cast<std::size_t>(entryIndex)] != 1) continue;
      furen_kind = kind;
      voice(action);
      due = true;
    }
    if (CharAct_Situation[22] == 1) {
      Bgm_jyoukyou = 2;
      if (rule[RULE_MUSIC] >= 1) {
        stopNormalTracks();
        ontimer_bgm_reach();
      }
      furen_kind = 3;
      voice(kRiichi);
      due = true;
    }
    for (const auto& [entryIndex, kind, action] :
         {std::tuple{18, 5, kTsumo}, std::tuple{19, 4, kRon}}) {
      if (CharAct_Situation[static_cast<std::size_t>(entryIndex)] != 1) continue;
      Bgm_jyoukyou = 0;
      bgmon = 0;
      if (rule[RULE_MUSIC] >= 1) {
        stopNormalTracks();
        if (AudioScript_bgm_reach::instance != nullptr) {
          AudioScript_bgm_reach::instance->StopButton();
        }
      }
      furen_kind = kind;
      voice(action);
      due = true;
    }

    if (due && seat >= 1) {
      timer_taikyoku_kaisi_expansion_flag = 5;
      model_kind = who.charno;
      const bool series = who.charno >= 101 && who.charno <= 106;
      const SeriesPlacement place = kSeries[series ? who.charno - 100 : 0];
      fpoint_x = {0, 250, 0, -250};
      fpoint_y = {-210, -30, place.seat3y, -30};
      const float x = static_cast<float>(fpoint_x[static_cast<std::size_t>(seat - 1)]);
      const float y = static_cast<float>(fpoint_y[static_cast<std::size_t>(seat - 1)]);
      if (series) model_furen_jyu_scale = model_taikyokukaisi_jyu_scale * 1.1f;
      const float scale = series ? model_furen_jyu_scale : model_furen_scale;
      platform::GameObject* portrait = entry(model, who.charno);
      scale2D(portrait, scale);
      show2D(portrait, x + static_cast<float>(place.dx), y + 32.0f);
      alfa = 0.0f;
      red = green = blue = 1.0f;
      tint2D(portrait, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
      platform::GameObject* banner = entry(furen, furen_kind);
      show2D(banner, x, y + static_cast<float>(place.dy));
      const platform::Color own = color2D(banner);
      red = own.r;
      green = own.g;
      blue = own.b;
      tint2D(banner, platform::Color{red, green, blue, 0.0f});
    }
    for (int a = 1; a <= 33; ++a) CharAct_Situation[static_cast<std::size_t>(a)] = 0;
  });
}

void GameController::ontimer_furen_change() {
  restartRoutine(*this, timer_furen_change, timer_furen_change_on, timespan_furen, [this] {
    stopTimedRoutine(engine.routines, timer_furen_change, timer_furen_change_on);
    timer_taikyoku_kaisi_expansion_flag = 6;
  });
}

void GameController::ontimer_bgm_reach() {
  restartRoutine(*this, timer_bgm_reach, timer_bgm_reach_on, 0.6, [this] {
    stopTimedRoutine(engine.routines, timer_bgm_reach, timer_bgm_reach_on);
    const int seats = std::clamp(hito, 0, 4);
    for (int s = 0; s < seats; ++s) {
      if (mrichiko[static_cast<std::size_t>(s)] != 0) return;
    }
    if (AudioScript_bgm_reach::instance != nullptr) {
      AudioScript_bgm_reach::instance->PlayButton();
    }
  });
}

}  // namespace mahjong
