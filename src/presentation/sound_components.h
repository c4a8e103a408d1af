#pragma once

// The sound components: the effects and voices component on the sound object, and the four
// music components, each owning one looping track. They play through the platform's audio and
// read no setting: every caller checks the sound or the music setting first.

#include <string>

#include "platform/audio.h"
#include "platform/scene/scene.h"

namespace mahjong {

// Effects and voices, one clip per sound and one play operation per clip (the clip's name with
// an underscore). Each play sounds once on the component's audio source and mixes with what
// still sounds. The clips are asset names; the scene may assign others.
class AudioScript : public platform::Behaviour {
 public:
  explicit AudioScript(platform::Audio& audio) : audio_(audio) {}

  // Takes the audio source of its own object.
  void Start() { audioSource = gameObject() != nullptr ? gameObject()->audio() : nullptr; }

  platform::AudioSource* audioSource = nullptr;

  // Voices, set 1 (male), 2 (second male), 3 (female), 4 (second female), and the
  // challenge-series opponents' voice.
  std::string M_CHI = "m_chi", M_PON = "m_pon", M_KAN = "m_kan", M_REACH = "m_reach",
              M_TUMO = "m_tumo", M_RON = "m_ron";
  std::string M1_CHI = "m1_chi", M1_PON = "m1_pon", M1_KAN = "m1_kan", M1_REACH = "m1_reach",
              M1_TUMO = "m1_tumo", M1_RON = "m1_ron";
  std::string F_CHI = "f_chi", F_PON = "f_pon", F_KAN = "f_kan", F_REACH = "f_reach",
              F_TUMO = "f_tumo", F_RON = "f_ron";
  std::string F1_CHI = "f1_chi", F1_PON = "f1_pon", F1_KAN = "f1_kan", F1_REACH = "f1_reach",
              F1_TUMO = "f1_tumo", F1_RON = "f1_ron";
  std::string JYUVOICE = "jyuvoice";
  // Table and screen effects.
  std::string HAI = "hai", HOUR = "hour", PAIMEKURI = "paimekuri", TOUHAI = "touhai",
              REACHBOU = "reachbou", KYOKU = "kyoku", TENBOU = "tenbou", RYUKYOKU = "ryukyoku",
              MANGAN = "mangan", HANEMAN = "haneman", YAKUMAN = "yakuman",
              JYUNI_SOUND = "jyuni_sound", JYUNI_SOUND1 = "jyuni_sound1", HAIBOKU = "haiboku",
              KON = "kon", KON_YES = "kon_yes", TON = "ton", MENU_BUTTON = "menu_button",
              WAFU = "wafu", CLICK = "click", FURO = "furo", KAISI = "kaisi", BUTTON0 = "button0";

  void M_CHI_() { play(M_CHI); }
  void M_PON_() { play(M_PON); }
  void M_KAN_() { play(M_KAN); }
  void M_REACH_() { play(M_REACH); }
  void M_TUMO_() { play(M_TUMO); }
  void M_RON_() { play(M_RON); }
  void M1_CHI_() { play(M1_CHI); }
  void M1_PON_() { play(M1_PON); }
  void M1_KAN_() { play(M1_KAN); }
  void M1_REACH_() { play(M1_REACH); }
  void M1_TUMO_() { play(M1_TUMO); }
  void M1_RON_() { play(M1_RON); }
  void F_CHI_() { play(F_CHI); }
  void F_PON_() { play(F_PON); }
  void F_KAN_() { play(F_KAN); }
  void F_REACH_() { play(F_REACH); }
  void F_TUMO_() { play(F_TUMO); }
  void F_RON_() { play(F_RON); }
  void F1_CHI_() { play(F1_CHI); }
  void F1_PON_() { play(F1_PON); }
  void F1_KAN_() { play(F1_KAN); }
  void F1_REACH_() { play(F1_REACH); }
  void F1_TUMO_() { play(F1_TUMO); }
  void F1_RON_() { play(F1_RON); }
  void JYUVOICE_() { play(JYUVOICE); }
  void HAI_() { play(HAI); }
  void HOUR_() { play(HOUR); }
  void PAIMEKURI_() { play(PAIMEKURI); }
  void TOUHAI_() { play(TOUHAI); }
  void REACHBOU_() { play(REACHBOU); }
  void KYOKU_() { play(KYOKU); }
  void TENBOU_() { play(TENBOU); }
  void RYUKYOKU_() { play(RYUKYOKU); }
  void MANGAN_() { play(MANGAN); }
  void HANEMAN_() { play(HANEMAN); }
  void YAKUMAN_() { play(YAKUMAN); }
  void JYUNI_SOUND_() { play(JYUNI_SOUND); }
  void JYUNI_SOUND1_() { play(JYUNI_SOUND1); }
  void HAIBOKU_() { play(HAIBOKU); }
  void KON_() { play(KON); }
  void KON_YES_() { play(KON_YES); }
  void TON_() { play(TON); }
  void MENU_BUTTON_() { play(MENU_BUTTON); }
  void WAFU_() { play(WAFU); }
  void CLICK_() { play(CLICK); }
  void FURO_() { play(FURO); }
  void KAISI_() { play(KAISI); }
  void BUTTON0_() { play(BUTTON0); }

 private:
  // A one-shot play at the source's volume (full volume while no source is bound).
  void play(const std::string& clip);

  platform::Audio& audio_;
};

// One looping music track: the clip of its own object's audio source. The first component of
// each kind to wake is that kind's registered `instance`; a later one is neither registered nor
// removed, so the game's plays and stops reach only the first.
template <class Self>
class MusicComponent : public platform::Behaviour {
 public:
  explicit MusicComponent(platform::Audio& audio) : audio_(audio) {}
  ~MusicComponent() override {
    if (instance == this) instance = nullptr;
  }
  MusicComponent(const MusicComponent&) = delete;
  MusicComponent& operator=(const MusicComponent&) = delete;

  static inline Self* instance = nullptr;
  platform::AudioSource* m_AudioSource = nullptr;

  void Awake() {
    if (instance == nullptr) instance = static_cast<Self*>(this);
  }
  // Takes its own object's audio source, silences it and sets it to loop.
  void Start() {
    m_AudioSource = gameObject() != nullptr ? gameObject()->audio() : nullptr;
    if (m_AudioSource == nullptr) return;
    StopButton();
    m_AudioSource->loop = true;
  }
  // Starts the track (from its beginning when it already plays; it never sounds twice).
  void PlayButton() {
    if (m_AudioSource == nullptr || m_AudioSource->clip.empty()) return;
    m_AudioSource->play();
    audio_.playLoop(m_AudioSource->clip, m_AudioSource->volume);
  }
  void StopButton() {
    if (m_AudioSource == nullptr) return;
    m_AudioSource->stop();
    if (!m_AudioSource->clip.empty()) audio_.stopLoop(m_AudioSource->clip);
  }

 private:
  platform::Audio& audio_;
};

// Match tracks 1 to 3 (chosen by the music setting) and the riichi music.
class AudioScript_bgm : public MusicComponent<AudioScript_bgm> {
 public:
  using MusicComponent::MusicComponent;
};
class AudioScript_bgm2 : public MusicComponent<AudioScript_bgm2> {
 public:
  using MusicComponent::MusicComponent;
};
class AudioScript_bgm3 : public MusicComponent<AudioScript_bgm3> {
 public:
  using MusicComponent::MusicComponent;
};
class AudioScript_bgm_reach : public MusicComponent<AudioScript_bgm_reach> {
 public:
  using MusicComponent::MusicComponent;
};

}  // namespace mahjong
