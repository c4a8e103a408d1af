#include "state/tiles.h"

namespace mahjong {

std::string parseTiles(std::string_view text, std::vector<NotedTile>& out) {
  std::vector<int> digits;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      digits.push_back(ch - '0');
      continue;
    }
    if (ch == ' ' && digits.empty()) continue;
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
    if (digits.empty()) return "suit letter without digits in tiles \"" + std::string(text) + "\"";
    for (int d : digits) {
      if (base == 30) {
        if (d < 1 || d > 7) return "honour digit must be 1 to 7 in \"" + std::string(text) + "\"";
        out.push_back({30 + d, false});
      } else if (d == 0) {
        out.push_back({base + 5, true});
      } else {
        out.push_back({base + d, false});
      }
    }
    digits.clear();
  }
  if (!digits.empty()) return "digits without a suit letter in tiles \"" + std::string(text) + "\"";
  return {};
}

}  // namespace mahjong
