#pragma once

// A headless game with the few scene objects the modes' tests look at: the gold label and
// digits, the series pictures, the notice OK, the pause button and some portraits, each an
// image bound to its field as start-up would bind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/headless/headless.h"
#include "state/game_controller.h"
#include "state/messages.h"
#include "support/game_fixture.h"

namespace mahjong::testing {

inline platform::GameObject* boundImage(platform::Scene& scene, const std::string& name) {
  platform::GameObject& o = scene.create(name);
  o.addImage().enabled = false;
  return &o;
}

class ModesWorld {
 public:
  ModesWorld() {
    auto& s = engine.scene;
    game.gold_moji = boundImage(s, "gold_moji");
    for (int k = 0; k <= 6; ++k) game.gold_n[k] = boundImage(s, "gold_n" + std::to_string(k));
    game.button_kakunin_dialog = boundImage(s, "button_kakunin_dialog");
    game.button_tuginotaisen = boundImage(s, "button_tuginotaisen");
    game.right_button[1] = boundImage(s, "right_button1");
    game.jyu.jyouken = boundImage(s, "jyu_jyouken");
    game.jyu.win = boundImage(s, "jyu_win");
    game.jyu.sinkiroku = boundImage(s, "jyu_sinkiroku");
    game.jyu.jansin0 = boundImage(s, "jyu_jansin0");
    game.jyu.jansin1 = boundImage(s, "jyu_jansin1");
    game.yaku_back1 = boundImage(s, "yaku_back1");
    game.osirase_back = boundImage(s, "osirase_back");
    for (int k = 0; k < 10; ++k) game.docun[k] = boundImage(s, "docun" + std::to_string(k));
    for (int k = 0; k < 12; ++k) {
      game.osirase_moji[k] = boundImage(s, "osirase_moji" + std::to_string(k));
    }
    game.button_miru = boundImage(s, "button_miru");
    game.button_minai = boundImage(s, "button_minai");
    for (int p = 0; p < 3; ++p) {
      for (auto* rows : {&game.senme_n, &game.kiroku_n, &game.saikoukiroku_n}) {
        (*rows)[p].resize(10);
        for (int d = 0; d < 10; ++d) (*rows)[p][d] = boundImage(s, "digit");
      }
    }
    game.rule[RULE_SOUND] = 0;  // no sound effects
    game.GAME_JOIN = true;
    game.hito = 4;
    game.charget = 9;
    game.goldn = game.rule[RULE_GOLD] = 3;
    game.m_goldn = 3;
  }

  // The notice kinds of the modes, by the picture each shows.
  bool noticeShown(int kind) const {
    switch (kind) {
      case 7:
        return shown(game.osirase_moji[7]);
      case 8:
        return shown(game.docun[1]);
      case 9:
        return shown(game.docun[2]);
      case 11:
        return shown(game.docun[4]);
      case 12:
        return shown(game.docun[6]);
      default:
        return false;
    }
  }
  static bool shown(const platform::GameObject* o) {
    return o != nullptr && o->activeInHierarchy() && o->image() && o->image()->enabled;
  }
  // What a restart would read of a saved key (-1 when it was never committed).
  int saved(const std::string& key) {
    const auto& m = engine.memoryStore().saved();
    auto it = m.find(key);
    return it == m.end() ? -1 : it->second;
  }
  bool logged(const std::string& line) const {
    const auto& lines = engine.log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool loggedPrefix(const std::string& prefix) const {
    for (const auto& l : engine.log.lines()) {
      if (l.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  void run(double seconds) { world.run(seconds, 0.05f); }

  GameHarness world;
  platform::headless::HeadlessPlatform& engine = world.engine;
  GameController& game = world.game;
  platform::ScriptedAds& ads = engine.scriptedAds();
};

class ModesFixture : public ::testing::Test, public ModesWorld {};

}  // namespace mahjong::testing
