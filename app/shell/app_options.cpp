/*
 * Turns the command line into an AppOptions and prints the help, both from one static table of
 * rows. parseAppOptions looks each argument up by its flag, fetches the following argument when
 * the row names a value, and hands it to the row's function, which checks it and writes the field.
 * appUsage walks the same rows in table order, so a new row is parsed and documented at once.
 */
#include "shell/app_options.h"

#include <cstdint>
#include <limits>

#include "shell/numbers.h"

namespace {

// `value` is both the placeholder shown in the help and the mark that the option consumes an
// argument. `apply` returns false to refuse its text; a switch gets an empty string, ignores it
// and returns the true it assigns.
struct OptionRow {
  const char* flag;
  const char* value;  // nullptr for a switch
  const char* help;
  std::function<bool(AppOptions&, const std::string&)> apply;
};

// Leaves `out` as it was when the text is refused. T is deduced from `out` and both bounds
// together, so the bounds must have the field's exact type.
template <class T>
bool number(const std::string& text, T& out, T low, T high) {
  const std::optional<T> value = parseNumber(text, low, high);
  if (value) out = *value;
  return value.has_value();
}

const std::vector<OptionRow>& rows() {
  static const std::vector<OptionRow> table{
      {"--screenshot", "FILE", "run offscreen, write the last frame as PNG and exit",
       [](AppOptions& o, const std::string& v) {
         o.screenshot = v;
         return !v.empty();
       }},
      {"--frames", "N", "frames to run before the screenshot (default 1)",
       [](AppOptions& o, const std::string& v) { return number(v, o.frames, 1, 10000000); }},
      {"--matches", "N",
       "play N automatic matches offscreen, drawn, printing the resident memory after each",
       [](AppOptions& o, const std::string& v) { return number(v, o.matches, 1, 100000); }},
      {"--seed", "S", "seed of the random streams (default: from entropy)",
       [](AppOptions& o, const std::string& v) {
         // The type is spelled out because the bounds 0 and max() would deduce different ones. A
         // refused text such as "-1" leaves the seed empty.
         o.seed = parseNumber<std::uint64_t>(v, 0, std::numeric_limits<std::uint64_t>::max());
         return o.seed.has_value();
       }},
      {"--size", "WxH", "window size in pixels (default 1280x720)",
       [](AppOptions& o, const std::string& v) {
         const std::size_t x = v.find('x');
         // For "1280x720" x is 4, giving "1280" and "720"; "800x600x2" fails because "600x2" is
         // not all digits. The width is already stored when the height is refused.
         return x != std::string::npos && number(v.substr(0, x), o.width, 16, 16384) &&
                number(v.substr(x + 1), o.height, 16, 16384);
       }},
      {"--auto", nullptr, "seat 1 plays by the automatic play",
       [](AppOptions& o, const std::string&) { return o.autoPlay = true; }},
      {"--assets", "DIR", "the asset folder",
       [](AppOptions& o, const std::string& v) {
         o.assets = v;
         return !v.empty();
       }},
      {"--data", "DIR", "the folder of the settings file",
       [](AppOptions& o, const std::string& v) {
         o.dataFolder = v;
         return !v.empty();
       }},
      {"--headless", nullptr, "run without a window, on the virtual clock (with --script)",
       [](AppOptions& o, const std::string&) { return o.headless = true; }},
      {"--script", "FILE", "play the actions of FILE first (then --frames more), print the views",
       [](AppOptions& o, const std::string& v) {
         o.script = v;
         return !v.empty();
       }},
      {"--keep-going", nullptr, "report a refused script action and go on with the next",
       [](AppOptions& o, const std::string&) { return o.keepGoing = true; }},
      {"--version-url", "URL", "https address of the version file (default: the build's)",
       [](AppOptions& o, const std::string& v) {
         o.versionUrl = v;
         // Searching backwards from position 0 can match only at the start, so this is a prefix
         // test.
         return v.rfind("https://", 0) == 0;
       }},
      {"--ad-level-url", "URL", "https address of the advertising-level file",
       [](AppOptions& o, const std::string& v) {
         o.adLevelUrl = v;
         return v.rfind("https://", 0) == 0;
       }},
      {"--certificates", "FILE", "certificate bundle the downloads trust (default: the system's)",
       [](AppOptions& o, const std::string& v) {
         o.certificates = v;
         return !v.empty();
       }},
      {"--verbose", nullptr, "print the game's whole log on stderr, not only its errors",
       [](AppOptions& o, const std::string&) { return o.verbose = true; }},
      {"--log", "FILE", "append the game's whole log to FILE",
       [](AppOptions& o, const std::string& v) {
         o.logFile = v;
         return !v.empty();
       }},
      {"--help", nullptr, "show this help",
       [](AppOptions& o, const std::string&) { return o.help = true; }},
  };
  return table;
}

}  // namespace

// Options apply from left to right, so a repeated one overrides the earlier, and those before an
// error stay applied.
bool parseAppOptions(const std::vector<std::string>& arguments, AppOptions& options,
                     std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const OptionRow* row = nullptr;
    for (const OptionRow& r : rows()) {
      // Only the whole argument matches: "--frames=3" is unknown.
      if (argument == r.flag) row = &r;
    }
    if (row == nullptr) {
      error = "unknown option " + argument;
      return false;
    }
    std::string value;
    if (row->value != nullptr) {
      if (i + 1 >= arguments.size()) {
        error = argument + " needs " + row->value;
        return false;
      }
      // Advancing `i` keeps the loop from reading the value as a flag; even a text starting with
      // dashes is taken as the value.
      value = arguments[++i];
    }
    if (!row->apply(options, value)) {
      error = "bad value for " + argument + ": " + value;
      return false;
    }
  }
  return true;
}

std::string appUsage() {
  std::string text = "usage: mahjong [options]\n";
  for (const OptionRow& r : rows()) {
    std::string left = std::string("  ") + r.flag + (r.value ? std::string(" ") + r.value : "");
    // Pads only, since resize would cut a longer text: "  --frames N" grows from 12 to 22
    // characters.
    if (left.size() < 22) left.resize(22, ' ');
    text += left + " " + r.help + "\n";
  }
  return text;
}
