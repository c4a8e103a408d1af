// Helpers shared by the modes: committed settings, the rank ladder, version and number parsing.

#include <cctype>
#include <climits>

#include "screens/modes_internal.h"

namespace mahjong::modes {

// The value in memory and the stored one change together, so a setting must not be written to rule
// alone if it has to last. The key is the index in decimal: index 15 is stored as "rule15".
void commitRule(GameController& g, int index, int value) {
  g.rule[static_cast<std::size_t>(index)] = value;
  g.engine.store().set("rule" + std::to_string(index), value);
  g.engine.store().save();
}

// A row's position is its level, so inserting or moving a row changes the task of every level
// after it. Level 3, for example, asks for second place or better and a pinfu win against strength
// 3. An empty yaku list means that the level is judged by another test, as level 13 is although
// its window offers the yaku list. The table is built once and shared by reference.
const std::array<RankLevel, 19>& rankLadder() {
  using G = GameController;
  static const std::array<RankLevel, 19> ladder = {{
      {4, 2, false, {}},  // 0: any win
      {2, 2, false, {}},  // 1: the placing alone
      {2, 2, true, {G::YAKU_REACH, G::YAKU_DOUBLE_REACH}},
      {2, 3, true, {G::YAKU_PINFU}},
      {2,
       3,
       true,
       {G::YAKU_TON, G::YAKU_DOUBLE_TON, G::YAKU_NAN, G::YAKU_DOUBLE_NAN, G::YAKU_SYA, G::YAKU_PEI,
        G::YAKU_HAKU, G::YAKU_HATU, G::YAKU_TYUN}},
      {2, 3, true, {G::YAKU_HONITU}},
      {2, 3, false, {}},  // 6: mangan or more
      {2, 3, false, {}},  // 7: a riichi win and a self-draw win
      {2, 3, true, {G::YAKU_TITOITU}},
      {1, 3, false, {}},  // 9: no deal-in
      {1, 4, true, {G::YAKU_TOITOI}},
      {1, 4, true, {G::YAKU_IKKITUUKAN}},
      {1, 4, false, {}},  // 12: three dora
      {1, 4, true, {}},   // 13: two dealer wins
      {1, 4, false, {}},  // 14: haneman or more
      {1, 4, false, {}},  // 15: another seat below zero
      {1, 5, false, {}},  // 16: two deal-ins
      {1, 5, false, {}},  // 17: 10000 above seat 3
      {4, 5, false, {}},  // 18: final points 34000..37000
  }};
  return ladder;
}

namespace {

// The casts are needed because isspace is undefined for negative char values, which bytes above
// 127 can be. Text of white space alone ends with b equal to e and gives an empty string.
std::string trim(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

}  // namespace

// A part of -1 means that no digit has come since the start or the last dot. "1.0.1" gives {1, 0,
// 1}, while ".1", "1..2" and "1." are refused because a dot or the end arrives with part still at
// -1.
std::optional<std::vector<int>> parseVersion(const std::string& text) {
  const std::string t = trim(text);
  if (t.empty() || t.size() > 32) return std::nullopt;
  std::vector<int> parts;
  long part = -1;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      part = (part < 0 ? 0 : part) * 10 + (c - '0');
      // Checked after each digit, so the multiplication above never starts from more than a
      // million and cannot overflow.
      if (part > 1000000) return std::nullopt;
    } else if (c == '.' && part >= 0) {
      parts.push_back(static_cast<int>(part));
      part = -1;
    } else {
      return std::nullopt;
    }
  }
  if (part < 0) return std::nullopt;  // a trailing dot
  parts.push_back(static_cast<int>(part));
  return parts;
}

// Parts are compared as numbers from the left, so "1.10" is newer than "1.9", and "1.0" equals
// "1". If either text cannot be read the answer is false, so a bad reply never counts as an
// update.
bool isNewerVersion(const std::string& latest, const std::string& own) {
  const auto a = parseVersion(latest);
  const auto b = parseVersion(own);
  if (!a || !b) return false;
  const std::size_t n = std::max(a->size(), b->size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = i < a->size() ? (*a)[i] : 0;
    const int y = i < b->size() ? (*b)[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

// The sign must touch the digits: "-5" is read, while "- 5", a lone "-" and empty text give
// nothing.
std::optional<int> parseInt(const std::string& text) {
  const std::string t = trim(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i >= t.size()) return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    value = value * 10 + (t[i] - '0');
    // One above INT_MAX may pass here because it is the magnitude of INT_MIN; the range test after
    // the sign refuses +2147483648 but keeps -2147483648. Testing at each digit also keeps a long
    // number from overflowing value.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// Without a line break the search gives npos and substr takes the whole text. The dots are added
// to the 200 kept characters, so a shortened line is 203 long.
std::string forLog(const std::string& text) {
  std::string line = text.substr(0, text.find_first_of("\r\n"));
  if (line.size() > 200) line = line.substr(0, 200) + "...";
  return line;
}

}  // namespace mahjong::modes
