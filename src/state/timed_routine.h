#pragma once

// Starting a timed routine into one handle field and its running flag.
//
// Each kind of timed routine owns one handle field and one `_on` flag of the controller. A
// handle that still names a routine waiting to run must not be overwritten by a second start:
// the first routine could then no longer be stopped through its field (the global reset would
// miss it) and its step would run twice. These helpers make the clash explicit: the caller
// says whether the waiting routine is kept (the new start is refused) or stopped first. Either
// way a clash is a fault in the flow, so debug builds assert on it.

#include <cassert>
#include <functional>
#include <utility>

#include "platform/routines.h"

namespace mahjong {

// What a start does when its handle field still names a waiting routine.
enum class RoutineClash {
  Refuse,   // keep the waiting routine; nothing new is started
  Replace,  // stop the waiting routine, then start the new one
};

// Starts `body` once after `delaySeconds` into `handle` and sets `on`. Returns false when the
// start was refused because `handle` still names a waiting routine.
inline bool startTimedRoutine(platform::Routines& routines, platform::RoutineHandle& handle,
                              bool& on, RoutineClash clash, double delaySeconds,
                              std::function<void()> body) {
  if (routines.running(handle)) {
    assert(!"a timed routine was started over a routine still waiting in its handle");
    if (clash == RoutineClash::Refuse) return false;
    routines.stop(handle);
  }
  handle = routines.start(delaySeconds, std::move(body));
  on = true;
  return true;
}

// As startTimedRoutine, for a routine that runs every `intervalSeconds` after its first run at
// `delaySeconds` until it is stopped.
inline bool startRepeatingTimedRoutine(platform::Routines& routines,
                                       platform::RoutineHandle& handle, bool& on,
                                       RoutineClash clash, double delaySeconds,
                                       double intervalSeconds, std::function<void()> body) {
  if (routines.running(handle)) {
    assert(!"a timed routine was started over a routine still waiting in its handle");
    if (clash == RoutineClash::Refuse) return false;
    routines.stop(handle);
  }
  handle = routines.startRepeating(delaySeconds, intervalSeconds, std::move(body));
  on = true;
  return true;
}

// Stops the routine named by `handle` (if it still waits) and clears `on`.
inline void stopTimedRoutine(platform::Routines& routines, platform::RoutineHandle& handle,
                             bool& on) {
  routines.stop(handle);
  on = false;
}

}  // namespace mahjong
