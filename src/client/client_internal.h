#pragma once

// Small helpers shared by the player client's message handling. Not part of the controller's
// interface.

#include "presentation/sound_components.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "state/table_model.h"

namespace mahjong::client_detail {

// The effects component, or nullptr while sound effects are off or no sound object is bound.
inline AudioScript* effects(const GameController& g) {
  if (g.rule[RULE_SOUND] < 1 || g.sound_object == nullptr) return nullptr;
  return g.sound_object->getComponent<AudioScript>();
}

// True for a view seat that indexes the per-seat tables (1..4).
inline bool isViewSeat(int v) {
  return v >= 1 && v <= 4;
}

// The slot of a view seat's freshly drawn tile: 14 - 3 x its melds.
inline int drawnSlot(const GameController& g, int v) {
  return drawSlot(g.furokazu[v - 1]);
}

// Turns the centre light to the view seat about to play (1 the human, then right, across,
// left) and settles its colour.
inline void turnCentreLight(GameController& g, int v) {
  if (g.center_light_object != nullptr && isViewSeat(v)) {
    static constexpr float kDegrees[5] = {0.0f, 0.0f, 270.0f, 180.0f, 90.0f};
    g.center_light_object->localEulerAngles = platform::Vec3{0.0f, kDegrees[v], 0.0f};
  }
  g.timer_center_light_routine();
}

// The acknowledgement written straight into the turn record, which the host reads in place.
inline void writeAcknowledgement(GameController& g) {
  g.ghomsg->lpno = g.lp - 1;
  g.ghomsg->EP = EP_ACKNOWLEDGE;
  g.ghomsg->KO_CL = 1;
  g.ghomsg->NakinasiFlag = g.JyanTaku->NakinasiFlag;
}

// The acknowledgement composed in the client's own reply record. The hand-over copies eight of
// its fields into the turn record, so every one of them is written here: nothing left over from
// an earlier reply (a kan tile, the chi button's GO) travels with it.
inline void composeAcknowledgement(GameController& g) {
  g.gkirumsg->setAcknowledgement(g.lp - 1, g.JyanTaku->NakinasiFlag);
}

// The end-of-hand reveal, run when the pause after a hand result ends (Changeflag 5 after a
// win or nagashi mangan, 7 after a drawn hand).
void revealHandEnd(GameController& g);

}  // namespace mahjong::client_detail
