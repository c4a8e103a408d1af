// The re-sort of a hand into tile-code order a moment after its owner's discard.

#include "client/client_internal.h"
#include "state/timed_routine.h"

namespace mahjong {

namespace {

// Starts the re-sort of view seat `dore` into its handle field. A re-sort still waiting for
// the same seat is replaced: the hand is sorted once, after the latest discard.
void startResort(GameController& g, platform::RoutineHandle& handle, bool& on, int dore) {
  startTimedRoutine(g.engine.routines, handle, on, RoutineClash::Replace, g.TIME_REFRESH_DURING,
                    [&g, &handle, &on, dore] {
                      stopTimedRoutine(g.engine.routines, handle, on);
                      g.timer_pairefresh = 0;
                      g.count_timer_pairefresh = 0.0f;
                      g.timer_pairefresh_routine(dore);
                    });
}

}  // namespace

void GameController::pairefreshen1() {
  startResort(*this, prefreshen1, prefreshen1_on, 1);
}
void GameController::pairefreshen2() {
  startResort(*this, prefreshen2, prefreshen2_on, 2);
}
void GameController::pairefreshen3() {
  startResort(*this, prefreshen3, prefreshen3_on, 3);
}
void GameController::pairefreshen4() {
  startResort(*this, prefreshen4, prefreshen4_on, 4);
}

void GameController::timer_pairefresh_routine(int dore) {
  if (dore < 1 || dore > 4) return;
  tehai_kesi(dore);
  JyanTakuScript& model = *JyanTaku;
  auto& kinds = model.Tehai_Pai_Kind[dore];
  auto& reds = model.Tehai_Pai_Aka[dore];
  auto& redCount = oq[dore];
  auto& count = GQ[dore];
  for (int suit = 1; suit <= 3; ++suit) redCount[suit] = 0;
  for (int c = 1; c <= 37; ++c) count[c] = 0;
  for (int s = 1; s <= 14; ++s) {
    // Only a five carries a red flag into the count: a stray flag elsewhere would make a red
    // five out of a plain one.
    const int code = kinds[s];
    if (reds[s] > 0 && (code == 5 || code == 15 || code == 25)) ++redCount[(code + 5) / 10];
  }
  for (int s = 1; s <= 14; ++s) {
    if (kinds[s] >= 1 && kinds[s] <= 37) ++count[kinds[s]];
  }
  for (int s = 1; s <= 14; ++s) {
    kinds[s] = 0;
    reds[s] = 0;
  }
  int s = 1;
  for (int c = 1; c <= 37; ++c) {
    for (int copy = 0; copy < count[c] && s <= 14; ++copy, ++s) {
      model.Tehai_Pai_CGKind[dore][s] = 1;
      kinds[s] = c;
      reds[s] = 0;
      if (c == 5 || c == 15 || c == 25) {
        const int suit = (c + 5) / 10;
        if (redCount[suit] > 0) {
          --redCount[suit];
          reds[s] = 1;
        }
      }
    }
  }
  tehai_hyoujikun(dore);
}

void GameController::ontimer_pairefresh(float limit) {
  const float frameTime = engine.frame.lastDelta();
  count_timer_pairefresh += frameTime;
  totalTimerCount += frameTime;
  if (count_timer_pairefresh >= limit) {
    timer_pairefresh = 0;
    count_timer_pairefresh = 0.0f;
    timer_pairefresh_routine(1);
  }
}

void GameController::ontimer_kiru(float limit) {
  const float frameTime = engine.frame.lastDelta();
  count_timer_kiru += frameTime;
  totalTimerCount += frameTime;
  if (count_timer_kiru >= limit) {
    timer_kiru = 0;
    count_timer_kiru = 0.0f;
  }
}

}  // namespace mahjong
