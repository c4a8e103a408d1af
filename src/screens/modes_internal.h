#pragma once

// Shared by the rank mode, the challenge series, gold, the advertisements and the web checks.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "presentation/sound_components.h"
#include "results/results_internal.h"
#include "state/game_controller.h"

namespace mahjong::modes {

using results::at;
using results::hide;
using results::hideRange;
using results::setColor;
using results::show;
using results::showAt;

// Plays a menu sound of the effects component while sound effects are on.
template <class Play>
void sound(GameController& g, Play play) {
  if (g.rule[RULE_SOUND] < 1 || g.sound_object == nullptr) return;
  if (AudioScript* audio = g.sound_object->getComponent<AudioScript>()) (audio->*play)();
}

// Writes rule[index] and its key, and commits the store so that a kill loses nothing.
void commitRule(GameController& g, int index, int value);

// One rung of the rank ladder.
struct RankLevel {
  int placing;            // clear_juni: the worst final placing that still promotes
  int strength;           // the level's computer strength 1..5 (jyoken_cpulevel)
  bool yakuList;          // the conditions window offers the yaku list
  std::vector<int> yaku;  // a win with one of these meets the level (empty: other test)
};
// Levels 0..18; level 19 (every level cleared) has no rung.
const std::array<RankLevel, 19>& rankLadder();

// A version text as numbers: digits separated by single dots, after trimming white space
// ("1", "1.0.1"); nothing for any other text (an empty file, an HTML page).
std::optional<std::vector<int>> parseVersion(const std::string& text);
// True when `latest` reads as a version and is newer than `own` (missing parts count as 0).
bool isNewerVersion(const std::string& latest, const std::string& own);
// An int with optional white space around it and an optional sign; nothing otherwise or
// outside the int range.
std::optional<int> parseInt(const std::string& text);
// The text cut to its first line and to at most 200 characters, for the log.
std::string forLog(const std::string& text);

}  // namespace mahjong::modes

namespace mahjong::modes {

// The unit id for an advertisement kind: the publisher's own (a build setting) when DEVE_NOW
// is set and the build gives one, else the provider's test unit.
std::string adUnit(GameController& g, platform::AdKind kind);
// The delay before the next try of a failed load: 5 s, doubling, at most a minute.
double retryDelay(int failures);

}  // namespace mahjong::modes
