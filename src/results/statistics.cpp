// The statistics of the four-player and the three-player table: loading one set into
// `option` and `ykun`, the match-end update and save, and erasing a set.

#include <limits>
#include <string>

#include "results/results_internal.h"
#include "state/table_model.h"
#include "state/util.h"

namespace mahjong {

namespace {

constexpr int kOptionCount = 20;
constexpr int kYakuSlots = 49;

std::string optionKey(bool fourPlayers, int i) {
  return "option" + std::to_string(fourPlayers ? i : i + 20);
}

std::string ykunKey(bool fourPlayers, int s) {
  return "ykun" + std::to_string(fourPlayers ? s : s + 60);
}

// A count that a saved set holds must stay within the count it is a part of.
struct Bound {
  int part;   // option entry
  int whole;  // the option entry it cannot exceed
};
// In the order they are checked: a whole is checked before its parts.
constexpr Bound kBounds[] = {
    {19, 12}, {18, 19}, {5, 12}, {6, 12}, {9, 12},  {10, 12},
    {11, 5},  {15, 5},  {15, 9}, {16, 5}, {16, 10},
};

}  // namespace

void GameController::Getstrage(bool kind) {
  platform::Store& store = engine.store();
  for (int i = 0; i < kOptionCount; ++i) {
    const std::string key = optionKey(kind, i);
    if (store.has(key)) {
      option[i] = store.get(key);
    } else {
      option[i] = 0;
      store.set(key, 0);
    }
  }
  for (int s = 1; s <= kYakuSlots; ++s) {
    const std::string key = ykunKey(kind, s);
    if (store.has(key)) {
      ykun[s] = store.get(key);
    } else {
      ykun[s] = 0;
      store.set(key, 0);
    }
  }
  // A saved value that cannot be right (edited, or written by a faulty version) falls back to
  // 0, so that the records never show nonsense or divide by a broken count.
  auto reject = [&](const std::string& key, int& value) {
    engine.log.error("statistics: " + key + " holds " + std::to_string(value) +
                     ", which cannot be right; it is reset to 0");
    value = 0;
    store.set(key, 0);
  };
  for (int i = 0; i < kOptionCount; ++i) {
    // The sums of final points and of final scores (13, 14) may be negative.
    if (i != 13 && i != 14 && option[i] < 0) reject(optionKey(kind, i), option[i]);
  }
  for (int s = 1; s <= kYakuSlots; ++s) {
    if (ykun[s] < 0) reject(ykunKey(kind, s), ykun[s]);
  }
  // The counts saturate (addSaturating): once the match count stands at its limit, the placings
  // go on counting and their sum can pass it.
  long long placings = 0;
  for (int p = 1; p <= 4; ++p) placings += option[p];
  if (option[0] < std::numeric_limits<int>::max() && placings > option[0]) {
    for (int p = 1; p <= 4; ++p) {
      if (option[p] != 0) reject(optionKey(kind, p), option[p]);
    }
  }
  for (const Bound& b : kBounds) {
    if (option[b.part] > option[b.whole]) {
      reject(optionKey(kind, b.part), option[b.part]);
    }
  }
  store.save();
}

void GameController::OPTION_ROUTINE() {
  const bool recorded =
      GAME_MODE == MODE_DANKYUISEN || (GAME_MODE != MODE_SASIUMASEN && rule[RULE_SHOW_HANDS] != 1);
  if (!recorded) return;
  addSaturating(option[0], 1);
  const int placing = JyanTaku->Hancyan_Juni[1];
  if (placing >= 1 && placing <= 4) addSaturating(option[placing], 1);
  addSaturating(option[13], JyanTaku->Hancyan_UMtensu[1]);
  addSaturating(option[14], JyanTaku->Hancyan_Tensu[1]);
  platform::Store& store = engine.store();
  for (int i = 0; i < kOptionCount; ++i) store.set(optionKey(GAME_JOIN, i), option[i]);
  for (int s = 1; s <= kYakuSlots; ++s) {
    if (ykun[s] > 0) store.set(ykunKey(GAME_JOIN, s), ykun[s]);
  }
  store.save();
}

void GameController::RECORD_ZERO() {
  platform::Store& store = engine.store();
  for (int i = 0; i < kOptionCount; ++i) {
    option[i] = 0;
    store.set(optionKey(RECORD_KIND, i), 0);
  }
  for (int s = 1; s <= kYakuSlots; ++s) {
    ykun[s] = 0;
    store.set(ykunKey(RECORD_KIND, s), 0);
  }
  store.save();
}

}  // namespace mahjong
