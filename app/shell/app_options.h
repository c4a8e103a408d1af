#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The desktop game's and the browser shell's command line. Each option is one row of the
// table in app_options.cpp; a new option is a new field and a new row.
struct AppOptions {
  std::string screenshot;  // write the frame after `frames` frames as PNG and exit
  int frames = 1;
  // Play this many automatic matches offscreen as fast as they draw, printing the resident
  // memory after each, then exit (0: not a soak).
  int matches = 0;
  std::optional<std::uint64_t> seed;  // none: seeded from entropy (headless: 1)
  int width = 1280;
  int height = 720;
  bool autoPlay = false;   // seat 1 plays by the automatic play
  std::string assets;      // the asset folder; the build tree's by default
  std::string dataFolder;  // where the settings file lives; the user's data folder by default
  bool headless = false;   // no window: the headless platform on its virtual clock
  std::string script;      // the script of player actions to run first
  bool keepGoing = false;  // a refused action of the script is reported, and the script goes on
  // The web checks' addresses for this run (https only), in place of the build's; empty: the
  // build's. `certificates`: a certificate bundle to trust in place of the system's.
  std::string versionUrl;
  std::string adLevelUrl;
  std::string certificates;
  // The game's whole log on stderr (by default only its errors), and in a file.
  bool verbose = false;
  std::string logFile;
  bool help = false;
};

// Reads the arguments after the program name into `options`; false with `error` set for an
// unknown option, a missing value or a value that is not a number in range.
bool parseAppOptions(const std::vector<std::string>& arguments, AppOptions& options,
                     std::string& error);
std::string appUsage();
