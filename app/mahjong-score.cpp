// mahjong-score: scores winning hands with the game's own evaluation.
//
// Reads one JSON object a line on standard input (the hand, the winning tile, the melds, the
// situation), lays each hand out on a table and runs the game's check and settling passes, and
// prints one JSON object a line: the win with its han, fu, yakuman, yaku, payments and total,
// or why it is no win. A line that cannot be read gives {"id": ..., "error": "..."} and the
// tool goes on with the next line. Empty lines are skipped.
//
// Any input is safe: a line longer than kMaxLineBytes, nested deeper than kMaxDepth, holding a
// NUL byte, invalid UTF-8 or a number out of range is one error line. The id comes back as
// written, so a large integer id is not rounded through a double.

#include <array>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "rules/scoring_table.h"

namespace {

using mahjong::scoring::WinOutcome;
using mahjong::scoring::WinSituation;
using nlohmann::json;

constexpr std::size_t kMaxLineBytes = 64 * 1024;
constexpr std::size_t kMaxDepth = 32;

// Builds a line's value from the parser's events, refusing nesting deeper than kMaxDepth (the
// value is never deep enough to exhaust the stack when it is copied, compared or printed), and
// keeps the text of a top-level "id" number as it was written.
class LineBuilder : public nlohmann::json_sax<json> {
 public:
  json root;
  std::string idText;  // the top-level id's number text, when the id is a number
  std::string error;   // why the line was refused

  bool null() override { return put(nullptr); }
  bool boolean(bool v) override { return put(v); }
  bool number_integer(number_integer_t v) override { return put(v); }
  bool number_unsigned(number_unsigned_t v) override { return put(v); }
  bool number_float(number_float_t v, const string_t& text) override {
    put(v);
    if (atIdKey()) idText = text;
    return true;
  }
  bool string(string_t& v) override { return put(std::move(v)); }
  bool binary(binary_t&) override {
    error = "not JSON: binary value";
    return false;
  }
  bool start_object(std::size_t) override { return open(json::object()); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool key(string_t& k) override {
    key_ = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    error = std::string("not JSON: ") + ex.what();
    return false;
  }

 private:
  bool atIdKey() const { return stack_.size() == 1 && stack_.back()->is_object() && key_ == "id"; }

  json* place(json&& v) {
    if (stack_.empty()) {
      root = std::move(v);
      return &root;
    }
    json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    json& slot = top[key_];
    slot = std::move(v);
    return &slot;
  }
  bool put(json&& v) {
    if (atIdKey()) idText.clear();
    place(std::move(v));
    return true;
  }
  bool open(json&& v) {
    if (stack_.size() >= kMaxDepth) {
      error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    if (atIdKey()) idText.clear();
    stack_.push_back(place(std::move(v)));
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  std::vector<json*> stack_;
  std::string key_;
};

// Reads standard input a line at a time, keeping at most kMaxLineBytes of a line.
class LineReader {
 public:
  // The next line without its end; false at the end of input. `tooLong` tells that the line
  // went on past the cap (the rest of it was skipped).
  bool next(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
      if (pos_ == end_ && !fill()) return any;
      any = true;
      const char* start = buffer_.data() + pos_;
      const auto* nl = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
      const std::size_t len = nl != nullptr ? static_cast<std::size_t>(nl - start) : end_ - pos_;
      if (!tooLong) {
        if (line.size() + len > kMaxLineBytes) {
          tooLong = true;
          line.clear();
        } else {
          line.append(start, len);
        }
      }
      pos_ += len;
      if (nl != nullptr) {
        ++pos_;
        return true;
      }
    }
  }

 private:
  bool fill() {
    pos_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), stdin);
    return end_ > 0;
  }

  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

// Tile and wind texts are short ASCII; anything else is refused before it is read.
bool plainAscii(std::string_view text) {
  for (char ch : text) {
    if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7e) {
      return false;
    }
  }
  return true;
}

// The keys a line may hold.
enum Key {
  kId,
  kHand,
  kWinTile,
  kMelds,
  kTsumo,
  kRiichi,
  kDoubleRiichi,
  kIppatsu,
  kRinshan,
  kHaitei,
  kHoutei,
  kTenhou,
  kChiihou,
  kSeatWind,
  kRoundWind,
  kDora,
  kUra,
  kHonba,
  kRiichiSticks,
  kPlayers,
  kOpenTanyao,
  kExpect,
  kKeys
};
constexpr std::array<std::string_view, kKeys> kKnown = {
    "id",         "hand",    "win_tile", "melds",  "tsumo",         "riichi",  "double_riichi",
    "ippatsu",    "rinshan", "haitei",   "houtei", "tenhou",        "chiihou", "seat_wind",
    "round_wind", "dora",    "ura",      "honba",  "riichi_sticks", "players", "open_tanyao",
    "expect"};

std::string_view stringOf(const json& v) {
  return v.get_ref<const std::string&>();
}
bool truthOf(const json& v) {
  return v.get<bool>();
}
long long integerOf(const json& v) {
  return v.get<long long>();
}

// Reads the situation from a line's values, by key (nullptr for a key the line leaves out);
// returns an error text, empty when it is good.
template <class Value>
std::string readFields(const std::array<const Value*, kKeys>& field, WinSituation& s) {
  using mahjong::scoring::parseMeld;
  using mahjong::scoring::parseTiles;
  using mahjong::scoring::parseWind;
  auto quoted = [&](Key key) { return "\"" + std::string(kKnown[key]) + "\""; };
  auto text = [&](Key key, std::string& out, bool required) -> std::string {
    const Value* v = field[key];
    if (v == nullptr) return required ? "missing " + quoted(key) : "";
    if (!v->is_string()) return quoted(key) + " must be a string";
    out = stringOf(*v);
    if (!plainAscii(out)) return quoted(key) + " must be printable ASCII";
    return {};
  };
  auto flag = [&](Key key, bool& out) -> std::string {
    const Value* v = field[key];
    if (v == nullptr) return {};
    if (!v->is_boolean()) return quoted(key) + " must be true or false";
    out = truthOf(*v);
    return {};
  };
  auto number = [&](Key key, int& out) -> std::string {
    const Value* v = field[key];
    if (v == nullptr) return {};
    if (!v->is_number_integer()) return quoted(key) + " must be an integer";
    const long long value = integerOf(*v);
    if (value < 0 || value > 1000) return quoted(key) + " is out of range";
    out = static_cast<int>(value);
    return {};
  };

  std::string hand;
  std::string win;
  if (auto err = text(kHand, hand, true); !err.empty()) return err;
  if (auto err = parseTiles(hand, s.hand); !err.empty()) return "hand: " + err;
  if (auto err = text(kWinTile, win, true); !err.empty()) return err;
  std::vector<mahjong::scoring::Tile> winTiles;
  if (auto err = parseTiles(win, winTiles); !err.empty()) return "win_tile: " + err;
  if (winTiles.size() != 1) return "win_tile must be one tile";
  s.winTile = winTiles.front();
  if (const Value* melds = field[kMelds]; melds != nullptr) {
    if (!melds->is_array()) return "\"melds\" must be a list";
    for (const Value& m : *melds) {
      if (!m.is_string()) return "each meld must be a string";
      if (!plainAscii(stringOf(m))) return "a meld must be printable ASCII";
      mahjong::scoring::Meld meld;
      if (auto err = parseMeld(stringOf(m), meld); !err.empty()) return err;
      s.melds.push_back(meld);
    }
  }
  for (auto [key, out] :
       {std::pair{kTsumo, &s.tsumo}, std::pair{kRiichi, &s.riichi},
        std::pair{kDoubleRiichi, &s.doubleRiichi}, std::pair{kIppatsu, &s.ippatsu},
        std::pair{kRinshan, &s.rinshan}, std::pair{kHaitei, &s.haitei},
        std::pair{kHoutei, &s.houtei}, std::pair{kTenhou, &s.tenhou},
        std::pair{kChiihou, &s.chiihou}, std::pair{kOpenTanyao, &s.openTanyao}}) {
    if (auto err = flag(key, *out); !err.empty()) return err;
  }
  if (s.doubleRiichi) s.riichi = true;
  std::string wind;
  if (auto err = text(kSeatWind, wind, false); !err.empty()) return err;
  if (field[kSeatWind] != nullptr) {
    if (auto err = parseWind(wind, s.seatWind); !err.empty()) return "seat_wind: " + err;
  }
  if (auto err = text(kRoundWind, wind, false); !err.empty()) return err;
  if (field[kRoundWind] != nullptr) {
    if (auto err = parseWind(wind, s.roundWind); !err.empty()) return "round_wind: " + err;
  }
  std::string tiles;
  if (auto err = text(kDora, tiles, false); !err.empty()) return err;
  if (auto err = parseTiles(tiles, s.dora); !err.empty()) return "dora: " + err;
  tiles.clear();
  if (auto err = text(kUra, tiles, false); !err.empty()) return err;
  if (auto err = parseTiles(tiles, s.ura); !err.empty()) return "ura: " + err;
  if (auto err = number(kHonba, s.honba); !err.empty()) return err;
  if (auto err = number(kRiichiSticks, s.riichiSticks); !err.empty()) return err;
  return number(kPlayers, s.players);
}

// Reads the situation from a line's object; returns an error text, empty when it is good.
std::string readSituation(const json& in, WinSituation& s) {
  if (!in.is_object()) return "a line must hold a JSON object";
  std::array<const json*, kKeys> field{};
  for (const auto& item : in.items()) {
    const std::string& key = item.key();
    std::size_t k = 0;
    while (k < kKnown.size() && kKnown[k] != key) ++k;
    if (k == kKnown.size()) return "unknown key \"" + key + "\"";
    field[k] = &item.value();
  }
  return readFields(field, s);
}

// A value the quick reader took from a line: a truth value, an integer, a string, a list of
// strings, or a null.
struct QuickValue {
  enum Kind { kNull, kTruth, kInteger, kString, kList };
  Kind kind = kNull;
  bool truth = false;
  long long integer = 0;
  std::string_view text;  // a string's characters; an integer's digits as written
  std::vector<QuickValue> items;

  bool is_string() const { return kind == kString; }
  bool is_boolean() const { return kind == kTruth; }
  bool is_number_integer() const { return kind == kInteger; }
  bool is_array() const { return kind == kList; }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};
std::string_view stringOf(const QuickValue& v) {
  return v.text;
}
bool truthOf(const QuickValue& v) {
  return v.truth;
}
long long integerOf(const QuickValue& v) {
  return v.integer;
}

// Reads the plain lines most input is made of, without building a document: one object of
// known keys, each once, whose strings are printable ASCII without escapes, whose numbers are
// integers and whose lists are lists of strings (the "expect" value may be any such value).
// Anything else it leaves to the full reader, which gives the same result for a plain line
// and the exact error for every other: read() is false then.
class QuickReader {
 public:
  explicit QuickReader(std::string_view line) : line_(line) {}

  bool read(std::array<QuickValue, kKeys>& values, std::array<const QuickValue*, kKeys>& field) {
    field.fill(nullptr);
    space();
    if (!take('{')) return false;
    space();
    if (take('}')) return finish();
    for (;;) {
      std::string_view key;
      if (!string(key)) return false;
      std::size_t k = 0;
      while (k < kKnown.size() && kKnown[k] != key) ++k;
      if (k == kKnown.size() || field[k] != nullptr) return false;  // unknown or twice
      space();
      if (!take(':')) return false;
      space();
      if (k == kExpect) {
        if (!skipValue(1)) return false;
      } else if (!value(values[k], k == kMelds)) {
        return false;
      }
      field[k] = &values[k];
      space();
      if (take('}')) return finish();
      if (!take(',')) return false;
      space();
    }
  }

 private:
  static constexpr int kMaxQuickDepth = 16;

  bool finish() {
    space();
    return pos_ == line_.size();
  }
  void space() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t' ||
                                   line_[pos_] == '\r' || line_[pos_] == '\n')) {
      ++pos_;
    }
  }
  bool take(char c) {
    if (pos_ < line_.size() && line_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    if (line_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const std::size_t start = pos_;
    while (pos_ < line_.size()) {
      const auto c = static_cast<unsigned char>(line_[pos_]);
      if (c == '"') {
        out = line_.substr(start, pos_ - start);
        ++pos_;
        return true;
      }
      if (c < 0x20 || c > 0x7e || c == '\\') return false;
      ++pos_;
    }
    return false;
  }
  // An integer of at most 18 digits, as JSON writes it, and not "-0".
  bool integer(QuickValue& v) {
    const std::size_t start = pos_;
    const bool negative = take('-');
    const std::size_t digits = pos_;
    long long n = 0;
    while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') {
      if (pos_ - digits < 18) n = n * 10 + (line_[pos_] - '0');  // longer ones are refused
      ++pos_;
    }
    const std::size_t count = pos_ - digits;
    if (count == 0 || count > 18 || (line_[digits] == '0' && (count > 1 || negative))) {
      return false;
    }
    if (pos_ < line_.size() && (line_[pos_] == '.' || line_[pos_] == 'e' || line_[pos_] == 'E')) {
      return false;
    }
    v.kind = QuickValue::kInteger;
    v.integer = negative ? -n : n;
    v.text = line_.substr(start, pos_ - start);
    return true;
  }
  bool value(QuickValue& v, bool listAllowed) {
    if (pos_ >= line_.size()) return false;
    const char c = line_[pos_];
    if (c == '"') {
      v.kind = QuickValue::kString;
      return string(v.text);
    }
    if (c == 't' || c == 'f') {
      v.kind = QuickValue::kTruth;
      v.truth = c == 't';
      return word(v.truth ? "true" : "false");
    }
    if (c == 'n') {
      v.kind = QuickValue::kNull;
      return word("null");
    }
    if (c == '-' || (c >= '0' && c <= '9')) return integer(v);
    if (c != '[' || !listAllowed) return false;
    ++pos_;
    v.kind = QuickValue::kList;
    v.items.clear();
    space();
    if (take(']')) return true;
    for (;;) {
      QuickValue& item = v.items.emplace_back();
      if (!take('"') || (--pos_, !string(item.text))) return false;
      item.kind = QuickValue::kString;
      space();
      if (take(']')) return true;
      if (!take(',')) return false;
      space();
    }
  }
  bool skipScalar() {
    const char c = line_[pos_];
    if (c == '"') {
      std::string_view text;
      return string(text);
    }
    if (c == 't') return word("true");
    if (c == 'f') return word("false");
    if (c == 'n') return word("null");
    return integer(scratch_);
  }
  // Any value of the kinds above, objects included, checked and passed over.
  bool skipValue(int depth) {
    if (depth > kMaxQuickDepth || pos_ >= line_.size()) return false;
    const char c = line_[pos_];
    const bool object = c == '{';
    if (c != '[' && !object) return skipScalar();
    ++pos_;
    space();
    if (take(object ? '}' : ']')) return true;
    for (;;) {
      if (object) {
        std::string_view key;
        if (!string(key)) return false;
        space();
        if (!take(':')) return false;
        space();
      }
      if (!skipValue(depth + 1)) return false;
      space();
      if (take(object ? '}' : ']')) return true;
      if (!take(',')) return false;
      space();
    }
  }

  std::string_view line_;
  std::size_t pos_ = 0;
  QuickValue scratch_;
};

// The id as the result gives it back: the JSON text of the quick reader's value.
std::string quickIdText(const QuickValue* id) {
  if (id == nullptr) return "null";
  switch (id->kind) {
    case QuickValue::kNull:
      return "null";
    case QuickValue::kTruth:
      return id->truth ? "true" : "false";
    case QuickValue::kInteger:
      return std::string(id->text);
    case QuickValue::kString:
      return "\"" + std::string(id->text) + "\"";
    case QuickValue::kList:
      break;
  }
  return "null";
}

// The result line, its keys in the documented order, written out directly (every value but
// the id is a number, a truth value or a plain name); `idText` is the id as JSON.
std::string result(const std::string& idText, const WinOutcome& o) {
  std::string out;
  out.reserve(160);
  auto number = [&](const char* key, int value) {
    out += key;
    out += std::to_string(value);
  };
  out += "{\"id\":";
  out += idText;
  out += o.win ? ",\"win\":true" : ",\"win\":false";
  if (!o.win) {
    out += ",\"reason\":\"";
    out += mahjong::scoring::reasonName(o.reason);
    out += "\"}";
    return out;
  }
  number(",\"han\":", o.han);
  number(",\"fu\":", o.fu);
  number(",\"yakuman\":", o.yakuman);
  out += ",\"yaku\":[";
  for (std::size_t k = 0; k < o.yaku.size(); ++k) {
    number(k == 0 ? "[" : ",[", o.yaku[k].first);
    number(",", o.yaku[k].second);
    out += ']';
  }
  out += ']';
  if (!o.tsumo) {
    number(",\"pay\":{\"ron\":", o.ron);
  } else if (o.dealer) {
    number(",\"pay\":{\"tsumo_other\":", o.tsumoOther);
  } else {
    number(",\"pay\":{\"tsumo_dealer\":", o.tsumoDealer);
    number(",\"tsumo_other\":", o.tsumoOther);
  }
  number("},\"total\":", o.total);
  out += '}';
  return out;
}

// Prints a line's result; the id goes out as it came in (its number text when it was one).
void print(nlohmann::ordered_json& out, const std::string& idText) {
  std::string text = out.dump(-1, ' ', true, json::error_handler_t::replace);
  if (!idText.empty()) {
    // "id" is the first key: {"id":<value>,...
    const std::size_t start = 6;
    const std::size_t end = text.find(',', start);
    text.replace(start, end - start, idText);
  }
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void printError(const json& id, const std::string& idText, const std::string& error) {
  nlohmann::ordered_json out{{"id", id}, {"error", error}};
  print(out, idText);
}

// Scores a read line, or gives the error that stopped it; `idText` is the id as JSON.
void scoreAndPrint(mahjong::scoring::ScoringTable& table, const std::string& readError,
                   const WinSituation& situation, const std::string& idText) {
  if (!readError.empty()) {
    printError(nullptr, idText, readError);
    return;
  }
  const WinOutcome outcome = table.scoreNext(situation);
  if (!outcome.error.empty()) {
    printError(nullptr, idText, outcome.error);
    return;
  }
  std::string text = result(idText, outcome);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// A situation as a fresh one is, keeping the room its lists have taken.
void clearKeepingRoom(WinSituation& s) {
  std::vector<mahjong::scoring::Tile> hand = std::move(s.hand);
  std::vector<mahjong::scoring::Tile> dora = std::move(s.dora);
  std::vector<mahjong::scoring::Tile> ura = std::move(s.ura);
  s = WinSituation{};
  hand.clear();
  dora.clear();
  ura.clear();
  s.hand = std::move(hand);
  s.dora = std::move(dora);
  s.ura = std::move(ura);
}

}  // namespace

int main() {
  mahjong::scoring::ScoringTable table;
  LineReader reader;
  std::string line;
  bool tooLong = false;
  std::array<QuickValue, kKeys> quickValues;
  std::array<const QuickValue*, kKeys> quickFields{};
  WinSituation situation;
  while (reader.next(line, tooLong)) {
    if (tooLong) {
      printError(nullptr, {},
                 "line longer than " + std::to_string(kMaxLineBytes) + " bytes; skipped");
      continue;
    }
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (line.find('\0') != std::string::npos) {
      printError(nullptr, {}, "the line holds a NUL byte");
      continue;
    }
    // The plain line: read quickly, with no document built.
    if (QuickReader quick(line); quick.read(quickValues, quickFields)) {
      clearKeepingRoom(situation);
      const std::string err = readFields(quickFields, situation);
      scoreAndPrint(table, err, situation, quickIdText(quickFields[kId]));
      continue;
    }
    LineBuilder built;
    const bool parsed = json::sax_parse(line, &built);
    if (!parsed || !built.error.empty()) {
      printError(nullptr, {}, built.error.empty() ? "not JSON" : built.error);
      continue;
    }
    const json& in = built.root;
    json id = nullptr;
    if (in.is_object() && in.contains("id")) id = in["id"];
    clearKeepingRoom(situation);
    const std::string err = readSituation(in, situation);
    scoreAndPrint(table, err, situation,
                  built.idText.empty() ? id.dump(-1, ' ', true, json::error_handler_t::replace)
                                       : built.idText);
  }
  return 0;
}
