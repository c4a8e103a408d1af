#include "platform/routines.h"

namespace platform {

namespace {
constexpr double kDueTolerance = 1e-9;  // seconds
}  // namespace

RoutineHandle Routines::start(double delaySeconds, std::function<void()> body) {
  return startRepeating(delaySeconds, 0.0, std::move(body));
}

RoutineHandle Routines::startRepeating(double delaySeconds, double intervalSeconds,
                                       std::function<void()> body) {
  if (delaySeconds < 0.0) delaySeconds = 0.0;
  if (intervalSeconds < 0.0) intervalSeconds = 0.0;
  const std::uint64_t id = nextId_++;
  const Key key{now_ + delaySeconds, nextOrder_++};
  queue_.emplace(key, Entry{id, intervalSeconds, std::move(body)});
  byId_.emplace(id, key);
  return RoutineHandle(id);
}

bool Routines::stop(RoutineHandle handle) {
  const auto it = byId_.find(handle.id());
  if (it == byId_.end()) return false;
  queue_.erase(it->second);
  byId_.erase(it);
  return true;
}

void Routines::stopAll() {
  queue_.clear();
  byId_.clear();
}

bool Routines::running(RoutineHandle handle) const {
  return byId_.count(handle.id()) != 0;
}

double Routines::nextDue() const {
  return queue_.empty() ? -1.0 : queue_.begin()->first.first;
}

void Routines::runFront() {
  auto it = queue_.begin();
  const Key key = it->first;
  Entry entry = std::move(it->second);
  queue_.erase(it);
  if (key.first > now_) now_ = key.first;
  if (entry.interval > 0.0) {
    // Re-queue before running, so the body can stop its own handle.
    const Key next{key.first + entry.interval, nextOrder_++};
    byId_[entry.id] = next;
    auto body = entry.body;
    queue_.emplace(next, std::move(entry));
    body();
  } else {
    byId_.erase(entry.id);
    entry.body();
  }
}

void Routines::advance(double seconds) {
  const double target = now_ + (seconds > 0.0 ? seconds : 0.0);
  // Frame times added up in floating point fall a hair short of the sum they stand for (ten
  // frames of 0.1 s make 0.9999999999999999 s): a routine due within that error of the target
  // is due now, or it would run a whole frame late.
  while (!queue_.empty() && queue_.begin()->first.first <= target + kDueTolerance) runFront();
  if (target > now_) now_ = target;
}

bool Routines::runNext() {
  if (queue_.empty()) return false;
  runFront();
  return true;
}

}  // namespace platform
