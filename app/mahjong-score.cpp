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
bool plainAscii(const std::string& text) {
  for (char ch : text) {
    if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7e) {
      return false;
    }
  }
  return true;
}

// Reads the situation from a line's object; returns an error text, empty when it is good.
std::string readSituation(const json& in, WinSituation& s) {
  using mahjong::scoring::parseMeld;
  using mahjong::scoring::parseTiles;
  using mahjong::scoring::parseWind;
  if (!in.is_object()) return "a line must hold a JSON object";
  // The keys a line may hold, each looked up once.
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
  static const std::array<std::string_view, kKeys> known = {
      "id",         "hand",    "win_tile", "melds",  "tsumo",         "riichi",  "double_riichi",
      "ippatsu",    "rinshan", "haitei",   "houtei", "tenhou",        "chiihou", "seat_wind",
      "round_wind", "dora",    "ura",      "honba",  "riichi_sticks", "players", "open_tanyao",
      "expect"};
  std::array<const json*, kKeys> field{};
  for (const auto& item : in.items()) {
    const std::string& key = item.key();
    std::size_t k = 0;
    while (k < known.size() && known[k] != key) ++k;
    if (k == known.size()) return "unknown key \"" + key + "\"";
    field[k] = &item.value();
  }
  auto quoted = [&](Key key) { return "\"" + std::string(known[key]) + "\""; };
  auto text = [&](Key key, std::string& out, bool required) -> std::string {
    const json* v = field[key];
    if (v == nullptr) return required ? "missing " + quoted(key) : "";
    if (!v->is_string()) return quoted(key) + " must be a string";
    out = v->get<std::string>();
    if (!plainAscii(out)) return quoted(key) + " must be printable ASCII";
    return {};
  };
  auto flag = [&](Key key, bool& out) -> std::string {
    const json* v = field[key];
    if (v == nullptr) return {};
    if (!v->is_boolean()) return quoted(key) + " must be true or false";
    out = v->get<bool>();
    return {};
  };
  auto number = [&](Key key, int& out) -> std::string {
    const json* v = field[key];
    if (v == nullptr) return {};
    if (!v->is_number_integer()) return quoted(key) + " must be an integer";
    const auto value = v->get<long long>();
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
  if (const json* melds = field[kMelds]; melds != nullptr) {
    if (!melds->is_array()) return "\"melds\" must be a list";
    for (const json& m : *melds) {
      if (!m.is_string()) return "each meld must be a string";
      if (!plainAscii(m.get_ref<const std::string&>())) return "a meld must be printable ASCII";
      mahjong::scoring::Meld meld;
      if (auto err = parseMeld(m.get_ref<const std::string&>(), meld); !err.empty()) return err;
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
  if (auto err = number(kPlayers, s.players); !err.empty()) return err;
  return mahjong::scoring::ScoringTable::validate(s);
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

}  // namespace

int main() {
  mahjong::scoring::ScoringTable table;
  LineReader reader;
  std::string line;
  bool tooLong = false;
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
    LineBuilder built;
    const bool parsed = json::sax_parse(line, &built);
    if (!parsed || !built.error.empty()) {
      printError(nullptr, {}, built.error.empty() ? "not JSON" : built.error);
      continue;
    }
    const json& in = built.root;
    json id = nullptr;
    if (in.is_object() && in.contains("id")) id = in["id"];
    WinSituation situation;
    if (auto err = readSituation(in, situation); !err.empty()) {
      printError(id, built.idText, err);
      continue;
    }
    std::string text =
        result(built.idText.empty() ? id.dump(-1, ' ', true, json::error_handler_t::replace)
                                    : built.idText,
               table.score(situation));
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  return 0;
}
