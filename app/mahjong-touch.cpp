// Random touches: plays seeds of random player actions on the headless game through the
// script runner (see src/sim/touch_walk.h) and fails on the first seed that ends in a dead
// end, an assertion, a sanitizer report or any other abnormal end. Each seed runs in a child
// process that reports every action before playing it, so a seed that dies still leaves its
// whole script: it is printed with the command that replays it.
//
//   mahjong-touch [--seed FIRST] [--seeds COUNT] [--steps N] [--stall N] [--out DIR] [--all]
//
// --all plays every seed and reports each that failed, instead of stopping at the first.

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "sim/script_runner.h"
#include "sim/touch_walk.h"
#include "startup/boot.h"

namespace {

struct Options {
  unsigned long long firstSeed = 1;
  int seeds = 16;
  int steps = 1500;
  int stall = 300;
  std::string out = ".";
  bool all = false;
};

bool parseNumber(const char* text, unsigned long long& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--all") {
      options.all = true;
      continue;
    }
    if (flag == "--out" && i + 1 < argc) {
      options.out = argv[++i];
      continue;
    }
    unsigned long long value = 0;
    if (i + 1 >= argc || !parseNumber(argv[i + 1], value)) return false;
    ++i;
    if (flag == "--seed" && value > 0) {
      options.firstSeed = value;
    } else if (flag == "--seeds" && value > 0 && value <= 1000000) {
      options.seeds = static_cast<int>(value);
    } else if (flag == "--steps" && value <= 1000000) {
      options.steps = static_cast<int>(value);
    } else if (flag == "--stall" && value > 0 && value <= 100000) {
      options.stall = static_cast<int>(value);
    } else {
      return false;
    }
  }
  return true;
}

// The child: boots the game as `mahjong --headless --seed SEED` does, walks, and writes each
// action as one line to `fd` before playing it. Exits 0 after every step, 3 at a dead end or
// a refused set-up.
[[noreturn]] void walkSeed(unsigned long long seed, const Options& options, int fd) {
  platform::headless::HeadlessPlatform engine(seed);
  const mahjong::startup::Boot booted = mahjong::startup::bootHeadless(engine);
  if (booted.game == nullptr) {
    std::fprintf(stderr, "mahjong-touch: the scene has no GameController\n");
    std::exit(2);
  }
  mahjong::sim::ScriptRunner runner(engine, *booted.game);
  mahjong::sim::TouchWalk walk(runner, engine, *booted.game, seed);
  std::string error;
  const bool ok = walk.run(
      options.steps, options.stall,
      [fd](const std::string& action) {
        const std::string line = action + "\n";
        for (std::size_t done = 0; done < line.size();) {
          const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
          if (n <= 0) std::exit(2);
          done += static_cast<std::size_t>(n);
        }
      },
      error);
  ::close(fd);
  if (!ok) {
    std::fprintf(stderr, "mahjong-touch: seed %llu: %s\n", seed, error.c_str());
    std::exit(3);
  }
  std::exit(0);
}

std::string describe(const mahjong::sim::TouchWalkSetup& setup) {
  return std::string(setup.fourPlayers ? "four players" : "three players") + ", mode button " +
         std::to_string(setup.mode) + (setup.tapStyle == 1 ? ", two taps" : ", one tap");
}

// Runs one seed in a child; true when it played every step.
bool runSeed(unsigned long long seed, const Options& options) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) {
    std::perror("mahjong-touch: pipe");
    return false;
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("mahjong-touch: fork");
    return false;
  }
  if (child == 0) {
    ::close(pipeFds[0]);
    walkSeed(seed, options, pipeFds[1]);
  }
  ::close(pipeFds[1]);
  std::string script;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    script.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;

  std::string how;
  if (WIFSIGNALED(status)) {
    how = "the game died on signal " + std::to_string(WTERMSIG(status)) + " (" +
          strsignal(WTERMSIG(status)) + ")";
  } else if (WEXITSTATUS(status) == 3) {
    how = "the walk stopped (see above)";
  } else {
    how = "the game exited " + std::to_string(WEXITSTATUS(status)) +
          " (a sanitizer report or a failed start: see above)";
  }
  const std::string file = options.out + "/touch-seed-" + std::to_string(seed) + ".script";
  std::ofstream(file) << script;
  std::cout << "mahjong-touch: seed " << seed << " ("
            << describe(mahjong::sim::touchWalkSetup(seed)) << ") failed: " << how << "\n"
            << "replay: mahjong --headless --keep-going --seed " << seed << " --script " << file
            << "\n"
            << "the script, the last action the one being played:\n"
            << script << std::flush;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: mahjong-touch [--seed FIRST] [--seeds COUNT] [--steps N] [--stall N] "
                 "[--out DIR] [--all]\n");
    return 2;
  }
  int failed = 0;
  for (int i = 0; i < options.seeds; ++i) {
    const unsigned long long seed = options.firstSeed + static_cast<unsigned long long>(i);
    if (runSeed(seed, options)) continue;
    ++failed;
    if (!options.all) {
      std::cout << "mahjong-touch: " << i + 1 << " seeds played, seed " << seed << " failed\n";
      return 1;
    }
  }
  if (failed > 0) {
    std::cout << "mahjong-touch: " << failed << " of " << options.seeds << " seeds failed\n";
    return 1;
  }
  std::cout << "mahjong-touch: " << options.seeds << " seeds of " << options.steps
            << " actions played from seed " << options.firstSeed << "\n";
  return 0;
}
