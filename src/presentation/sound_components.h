#pragma once

// The sound components: the effects and voices component on the sound object, and the match
// music components. Only the operations the player client plays are declared so far; the sound
// itself is filled in with the table presentation.

#include "platform/scene/scene.h"

namespace mahjong {

// Effects and voices, one play operation per clip (on the object the controller holds as
// sound_object).
class AudioScript : public platform::Behaviour {
 public:
  void HAI_();        // a discard
  void HOUR_();       // a win is possible
  void PAIMEKURI_();  // a tile flip during the deal
  void REACHBOU_();   // a riichi stick
  void TOUHAI_();     // hands laid open
};

// The three match-music tracks, each a single registered instance.
class AudioScript_bgm : public platform::Behaviour {
 public:
  static inline AudioScript_bgm* instance = nullptr;
  void PlayButton();
};

class AudioScript_bgm2 : public platform::Behaviour {
 public:
  static inline AudioScript_bgm2* instance = nullptr;
  void PlayButton();
};

class AudioScript_bgm3 : public platform::Behaviour {
 public:
  static inline AudioScript_bgm3* instance = nullptr;
  void PlayButton();
};

}  // namespace mahjong
