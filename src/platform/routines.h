#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform {

// Names one started routine. Empty until a routine is started into it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool empty() const { return id_ == 0; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

 private:
  std::uint64_t id_ = 0;
};

// Timed routines on a clock that only moves when it is advanced: by the test or the
// simulator (headless) or by the frame time (desktop and browser).
//
// A routine waits its delay, then runs once, or repeatedly at its interval until it
// is stopped. A stopped routine never runs again. Routines due at the same time run
// in the order they were started. A running routine may start or stop any routine,
// itself included; a routine it starts with no delay runs in the same advance.
class Routines {
 public:
  RoutineHandle start(double delaySeconds, std::function<void()> body);
  RoutineHandle startRepeating(double delaySeconds, double intervalSeconds,
                               std::function<void()> body);
  // Stops the routine; true when it was still waiting to run.
  bool stop(RoutineHandle handle);
  void stopAll();
  bool running(RoutineHandle handle) const;

  double now() const { return now_; }
  // Runs every routine that falls due up to now + seconds (a nanosecond of rounding
  // included), moving the clock to each one's due time as it runs, and leaves the clock at
  // now + seconds.
  void advance(double seconds);
  // Moves the clock to the earliest waiting routine and runs it. False when none waits.
  bool runNext();
  std::size_t pending() const { return queue_.size(); }
  // Due time of the earliest waiting routine, or a negative value when none waits.
  double nextDue() const;

 private:
  struct Entry {
    std::uint64_t id;
    double interval;  // 0 for a routine that runs once
    std::function<void()> body;
  };
  using Key = std::pair<double, std::uint64_t>;  // due time, start order

  void runFront();

  double now_ = 0.0;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextOrder_ = 1;
  std::map<Key, Entry> queue_;
  std::map<std::uint64_t, Key> byId_;
};

// The per-frame callback. The backend calls tick once per frame with the frame time.
class Frame {
 public:
  void setCallback(std::function<void(float)> callback) { callback_ = std::move(callback); }
  void tick(float deltaSeconds) {
    lastDelta_ = deltaSeconds;
    ++count_;
    if (callback_) callback_(deltaSeconds);
  }
  float lastDelta() const { return lastDelta_; }
  std::uint64_t count() const { return count_; }

 private:
  std::function<void(float)> callback_;
  float lastDelta_ = 0.0f;
  std::uint64_t count_ = 0;
};

}  // namespace platform
