// The saved settings read at start. Every key missing from the store gets its default and is
// written back. A stored value outside the range the game can use (an index past a table, a
// negative count) is never taken: it gets the default too, is written back and logged.

#include "startup/saved_settings.h"

#include <string>

#include "state/game_controller.h"

namespace mahjong {

namespace {

enum class Read { Missing, Valid, Invalid };

Read readSetting(GameController& g, const std::string& key, const startup::SettingRange& range,
                 int& value) {
  platform::Store& store = g.engine.store();
  if (!store.has(key)) {
    value = range.fallback;
    store.set(key, value);
    return Read::Missing;
  }
  const int stored = store.get(key);
  if (range.contains(stored)) {
    value = stored;
    return Read::Valid;
  }
  g.engine.log.error("saved setting \"" + key + "\" = " + std::to_string(stored) +
                     " is out of range; using " + std::to_string(range.fallback));
  value = range.fallback;
  store.set(key, value);
  return Read::Invalid;
}

}  // namespace

void GameController::LoadSavedSettings() {
  platform::Store& store = engine.store();
  if (readSetting(*this, "mycharno1", startup::kCharacterSetting, mycharno) != Read::Valid) {
    store.save();
  }
  for (int d = 0; d < 28; ++d) {
    const auto index = static_cast<std::size_t>(d);
    readSetting(*this, "rule" + std::to_string(d), startup::kRuleSettings[index], rule[index]);
    k_rule[index] = rule[index];
  }
  charget = rule[RULE_UNLOCKED];
  goldn = rule[RULE_GOLD];
  levelkun = rule[RULE_RANK];
  jyoken_first = rule[RULE_CONDITION_FIRST];
  readSetting(*this, "GOUKEIPOINT", startup::kAnySetting, GOUKEIPOINT);
  readSetting(*this, "ukind", startup::kViewSetting, ukind);
  readSetting(*this, "record_cyui0", startup::kAnySetting, record_cyui0);
  readSetting(*this, "record_cyui1", startup::kAnySetting, record_cyui1);
  store.save();
}

}  // namespace mahjong
