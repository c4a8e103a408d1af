// mahjong-score: scores winning hands with the game's own evaluation.
//
// Reads one JSON object a line on standard input (the hand, the winning tile, the melds, the
// situation), lays each hand out on a table and runs the game's settling pass (which gives the
// verdict the check pass would), and prints one JSON object a line: the win with its han, fu,
// yakuman, yaku, payments and total, or why it is no win. A line that cannot be read gives
// {"id": ..., "error": "..."} and the tool goes on with the next line. Empty lines are skipped.
//
// Lines are read in batches and scored on --threads N worker threads (default: up to four),
// each with its own table; the results come out in the order of the lines, as one thread
// gives them.
//
// Any input is safe: a line longer than kMaxLineBytes, nested deeper than kMaxDepth, holding a
// NUL byte, invalid UTF-8 or a number out of range is one error line. The id comes back as
// written, so a large integer id is not rounded through a double.

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "rules/scoring_table.h"
#include "shell/numbers.h"

namespace {

using mahjong::scoring::WinOutcome;
using mahjong::scoring::WinSituation;
using nlohmann::json;

constexpr std::size_t kMaxLineBytes = 64 * 1024;
constexpr std::size_t kMaxDepth = 32;

// Reads standard input a line at a time, keeping at most kMaxLineBytes of a line.
class LineReader {
 public:
  // The error that ended the input early (a folder given as input, a failed read), 0 at a
  // true end.
  int error() const { return error_; }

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
    errno = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), stdin);
    if (end_ == 0 && std::ferror(stdin)) error_ = errno != 0 ? errno : EIO;
    return end_ > 0;
  }

  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  int error_ = 0;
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

// The known keys by their length, each list ended by kKeys.
constexpr std::size_t kLongestKey = 13;
constexpr auto kKeysByLength = [] {
  std::array<std::array<std::size_t, 6>, kLongestKey + 1> table{};
  for (auto& row : table) row.fill(kKeys);
  for (std::size_t k = 0; k < kKeys; ++k) {
    auto& row = table[kKnown[k].size()];
    std::size_t n = 0;
    while (row[n] != kKeys) ++n;
    row[n] = k;
  }
  return table;
}();

// The key's index, kKeys for a key the tool does not know.
std::size_t keyIndex(std::string_view key) {
  if (key.size() > kLongestKey) return kKeys;
  for (std::size_t k : kKeysByLength[key.size()]) {
    if (k == kKeys || (kKnown[k][0] == key[0] && kKnown[k] == key)) return k;
  }
  return kKeys;
}

using Value = simdjson::dom::element;

std::string_view stringOf(const Value& v) {
  return v.get_string().value_unsafe();
}

// Melds of earlier lines, kept with the room their tiles have taken.
thread_local std::vector<mahjong::scoring::Meld> spareMelds;

// Reads the situation from a line's values, by key (nullptr for a key the line leaves out);
// returns an error text, empty when it is good.
std::string readFields(const std::array<const Value*, kKeys>& field, WinSituation& s) {
  using mahjong::scoring::parseMeld;
  using mahjong::scoring::parseTiles;
  using mahjong::scoring::parseWind;
  auto quoted = [&](Key key) { return "\"" + std::string(kKnown[key]) + "\""; };
  auto text = [&](Key key, std::string_view& out, bool required) -> std::string {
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
    if (!v->is_bool()) return quoted(key) + " must be true or false";
    out = v->get_bool().value_unsafe();
    return {};
  };
  auto number = [&](Key key, int& out) -> std::string {
    const Value* v = field[key];
    if (v == nullptr) return {};
    // An unsigned value is one past the signed range.
    if (v->is_uint64() && !v->is_int64()) return quoted(key) + " is out of range";
    if (!v->is_int64()) return quoted(key) + " must be an integer";
    const long long value = v->get_int64().value_unsafe();
    if (value < 0 || value > 1000) return quoted(key) + " is out of range";
    out = static_cast<int>(value);
    return {};
  };

  std::string_view hand;
  std::string_view win;
  if (auto err = text(kHand, hand, true); !err.empty()) return err;
  if (auto err = parseTiles(hand, s.hand); !err.empty()) return "hand: " + err;
  if (auto err = text(kWinTile, win, true); !err.empty()) return err;
  thread_local std::vector<mahjong::scoring::Tile> winTiles;  // kept from line to line
  winTiles.clear();
  if (auto err = parseTiles(win, winTiles); !err.empty()) return "win_tile: " + err;
  if (winTiles.size() != 1) return "win_tile must be one tile";
  s.winTile = winTiles.front();
  if (const Value* melds = field[kMelds]; melds != nullptr) {
    if (!melds->is_array()) return "\"melds\" must be a list";
    simdjson::dom::array list;
    if (melds->get_array().get(list) != simdjson::SUCCESS) return "\"melds\" must be a list";
    for (const Value m : list) {
      if (!m.is_string()) return "each meld must be a string";
      if (!plainAscii(stringOf(m))) return "a meld must be printable ASCII";
      mahjong::scoring::Meld meld;
      if (!spareMelds.empty()) {
        meld = std::move(spareMelds.back());
        spareMelds.pop_back();
      }
      const std::string err = parseMeld(stringOf(m), meld);
      s.melds.push_back(std::move(meld));
      if (!err.empty()) return err;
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
  std::string_view wind;
  if (auto err = text(kSeatWind, wind, false); !err.empty()) return err;
  if (field[kSeatWind] != nullptr) {
    if (auto err = parseWind(wind, s.seatWind); !err.empty()) return "seat_wind: " + err;
  }
  if (auto err = text(kRoundWind, wind, false); !err.empty()) return err;
  if (field[kRoundWind] != nullptr) {
    if (auto err = parseWind(wind, s.roundWind); !err.empty()) return "round_wind: " + err;
  }
  std::string_view tiles;
  if (auto err = text(kDora, tiles, false); !err.empty()) return err;
  if (auto err = parseTiles(tiles, s.dora); !err.empty()) return "dora: " + err;
  tiles = {};
  if (auto err = text(kUra, tiles, false); !err.empty()) return err;
  if (auto err = parseTiles(tiles, s.ura); !err.empty()) return "ura: " + err;
  if (auto err = number(kHonba, s.honba); !err.empty()) return err;
  if (auto err = number(kRiichiSticks, s.riichiSticks); !err.empty()) return err;
  return number(kPlayers, s.players);
}

// A number token without its trailing space.
std::string_view trimmed(std::string_view token) {
  while (!token.empty() && (token.back() == ' ' || token.back() == '\t' || token.back() == '\r' ||
                            token.back() == '\n')) {
    token.remove_suffix(1);
  }
  return token;
}

// Whether a number token is an integer too large for 64 bits (read as a floating value, as
// other JSON readers do, where the full parser refuses it).
bool bigInteger(std::string_view token) {
  const std::string_view digits = token.substr(!token.empty() && token.front() == '-' ? 1 : 0);
  if (digits.size() < 19 || digits.front() == '0') return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  if (token.front() == '-') {
    long long v = 0;
    return std::from_chars(token.data(), token.data() + token.size(), v).ec != std::errc{};
  }
  unsigned long long v = 0;
  return std::from_chars(digits.data(), digits.data() + digits.size(), v).ec != std::errc{};
}

// Passes over a value, noting where each too-large integer ends (offsets from `base`).
bool findBigIntegers(simdjson::ondemand::value value, const char* base,
                     std::vector<std::size_t>& ends, std::size_t depth) {
  using simdjson::ondemand::json_type;
  if (depth > kMaxDepth) return false;
  json_type type{};
  if (value.type().get(type) != simdjson::SUCCESS) return false;
  if (type == json_type::array) {
    simdjson::ondemand::array list;
    if (value.get_array().get(list) != simdjson::SUCCESS) return false;
    for (auto item : list) {
      if (item.error() != simdjson::SUCCESS) return false;
      if (!findBigIntegers(item.value_unsafe(), base, ends, depth + 1)) return false;
    }
  } else if (type == json_type::object) {
    simdjson::ondemand::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) return false;
    for (auto field : object) {
      if (field.error() != simdjson::SUCCESS) return false;
      if (!findBigIntegers(field.value_unsafe().value(), base, ends, depth + 1)) return false;
    }
  } else if (type == json_type::number) {
    const std::string_view token = trimmed(value.raw_json_token());
    if (bigInteger(token)) ends.push_back(static_cast<std::size_t>(token.end() - base));
  }
  return true;
}

// The line's own readers: the full parser (every value checked, depth capped) and, for what it
// cannot give, a pass over the text as written (a number id's text, integers past 64 bits).
class LineParser {
 public:
  LineParser() {
    if (parser_.allocate(2 * kMaxLineBytes + simdjson::SIMDJSON_PADDING, kMaxDepth) !=
        simdjson::SUCCESS) {
      std::fputs("mahjong-score: out of memory\n", stderr);
      std::exit(1);
    }
    fixed_.reserve(2 * kMaxLineBytes + simdjson::SIMDJSON_PADDING);
  }

  // Parses a line (its string keeps room for the parser's padding); an error text when it is
  // not JSON.
  std::string parse(const std::string& line, Value& root) {
    simdjson::error_code code = parser_.parse(line).get(root);
    if (code == simdjson::NUMBER_ERROR) {
      // Integers past 64 bits are read as floating values: the line again with ".0" after each.
      ends_.clear();
      if (scanText(line) && !ends_.empty()) {
        fixed_.clear();
        std::size_t from = 0;
        for (std::size_t end : ends_) {
          fixed_.append(line, from, end - from);
          fixed_ += ".0";
          from = end;
        }
        fixed_.append(line, from);
        code = parser_.parse(fixed_).get(root);
      }
    }
    if (code == simdjson::SUCCESS) return {};
    if (code == simdjson::DEPTH_ERROR) {
      return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    }
    if (code == simdjson::NUMBER_ERROR) return "not JSON: a number is badly written or overflows";
    return std::string("not JSON: ") + simdjson::error_message(code);
  }

  // The text of the line's last top-level "id" value, as written.
  std::string idToken(const std::string& line) {
    simdjson::ondemand::document doc;
    simdjson::ondemand::object object;
    if (onDemand_.iterate(simdjson::padded_string_view(line.data(), line.size(), line.capacity()))
                .get(doc) != simdjson::SUCCESS ||
        doc.get_object().get(object) != simdjson::SUCCESS) {
      return {};
    }
    std::string_view token;
    for (auto field : object) {
      if (field.error() != simdjson::SUCCESS) return {};
      std::string_view key;
      if (field.value_unsafe().unescaped_key().get(key) != simdjson::SUCCESS) return {};
      if (key == "id") token = trimmed(field.value_unsafe().value().raw_json_token());
    }
    return std::string(token);
  }

 private:
  bool scanText(const std::string& line) {
    simdjson::ondemand::document doc;
    if (onDemand_.iterate(simdjson::padded_string_view(line.data(), line.size(), line.capacity()))
            .get(doc) != simdjson::SUCCESS) {
      return false;
    }
    simdjson::ondemand::json_type type{};
    if (doc.type().get(type) != simdjson::SUCCESS) return false;
    if (type != simdjson::ondemand::json_type::array &&
        type != simdjson::ondemand::json_type::object) {
      return false;
    }
    simdjson::ondemand::value value;
    if (doc.get_value().get(value) != simdjson::SUCCESS) return false;
    return findBigIntegers(value, line.data(), ends_, 1);
  }

  simdjson::dom::parser parser_;
  simdjson::ondemand::parser onDemand_{2 * kMaxLineBytes};
  std::string fixed_;
  std::vector<std::size_t> ends_;
};

// The id as JSON, as nlohmann writes it (ASCII only); a compound id goes through nlohmann.
json toJson(const Value& v) {
  using simdjson::dom::element_type;
  switch (v.type()) {
    case element_type::ARRAY: {
      json out = json::array();
      simdjson::dom::array list;
      if (v.get_array().get(list) != simdjson::SUCCESS) break;
      for (const Value item : list) out.push_back(toJson(item));
      return out;
    }
    case element_type::OBJECT: {
      json out = json::object();
      simdjson::dom::object object;
      if (v.get_object().get(object) != simdjson::SUCCESS) break;
      for (const auto field : object) {
        out[std::string(field.key)] = toJson(field.value);
      }
      return out;
    }
    case element_type::INT64:
      return v.get_int64().value_unsafe();
    case element_type::UINT64:
      return v.get_uint64().value_unsafe();
    case element_type::DOUBLE:
      return v.get_double().value_unsafe();
    case element_type::STRING:
      return std::string(stringOf(v));
    case element_type::BOOL:
      return v.get_bool().value_unsafe();
    case element_type::NULL_VALUE:
      break;
  }
  return nullptr;
}

// The id as the result gives it back: a number as it was written, anything else as JSON.
std::string idText(LineParser& parser, const std::string& line, const Value* id) {
  if (id == nullptr) return "null";
  if (id->is_string()) {
    const std::string_view text = stringOf(*id);
    bool plain = true;  // printable ASCII with nothing to escape
    for (char ch : text) {
      plain = plain && ch >= 0x20 && ch <= 0x7e && ch != '"' && ch != '\\';
    }
    if (plain) {
      std::string out;
      out.reserve(text.size() + 2);
      out += '"';
      out += text;
      out += '"';
      return out;
    }
  } else if (id->is_int64()) {
    return std::to_string(id->get_int64().value_unsafe());
  } else if (id->is_uint64()) {
    return std::to_string(id->get_uint64().value_unsafe());
  } else if (id->is_double()) {
    if (std::string token = parser.idToken(line); !token.empty()) return token;
  }
  return toJson(*id).dump(-1, ' ', true, json::error_handler_t::replace);
}

// Reads the situation from a line's object; returns an error text, empty when it is good. A
// key given twice counts as given last; of unknown keys, the first in byte order is named.
std::string readSituation(const Value& in, std::array<const Value*, kKeys>& field,
                          std::array<Value, kKeys>& values, WinSituation& s) {
  field.fill(nullptr);
  simdjson::dom::object object;
  if (in.get_object().get(object) != simdjson::SUCCESS) return "a line must hold a JSON object";
  std::string_view unknown;
  bool anyUnknown = false;
  for (const auto item : object) {
    const std::size_t k = keyIndex(item.key);
    if (k == kKnown.size()) {
      if (!anyUnknown || item.key < unknown) unknown = item.key;
      anyUnknown = true;
      continue;
    }
    values[k] = item.value;
    field[k] = &values[k];
  }
  if (anyUnknown) return "unknown key \"" + std::string(unknown) + "\"";
  return readFields(field, s);
}

// The result line, its keys in the documented order, added directly to `out` (every
// value but the id is a number, a truth value or a plain name); `idText` is the id as JSON.
void result(const std::string& idText, const WinOutcome& o, std::string& out) {
  auto number = [&](std::string_view key, int value) {
    out += key;
    std::array<char, 12> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
  };
  out += "{\"id\":";
  out += idText;
  out += o.win ? ",\"win\":true" : ",\"win\":false";
  if (!o.win) {
    out += ",\"reason\":\"";
    out += mahjong::scoring::reasonName(o.reason);
    out += "\"}";
    return;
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
}

// Adds a line's result to `out`; the id goes out as it came in (its number text when it was
// one).
void print(nlohmann::ordered_json& line, const std::string& idText, std::string& out) {
  std::string text = line.dump(-1, ' ', true, json::error_handler_t::replace);
  if (!idText.empty()) {
    // "id" is the first key: {"id":<value>,...
    const std::size_t start = 6;
    const std::size_t end = text.find(',', start);
    text.replace(start, end - start, idText);
  }
  out += text;
  out += '\n';
}

void printError(const json& id, const std::string& idText, const std::string& error,
                std::string& out) {
  nlohmann::ordered_json line{{"id", id}, {"error", error}};
  print(line, idText, out);
}

// A situation as a fresh one is, keeping the room its lists have taken.
void clearKeepingRoom(WinSituation& s) {
  std::vector<mahjong::scoring::Tile> hand = std::move(s.hand);
  std::vector<mahjong::scoring::Tile> dora = std::move(s.dora);
  std::vector<mahjong::scoring::Tile> ura = std::move(s.ura);
  std::vector<mahjong::scoring::Meld> melds = std::move(s.melds);
  for (mahjong::scoring::Meld& meld : melds) spareMelds.push_back(std::move(meld));
  s = WinSituation{};
  hand.clear();
  dora.clear();
  ura.clear();
  melds.clear();
  s.hand = std::move(hand);
  s.dora = std::move(dora);
  s.ura = std::move(ura);
  s.melds = std::move(melds);
}

// What scoring lines takes: its own table, readers and lists, kept from line to line. Each
// line is scored as it would be alone, so workers of their own may take lines in any split.
struct Worker {
  mahjong::scoring::ScoringTable table;
  LineParser parser;
  std::array<Value, kKeys> values;
  std::array<const Value*, kKeys> field{};
  WinSituation situation;
  WinOutcome outcome;
  std::string out;  // the result lines so far
};

// Scores one line (without its end) into the worker's output.
void scoreLine(Worker& w, const std::string& line, bool tooLong) {
  if (tooLong) {
    printError(nullptr, {}, "line longer than " + std::to_string(kMaxLineBytes) + " bytes; skipped",
               w.out);
    return;
  }
  if (line.find_first_not_of(" \t\r") == std::string::npos) return;
  if (line.find('\0') != std::string::npos) {
    printError(nullptr, {}, "the line holds a NUL byte", w.out);
    return;
  }
  Value root;
  if (std::string err = w.parser.parse(line, root); !err.empty()) {
    printError(nullptr, {}, err, w.out);
    return;
  }
  clearKeepingRoom(w.situation);
  const std::string err = readSituation(root, w.field, w.values, w.situation);
  const std::string id = idText(w.parser, line, w.field[kId]);
  if (!err.empty()) {
    printError(nullptr, id, err, w.out);
    return;
  }
  w.table.scoreNext(w.situation, w.outcome);
  if (!w.outcome.error.empty()) {
    printError(nullptr, id, w.outcome.error, w.out);
    return;
  }
  result(id, w.outcome, w.out);
  w.out += '\n';
}

// Lines read at a time, at most, and the room they take at most (a line holds at most
// kMaxLineBytes).
constexpr std::size_t kBatchLines = 1024;
constexpr std::size_t kBatchBytes = std::size_t{4} << 20;
// Room a batch keeps for each of its lines from batch to batch; a longer line's is given back.
constexpr std::size_t kKeptLineRoom = 4096;
// A worker of its own is worth starting for this many lines or more.
constexpr std::size_t kLinesPerWorker = 128;

// A batch of lines as read, without their ends.
struct Batch {
  std::vector<std::string> lines = std::vector<std::string>(kBatchLines);
  std::vector<char> tooLong = std::vector<char>(kBatchLines);
  std::size_t count = 0;
};

struct Options {
  unsigned threads = 1;
};

// Reads the options; false (with a message) when they are not understood.
bool readOptions(int argc, char** argv, Options& options) {
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  options.threads = std::min(cores, 4U);
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--threads" && k + 1 < argc) {
      const std::optional<unsigned> n = parseNumber(argv[++k], 1U, 64U);
      if (!n) {
        std::fputs("mahjong-score: --threads takes a count from 1 to 64\n", stderr);
        return false;
      }
      options.threads = *n;
    } else {
      std::fputs("usage: mahjong-score [--threads N] < lines > results\n", stderr);
      return false;
    }
  }
  return true;
}

// Reads the next batch of lines, each with the parser's padding room; false when there are
// none left.
bool readBatch(LineReader& reader, Batch& batch) {
  batch.count = 0;
  std::size_t bytes = 0;
  while (batch.count < kBatchLines && bytes < kBatchBytes) {
    bool cut = false;
    std::string& line = batch.lines[batch.count];
    if (line.capacity() > kKeptLineRoom) std::string().swap(line);  // a long line's room back
    if (!reader.next(line, cut)) break;
    if (line.capacity() < line.size() + simdjson::SIMDJSON_PADDING) {
      line.reserve(line.size() + simdjson::SIMDJSON_PADDING);
    }
    batch.tooLong[batch.count] = cut ? 1 : 0;
    bytes += line.capacity();  // what the line holds, a cut one too
    ++batch.count;
  }
  return batch.count > 0;
}

// Scores share k of `shares` equal shares of a batch, in order, into the worker's output.
void scoreShare(const Batch& batch, std::size_t k, std::size_t shares, Worker& w) {
  w.out.clear();
  const std::size_t first = batch.count * k / shares;
  const std::size_t last = batch.count * (k + 1) / shares;
  for (std::size_t x = first; x < last; ++x) {
    scoreLine(w, batch.lines[x], batch.tooLong[x] != 0);
  }
}

// Threads that score shares of a batch: start(n) sets shares 0..n-1 going, one a thread, and
// wait() returns when they are done.
class Crew {
 public:
  using Job = std::function<void(std::size_t)>;
  // Starts up to `size` threads: fewer when the system gives no more.
  Crew(std::size_t size, Job job) : job_(std::move(job)) {
    try {
      for (std::size_t k = 0; k < size; ++k) threads_.emplace_back([this, k] { serve(k); });
    } catch (const std::system_error&) {
    }
  }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;
  ~Crew() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  std::size_t size() const { return threads_.size(); }

  void start(std::size_t shares) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      shares_ = shares;
      remaining_ = shares;
      ++generation_;
    }
    wake_.notify_all();
  }

  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return remaining_ == 0; });
  }

 private:
  void serve(std::size_t k) {
    std::size_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
      if (k >= shares_) continue;
      lock.unlock();
      job_(k);
      lock.lock();
      if (--remaining_ == 0) done_.notify_all();
    }
  }

  Job job_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::size_t generation_ = 0;
  std::size_t shares_ = 0;
  std::size_t remaining_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// The exit status once the input is read: 0 at its end, 2 (with the reason) when reading it
// failed.
int inputEnded(const LineReader& reader) {
  if (reader.error() == 0) return 0;
  std::fflush(stdout);
  std::fprintf(stderr, "mahjong-score: cannot read the input: %s\n",
               std::generic_category().message(reader.error()).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!readOptions(argc, argv, options)) return 2;
  LineReader reader;
  std::vector<std::unique_ptr<Worker>> workers(options.threads);
  for (auto& w : workers) w = std::make_unique<Worker>();
  std::array<Batch, 2> batches;
  // The workers score one batch in equal shares while this thread reads the next; their outputs
  // go out in the order of the lines.
  const Batch* scoring = nullptr;
  std::size_t shares = 0;
  std::optional<Crew> crew;
  if (options.threads > 1) {
    crew.emplace(options.threads,
                 [&](std::size_t k) { scoreShare(*scoring, k, shares, *workers[k]); });
  }
  if (!crew || crew->size() == 0) {
    // One thread reads, scores and writes each batch in turn.
    while (readBatch(reader, batches[0])) {
      scoreShare(batches[0], 0, 1, *workers[0]);
      std::fwrite(workers[0]->out.data(), 1, workers[0]->out.size(), stdout);
    }
    return inputEnded(reader);
  }
  auto finish = [&] {
    if (scoring == nullptr) return;
    crew->wait();
    for (std::size_t k = 0; k < shares; ++k) {
      std::fwrite(workers[k]->out.data(), 1, workers[k]->out.size(), stdout);
    }
    scoring = nullptr;
  };
  for (std::size_t b = 0; readBatch(reader, batches[b]); b ^= 1) {
    finish();
    scoring = &batches[b];
    shares = std::min<std::size_t>(crew->size(),
                                   std::max<std::size_t>(1, scoring->count / kLinesPerWorker));
    crew->start(shares);
  }
  finish();
  return inputEnded(reader);
}
