// The match-opening letters, the round banner's hold timer and the opening sound.

#include "presentation/presentation_internal.h"
#include "presentation/sound_components.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

// Letter k of the opening title appears after k time units, left to right, 106 apart.
void startLetter(GameController& g, int letter, platform::RoutineHandle& handle, bool& on) {
  // The callback keeps references to the handle and flag, so both must outlive the wait; the
  // callers pass controller members.
  restartRoutine(g, handle, on, static_cast<double>(letter) * g.time_taikyoku_kaisi,
                 [&g, letter, &handle, &on] {
                   stopTimedRoutine(g.engine.routines, handle, on);
                   g.alfa = 1.0f;
                   g.red = 1.0f;
                   g.green = 1.0f;
                   g.blue = 1.0f;
                   g.k = letter;
                   static constexpr float kX[5] = {0.0f, -159.0f, -53.0f, 53.0f, 159.0f};
                   // Guards the position table, whose entry 0 is only a filler that lets letters
                   // index it from 1.
                   if (letter < 1 || letter > 4) return;
                   platform::GameObject* image = entry(g.taikyoku_kaisi, letter);
                   tint2D(image, kWhite);
                   show2D(image, kX[letter], 0.0f);
                 });
}

}  // namespace

// Each letter has its own handle, so all four can wait at once and restarting one leaves the
// others alone.
void GameController::kaisi_moji1_routine() {
  startLetter(*this, 1, kaisi_moji1, kaisi_moji1_on);
}
void GameController::kaisi_moji2_routine() {
  startLetter(*this, 2, kaisi_moji2, kaisi_moji2_on);
}
void GameController::kaisi_moji3_routine() {
  startLetter(*this, 3, kaisi_moji3, kaisi_moji3_on);
}
void GameController::kaisi_moji4_routine() {
  startLetter(*this, 4, kaisi_moji4, kaisi_moji4_on);
}

void GameController::kaisi_moji5_routine() {
  restartRoutine(*this, kaisi_moji5, kaisi_moji5_on, 18.0 * time_taikyoku_kaisi, [this] {
    stopTimedRoutine(engine.routines, kaisi_moji5, kaisi_moji5_on);
    timercount_yaku_back = 0.8f;
    timer_taikyoku_kaisi_expansion_flag = 1;
  });
}

void GameController::ontimer_kaisi_tonkyoku_limit() {
  // Started as the banner is shown: its own colour is the colour of its fade.
  const platform::Color banner = color2D(entry(kaisi_tonkyoku, n_tonkyoku));
  // A missing banner object reads as white. Alpha is not taken from the banner but set to full.
  red = banner.r;
  green = banner.g;
  blue = banner.b;
  alfa = 1.0f;
  restartRoutine(*this, timer_kaisi_tonkyoku_limit, timer_kaisi_tonkyoku_limit_on, 1.7, [this] {
    stopTimedRoutine(engine.routines, timer_kaisi_tonkyoku_limit, timer_kaisi_tonkyoku_limit_on);
    timercount_yaku_back = 0.8f;
    // The same flag and timer serve the opening letters, which set 1 here; whichever routine fires
    // last decides the value.
    timer_taikyoku_kaisi_expansion_flag = 2;
  });
}

// Does nothing when the sound object or its audio component is absent.
void GameController::KYOKU_() {
  if (sound_object == nullptr) return;
  if (AudioScript* sound = sound_object->getComponent<AudioScript>()) sound->KYOKU_();
}

}  // namespace mahjong
