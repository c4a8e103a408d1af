#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mahjong {

namespace startup {
class Binder;
struct ListenerRecord;
}  // namespace startup

// What the start-up keeps: the single-button listeners' record, the binder while it runs, the
// switch that stops it before the title and the problems it found. Start-up writes them; the
// tests read the problems.
struct StartupState {
  // The values the single-button listeners pass, and the controller they call (created first
  // of all by the start-up).
  std::shared_ptr<startup::ListenerRecord> listenerRecord;
  startup::Binder* binder = nullptr;  // only while the start-up runs
  bool startupFinalBranch = true;     // false: stop before the title (binding tests)
  // What the start-up found missing or wrong in the scene, one line each (also logged).
  std::vector<std::string> startupProblems;
};

}  // namespace mahjong
