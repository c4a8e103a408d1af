// mahjong-sim: plays whole matches headless on the virtual clock and prints what happened.
//
//   mahjong-sim [--matches N] [--seed S] [--players 4|3] [--length east|south]
//               [--mode free|rank|series|last2] [--level L | --levels a,b,c]
//               [--seat1 auto|random|computer] [--check] [--json]
//
// --seat1 computer lets seat 1 decide as a computer player at --level (or the first of
// --levels). One line per match, then a summary: matches, hands, wins, draws, and per seat its
// level, average placing, average final points and its win, deal-in, riichi and call rates (per
// hand). --json prints the summary as one JSON object instead. --check runs the per-hand
// checks (every tile accounted for, points plus riichi sticks constant) and a check that the
// game never waits for nothing; the exit status is 1 when any check fails or a match does not
// end, 2 on a usage error.
//
// The same options and seed give the same output, except the "seconds" figure: the real
// time the run took, which is the last line of the text output and the "seconds" key of the
// JSON.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/numbers.h"
#include "sim/match_runner.h"
#include "state/game_controller.h"

namespace {

using mahjong::GameController;
using mahjong::sim::MatchOptions;
using mahjong::sim::MatchReport;

struct Options {
  int matches = 1;
  std::uint64_t seed = 1;
  MatchOptions match;
  bool json = false;
};

[[noreturn]] void usage(const std::string& problem) {
  std::cerr << "mahjong-sim: " << problem << "\n"
            << "usage: mahjong-sim [--matches N] [--seed S] [--players 4|3] "
               "[--length east|south] [--mode free|rank|series|last2] [--level L | --levels "
               "a,b,c] [--seat1 auto|random|computer] [--check] [--json]\n";
  std::exit(2);
}

template <class T>
T parseValue(const std::string& text, T low, T high, const std::string& option) {
  if (const std::optional<T> value = parseNumber(text, low, high)) return *value;
  usage("bad value for " + option + ": \"" + text + "\"");
}

int parseInt(const std::string& text, int low, int high, const std::string& option) {
  return parseValue(text, low, high, option);
}

Options parse(int argc, char** argv) {
  Options o;
  std::string levels;
  bool levelsGiven = false;
  int level = 0;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    auto value = [&]() -> std::string {
      if (a + 1 >= argc) usage(arg + " needs a value");
      return argv[++a];
    };
    if (arg == "--matches") {
      o.matches = parseInt(value(), 1, 100000000, arg);
    } else if (arg == "--seed") {
      o.seed =
          parseValue<std::uint64_t>(value(), 0, std::numeric_limits<std::uint64_t>::max(), arg);
    } else if (arg == "--players") {
      const int p = parseInt(value(), 3, 4, arg);
      o.match.players = p;
    } else if (arg == "--length") {
      const std::string v = value();
      if (v == "east") {
        o.match.length = 0;
      } else if (v == "south") {
        o.match.length = 1;
      } else {
        usage("bad value for --length: " + v);
      }
    } else if (arg == "--mode") {
      const std::string v = value();
      if (v == "free") {
        o.match.mode = GameController::MODE_JIYUTAIKYOKU;
      } else if (v == "rank") {
        o.match.mode = GameController::MODE_DANKYUISEN;
      } else if (v == "series") {
        o.match.mode = GameController::MODE_SASIUMASEN;
      } else if (v == "last2") {
        o.match.mode = GameController::MODE_RASUMAESEN;
      } else {
        usage("bad value for --mode: " + v);
      }
    } else if (arg == "--level") {
      level = parseInt(value(), 1, 5, arg);
    } else if (arg == "--levels") {
      levels = value();
      levelsGiven = true;
    } else if (arg == "--seat1") {
      const std::string v = value();
      if (v == "auto") {
        o.match.randomSeat1 = false;
      } else if (v == "random") {
        o.match.randomSeat1 = true;
      } else if (v == "computer") {
        o.match.computerSeat1 = true;
      } else {
        usage("bad value for --seat1: " + v);
      }
    } else if (arg == "--check") {
      o.match.check = true;
    } else if (arg == "--json") {
      o.json = true;
    } else {
      usage("unknown option " + arg);
    }
  }
  if (level != 0 && levelsGiven) usage("--level and --levels exclude each other");
  const int computers = o.match.players - 1;
  if (levelsGiven) {
    // Items between commas, each a level: an empty item (a leading, trailing or doubled
    // comma, or no text at all) is a bad value.
    std::vector<int> given;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = levels.find(',', start);
      const std::string item = levels.substr(start, comma - start);
      given.push_back(parseInt(item, 1, 5, "--levels"));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (static_cast<int>(given.size()) != computers) {
      usage("--levels needs " + std::to_string(computers) + " levels at this table");
    }
    for (int s = 2; s <= o.match.players; ++s) o.match.levels[s] = given[s - 2];
  } else {
    for (int s = 2; s <= 4; ++s) o.match.levels[s] = level != 0 ? level : 5;
  }
  return o;
}

double ratio(double a, double b) {
  return b > 0 ? a / b : 0.0;
}

const char* seat1Policy(const mahjong::sim::MatchOptions& m) {
  return m.randomSeat1 ? "random" : m.computerSeat1 ? "computer" : "auto";
}

std::string fixed(double x, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, x);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  const auto started = std::chrono::steady_clock::now();

  struct Totals {
    double place = 0, points = 0;
    int wins = 0, dealIns = 0, riichis = 0, calls = 0;
  };
  std::array<Totals, 5> seats{};
  long hands = 0, wins = 0, draws = 0;
  std::map<std::string, long> touches;
  int failedMatches = 0;

  for (int m = 1; m <= o.matches; ++m) {
    const std::uint64_t seed = o.seed * 1000003ULL + static_cast<std::uint64_t>(m);
    const MatchReport r = mahjong::sim::playMatch(o.match, seed);
    hands += r.hands;
    for (const auto& [name, count] : r.seat1Touches) touches[name] += count;
    wins += r.wins;
    draws += r.draws;
    std::ostringstream line;
    line << "match " << m << ": hands " << r.hands << ", wins " << r.wins << ", draws " << r.draws
         << ", points";
    for (int s = 1; s <= o.match.players; ++s) {
      const auto& f = r.seats[s];
      seats[s].place += f.place;
      seats[s].points += f.points;
      seats[s].wins += f.wins;
      seats[s].dealIns += f.dealIns;
      seats[s].riichis += f.riichis;
      seats[s].calls += f.calls;
      line << (s == 1 ? " " : " / ") << f.points;
    }
    line << ", places";
    for (int s = 1; s <= o.match.players; ++s) line << " " << r.seats[s].place;
    const bool failed = !r.finished || !r.failures.empty();
    if (!r.finished) line << ", NOT FINISHED";
    if (failed) {
      ++failedMatches;
      line << ", FAILED";
    }
    if (!o.json) std::cout << line.str() << "\n";
    for (const auto& f : r.failures) std::cerr << "match " << m << ": " << f << "\n";
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double n = static_cast<double>(o.matches);
  if (o.json) {
    nlohmann::json out;
    out["matches"] = o.matches;
    out["hands"] = hands;
    out["wins"] = wins;
    out["draws"] = draws;
    out["failed_matches"] = failedMatches;
    out["seconds"] = seconds;
    if (o.match.randomSeat1) out["seat1_touches"] = touches;
    out["seats"] = nlohmann::json::array();
    for (int s = 1; s <= o.match.players; ++s) {
      const auto& t = seats[s];
      nlohmann::json seat;
      seat["seat"] = s;
      seat["level"] = s == 1 ? 0 : o.match.levels[s];
      if (s == 1) seat["policy"] = seat1Policy(o.match);
      seat["avg_place"] = ratio(t.place, n);
      seat["avg_points"] = ratio(t.points, n);
      seat["win_rate"] = ratio(t.wins, static_cast<double>(hands));
      seat["deal_in_rate"] = ratio(t.dealIns, static_cast<double>(hands));
      seat["riichi_rate"] = ratio(t.riichis, static_cast<double>(hands));
      seat["call_rate"] = ratio(t.calls, static_cast<double>(hands));
      out["seats"].push_back(seat);
    }
    std::cout << out.dump(2) << "\n";
  } else {
    std::cout << "matches " << o.matches << ", hands " << hands << ", wins " << wins << ", draws "
              << draws << ", failed matches " << failedMatches << "\n";
    if (o.match.randomSeat1) {
      std::cout << "seat 1 touches:";
      for (const auto& [name, count] : touches) std::cout << " " << name << " " << count;
      std::cout << "\n";
    }
    std::cout << "seat level avg_place avg_points win_rate deal_in_rate riichi_rate call_rate\n";
    for (int s = 1; s <= o.match.players; ++s) {
      const auto& t = seats[s];
      const std::string level = s == 1 ? seat1Policy(o.match) : std::to_string(o.match.levels[s]);
      std::cout << s << " " << level << " " << fixed(ratio(t.place, n), 3) << " "
                << fixed(ratio(t.points, n), 1) << " "
                << fixed(ratio(t.wins, static_cast<double>(hands)), 4) << " "
                << fixed(ratio(t.dealIns, static_cast<double>(hands)), 4) << " "
                << fixed(ratio(t.riichis, static_cast<double>(hands)), 4) << " "
                << fixed(ratio(t.calls, static_cast<double>(hands)), 4) << "\n";
    }
    std::cout << "seconds " << fixed(seconds, 3) << "\n";
  }
  return failedMatches > 0 ? 1 : 0;
}
