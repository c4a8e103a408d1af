// The screens' sounds: the menu and dialog effects and the music switches of the settings.

#include "presentation/sound_components.h"
#include "screens/screens_internal.h"

namespace mahjong::screens {

// Silent when the sound rule is zero or below, when there is no sound object, or when it carries
// no AudioScript; the rule is read again on each call, so a change in the settings takes effect at
// once.
void playSound(GameController& g, Sound sound) {
  if (g.rule[RULE_SOUND] <= 0 || g.sound_object == nullptr) return;
  AudioScript* effects = g.sound_object->getComponent<AudioScript>();
  if (effects == nullptr) return;
  switch (sound) {
    case Sound::Kon:
      effects->KON_();
      break;
    case Sound::KonYes:
      effects->KON_YES_();
      break;
    case Sound::Ton:
      effects->TON_();
      break;
    case Sound::MenuButton:
      effects->MENU_BUTTON_();
      break;
  }
}

namespace {

template <class Track>
void play(bool on) {
  if (Track::instance == nullptr) return;
  if (on) {
    Track::instance->PlayButton();
  } else {
    Track::instance->StopButton();
  }
}

}  // namespace

// At most one comparison holds: track 2 stops the first, plays the second and stops the third. A
// number outside 1..3 matches none, so all three stop.
void playTrack(int track) {
  play<AudioScript_bgm>(track == 1);
  play<AudioScript_bgm2>(track == 2);
  play<AudioScript_bgm3>(track == 3);
}

// The stop has to come before the play; reversed, the music would end up stopped.
void restartRiichiMusic() {
  play<AudioScript_bgm_reach>(false);
  play<AudioScript_bgm_reach>(true);
}

void stopAllMusic() {
  playTrack(0);
  play<AudioScript_bgm_reach>(false);
}

}  // namespace mahjong::screens
