// Call and win cut-ins with the caller's voice, their hold timer, and the riichi music.

#include "presentation/presentation_internal.h"
#include "presentation/sound_components.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

// The order matters: playVoice uses these values, 0 to 5, as the units digit of its cases.
enum Action { kChi, kPon, kKan, kRiichi, kTsumo, kRon };

// Plays the voice of a character for an action: the series opponents share one voice, the
// others speak with their voice set 1 to 4; any other set is silent.
void playVoice(AudioScript& s, const GameController::CharData& who, Action action) {
  // Tested before the voice set, so SEX has no effect for these characters.
  if (who.charno >= 100) {
    s.JYUVOICE_();
    return;
  }
  // Voice set (tens) and action (units).
  switch (who.SEX * 10 + action) {
    // Set 1 with kChi gives 10, set 2 with kRiichi gives 23 and set 3 with kKan gives 32. Actions
    // stay below 10, so two sets never share a number.
    case 10:
      s.M_CHI_();
      break;
    case 11:
      s.M_PON_();
      break;
    case 12:
      s.M_KAN_();
      break;
    case 13:
      s.M_REACH_();
      break;
    case 14:
      s.M_TUMO_();
      break;
    case 15:
      s.M_RON_();
      break;
    case 20:
      s.M1_CHI_();
      break;
    case 21:
      s.M1_PON_();
      break;
    case 22:
      s.M1_KAN_();
      break;
    case 23:
      s.M1_REACH_();
      break;
    case 24:
      s.M1_TUMO_();
      break;
    case 25:
      s.M1_RON_();
      break;
    case 30:
      s.F_CHI_();
      break;
    case 31:
      s.F_PON_();
      break;
    case 32:
      s.F_KAN_();
      break;
    case 33:
      s.F_REACH_();
      break;
    case 34:
      s.F_TUMO_();
      break;
    case 35:
      s.F_RON_();
      break;
    case 40:
      s.F1_CHI_();
      break;
    case 41:
      s.F1_PON_();
      break;
    case 42:
      s.F1_KAN_();
      break;
    case 43:
      s.F1_REACH_();
      break;
    case 44:
      s.F1_TUMO_();
      break;
    case 45:
      s.F1_RON_();
      break;
    default:
      break;  // any other voice set is silent
  }
}

// An announcement entry of CharAct_Situation, its cut-in banner and its voice.
struct Announcement {
  // entry indexes CharAct_Situation and banner indexes furen.
  int entry;
  int banner;
  Action action;
};
// Riichi (entry 22) is in neither table because it also changes the music; ontimer_voice handles
// it between the two.
constexpr Announcement kCalls[] = {{15, 0, kChi}, {16, 1, kPon}, {17, 2, kKan}};
constexpr Announcement kWins[] = {{18, 5, kTsumo}, {19, 4, kRon}};

// Leaves the riichi track alone: riichi is about to start it, and a win stops it separately.
void stopNormalTracks() {
  if (AudioScript_bgm::instance != nullptr) AudioScript_bgm::instance->StopButton();
  if (AudioScript_bgm2::instance != nullptr) AudioScript_bgm2::instance->StopButton();
  if (AudioScript_bgm3::instance != nullptr) AudioScript_bgm3::instance->StopButton();
}

// Portrait x offset, seat-3 height and banner y offset of the series opponents 101..106.
struct SeriesPlacement {
  int dx, seat3y, dy;
};
// Indexed by charno - 100, so 103 takes {0, 200, -100}. Row 0 serves every character outside 101
// to 106.
constexpr SeriesPlacement kSeries[7] = {{0, 124, 0},    {5, 185, -100}, {26, 180, -100},
                                        {0, 200, -100}, {0, 190, -90},  {-21, 165, -100},
                                        {-5, 202, -80}};

}  // namespace

// After voice_wait, turns the entries set in CharAct_Situation into voice, music change and
// cut-in. Turn, rules and entries are read when the wait is over, not when this is called.
void GameController::ontimer_voice() {
  restartRoutine(*this, timer_voice, timer_voice_on, voice_wait, [this] {
    stopTimedRoutine(engine.routines, timer_voice, timer_voice_on);
    // Seat 0 can still speak and change the music, but the cut-in below needs a seat from 1 to 4.
    const int seat = std::clamp(CharAct_TurnChar, 0, 4);
    const CharData who = CharDataSetting[static_cast<std::size_t>(seat)];
    // voices stays null when sound is off or the component is missing; the banner, the music and
    // the clearing of the entries go on without it.
    AudioScript* voices = rule[RULE_SOUND] == 1 && sound_object != nullptr
                              ? sound_object->getComponent<AudioScript>()
                              : nullptr;
    auto voice = [&](Action a) {
      if (voices != nullptr) playVoice(*voices, who, a);
    };
    bool due = false;
    // Calls: chi, pon, any kan.
    for (const Announcement& a : kCalls) {
      if (CharAct_Situation[static_cast<std::size_t>(a.entry)] != 1) continue;
      // When several entries are set, each one's voice is called but the last one handled keeps
      // the banner: calls first, then riichi, then wins.
      furen_kind = a.banner;
      voice(a.action);
      due = true;
    }
    if (CharAct_Situation[22] == 1) {
      // The music state is recorded even with the music off; only the tracks depend on the rule.
      Bgm_jyoukyou = 2;
      if (rule[RULE_MUSIC] >= 1) {
        stopNormalTracks();
        // The riichi track starts through its own timer, 0.6 after the normal tracks stop.
        ontimer_bgm_reach();
      }
      furen_kind = 3;
      voice(kRiichi);
      due = true;
    }
    for (const Announcement& a : kWins) {
      if (CharAct_Situation[static_cast<std::size_t>(a.entry)] != 1) continue;
      Bgm_jyoukyou = 0;
      bgmon = 0;
      if (rule[RULE_MUSIC] >= 1) {
        stopNormalTracks();
        if (AudioScript_bgm_reach::instance != nullptr) {
          AudioScript_bgm_reach::instance->StopButton();
        }
      }
      furen_kind = a.banner;
      voice(a.action);
      due = true;
    }

    if (due && seat >= 1) {
      // Stage 5 shows the cut-in; ontimer_furen_change later moves the flag on to 6.
      timer_taikyoku_kaisi_expansion_flag = 5;
      model_kind = who.charno;
      const bool series = who.charno >= 101 && who.charno <= 106;
      const SeriesPlacement place = kSeries[series ? who.charno - 100 : 0];
      // Offsets for seats 1 to 4, read with seat - 1. Only seat 3's height depends on the
      // character.
      fpoint_x = {0, 250, 0, -250};
      fpoint_y = {-210, -30, place.seat3y, -30};
      const float x = static_cast<float>(fpoint_x[static_cast<std::size_t>(seat - 1)]);
      const float y = static_cast<float>(fpoint_y[static_cast<std::size_t>(seat - 1)]);
      if (series) model_furen_jyu_scale = model_taikyokukaisi_jyu_scale * 1.1f;
      const float scale = series ? model_furen_jyu_scale : model_furen_scale;
      platform::GameObject* portrait = entry(model, who.charno);
      scale2D(portrait, scale);
      show2D(portrait, x + static_cast<float>(place.dx), y + 32.0f);
      // Portrait and banner are both put up fully transparent, with alfa at 0 to match.
      alfa = 0.0f;
      red = green = blue = 1.0f;
      tint2D(portrait, platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
      platform::GameObject* banner = entry(furen, furen_kind);
      show2D(banner, x, y + static_cast<float>(place.dy));
      // The banner keeps its own colour and loses only its alpha. red, green and blue end up
      // holding that colour in place of the portrait's white.
      const platform::Color own = color2D(banner);
      red = own.r;
      green = own.g;
      blue = own.b;
      tint2D(banner, platform::Color{red, green, blue, 0.0f});
    }
    // Clears entries 1 to 33 even when nothing was due, so no entry is announced twice. Entry 0 is
    // left as it is.
    for (int a = 1; a <= 33; ++a) CharAct_Situation[static_cast<std::size_t>(a)] = 0;
  });
}

// Holds the cut-in for timespan_furen, then moves the flag to stage 6.
void GameController::ontimer_furen_change() {
  restartRoutine(*this, timer_furen_change, timer_furen_change_on, timespan_furen, [this] {
    stopTimedRoutine(engine.routines, timer_furen_change, timer_furen_change_on);
    timer_taikyoku_kaisi_expansion_flag = 6;
  });
}

// Starts the riichi track after the delay that ontimer_voice leaves for the announcement.
void GameController::ontimer_bgm_reach() {
  restartRoutine(*this, timer_bgm_reach, timer_bgm_reach_on, 0.6, [this] {
    stopTimedRoutine(engine.routines, timer_bgm_reach, timer_bgm_reach_on);
    const int seats = std::clamp(hito, 0, 4);
    // One nonzero mrichiko entry among the hito players is enough to keep the track from starting;
    // with three players entries 0 to 2 are checked.
    for (int s = 0; s < seats; ++s) {
      if (mrichiko[static_cast<std::size_t>(s)] != 0) return;
    }
    if (AudioScript_bgm_reach::instance != nullptr) {
      AudioScript_bgm_reach::instance->PlayButton();
    }
  });
}

}  // namespace mahjong
