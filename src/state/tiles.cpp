/*
 * Reads the notation in one pass, holding back a run of digits until its suit letter supplies the
 * base code: "406m" gives 4, a red 5 and 6. Tiles are appended group by group, so after an error
 * `out` still holds those read before it.
 */
#include "state/tiles.h"

namespace mahjong {

std::string parseTiles(std::string_view text, std::vector<NotedTile>& out) {
  // The digits waiting for their suit letter are always the run just before it.
  std::size_t runStart = 0;
  std::size_t runLength = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char ch = text[at];
    if (ch >= '0' && ch <= '9') {
      if (runLength == 0) runStart = at;
      ++runLength;
      continue;
    }
    // A space is skipped only between groups; in "23 m" digits are waiting, so it is reported as
    // an unexpected character.
    if (ch == ' ' && runLength == 0) continue;
    int base = 0;
    switch (ch) {
      case 'm':
        base = 0;
        break;
      case 'p':
        base = 10;
        break;
      case 's':
        base = 20;
        break;
      case 'z':
        base = 30;
        break;
      default:
        return std::string("unexpected character '") + ch + "' in tiles \"" + std::string(text) +
               "\"";
    }
    if (runLength == 0) return "suit letter without digits in tiles \"" + std::string(text) + "\"";
    for (char digit : text.substr(runStart, runLength)) {
      const int d = digit - '0';
      if (base == 30) {
        if (d < 1 || d > 7) return "honour digit must be 1 to 7 in \"" + std::string(text) + "\"";
        out.push_back({30 + d, false});
      } else if (d == 0) {
        // A red five gets the ordinary code plus the flag: "0p" becomes 15 with red set.
        out.push_back({base + 5, true});
      } else {
        out.push_back({base + d, false});
      }
    }
    runLength = 0;
  }
  if (runLength != 0) return "digits without a suit letter in tiles \"" + std::string(text) + "\"";
  return {};
}

}  // namespace mahjong
