// mahjong-score: scores winning hands with the game's own evaluation.
//
// Reads one JSON object a line on standard input (the hand, the winning tile, the melds, the
// situation), lays each hand out on a table and runs the game's check and settling passes, and
// prints one JSON object a line: the win with its han, fu, yakuman, yaku, payments and total,
// or why it is no win. A line that cannot be read gives {"id": ..., "error": "..."} and the
// tool goes on with the next line. Empty lines are skipped.

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "rules/scoring_table.h"

namespace {

using mahjong::scoring::WinOutcome;
using mahjong::scoring::WinSituation;
using nlohmann::json;

// Reads the situation from a line's object; returns an error text, empty when it is good.
std::string readSituation(const json& in, WinSituation& s) {
  using mahjong::scoring::parseMeld;
  using mahjong::scoring::parseTiles;
  using mahjong::scoring::parseWind;
  if (!in.is_object()) return "a line must hold a JSON object";
  static const char* const known[] = {
      "id",         "hand",    "win_tile", "melds",  "tsumo",         "riichi",  "double_riichi",
      "ippatsu",    "rinshan", "haitei",   "houtei", "tenhou",        "chiihou", "seat_wind",
      "round_wind", "dora",    "ura",      "honba",  "riichi_sticks", "players", "open_tanyao",
      "expect"};
  for (const auto& [key, value] : in.items()) {
    bool ok = false;
    for (const char* k : known) ok = ok || key == k;
    if (!ok) return "unknown key \"" + key + "\"";
  }
  auto text = [&](const char* key, std::string& out, bool required) -> std::string {
    if (!in.contains(key)) return required ? std::string("missing \"") + key + "\"" : "";
    if (!in[key].is_string()) return std::string("\"") + key + "\" must be a string";
    out = in[key].get<std::string>();
    return {};
  };
  auto flag = [&](const char* key, bool& out) -> std::string {
    if (!in.contains(key)) return {};
    if (!in[key].is_boolean()) return std::string("\"") + key + "\" must be true or false";
    out = in[key].get<bool>();
    return {};
  };
  auto number = [&](const char* key, int& out) -> std::string {
    if (!in.contains(key)) return {};
    if (!in[key].is_number_integer()) return std::string("\"") + key + "\" must be an integer";
    const auto value = in[key].get<long long>();
    if (value < 0 || value > 1000) return std::string("\"") + key + "\" is out of range";
    out = static_cast<int>(value);
    return {};
  };

  std::string hand;
  std::string win;
  if (auto err = text("hand", hand, true); !err.empty()) return err;
  if (auto err = parseTiles(hand, s.hand); !err.empty()) return "hand: " + err;
  if (auto err = text("win_tile", win, true); !err.empty()) return err;
  std::vector<mahjong::scoring::Tile> winTiles;
  if (auto err = parseTiles(win, winTiles); !err.empty()) return "win_tile: " + err;
  if (winTiles.size() != 1) return "win_tile must be one tile";
  s.winTile = winTiles.front();
  if (in.contains("melds")) {
    if (!in["melds"].is_array()) return "\"melds\" must be a list";
    for (const json& m : in["melds"]) {
      if (!m.is_string()) return "each meld must be a string";
      mahjong::scoring::Meld meld;
      if (auto err = parseMeld(m.get<std::string>(), meld); !err.empty()) return err;
      s.melds.push_back(meld);
    }
  }
  for (auto [key, field] :
       {std::pair{"tsumo", &s.tsumo}, std::pair{"riichi", &s.riichi},
        std::pair{"double_riichi", &s.doubleRiichi}, std::pair{"ippatsu", &s.ippatsu},
        std::pair{"rinshan", &s.rinshan}, std::pair{"haitei", &s.haitei},
        std::pair{"houtei", &s.houtei}, std::pair{"tenhou", &s.tenhou},
        std::pair{"chiihou", &s.chiihou}, std::pair{"open_tanyao", &s.openTanyao}}) {
    if (auto err = flag(key, *field); !err.empty()) return err;
  }
  if (s.doubleRiichi) s.riichi = true;
  std::string wind;
  if (auto err = text("seat_wind", wind, false); !err.empty()) return err;
  if (!wind.empty()) {
    if (auto err = parseWind(wind, s.seatWind); !err.empty()) return "seat_wind: " + err;
  }
  wind.clear();
  if (auto err = text("round_wind", wind, false); !err.empty()) return err;
  if (!wind.empty()) {
    if (auto err = parseWind(wind, s.roundWind); !err.empty()) return "round_wind: " + err;
  }
  std::string tiles;
  if (auto err = text("dora", tiles, false); !err.empty()) return err;
  if (auto err = parseTiles(tiles, s.dora); !err.empty()) return "dora: " + err;
  tiles.clear();
  if (auto err = text("ura", tiles, false); !err.empty()) return err;
  if (auto err = parseTiles(tiles, s.ura); !err.empty()) return "ura: " + err;
  if (auto err = number("honba", s.honba); !err.empty()) return err;
  if (auto err = number("riichi_sticks", s.riichiSticks); !err.empty()) return err;
  if (auto err = number("players", s.players); !err.empty()) return err;
  return mahjong::scoring::ScoringTable::validate(s);
}

// The result line, its keys in the documented order.
nlohmann::ordered_json result(const json& id, const WinOutcome& o) {
  nlohmann::ordered_json out;
  out["id"] = id;
  out["win"] = o.win;
  if (!o.win) {
    out["reason"] = mahjong::scoring::reasonName(o.reason);
    return out;
  }
  out["han"] = o.han;
  out["fu"] = o.fu;
  out["yakuman"] = o.yakuman;
  nlohmann::ordered_json yaku = nlohmann::ordered_json::array();
  for (const auto& [yakuId, han] : o.yaku) yaku.push_back({yakuId, han});
  out["yaku"] = yaku;
  nlohmann::ordered_json pay = nlohmann::ordered_json::object();
  if (!o.tsumo) {
    pay["ron"] = o.ron;
  } else if (o.dealer) {
    pay["tsumo_other"] = o.tsumoOther;
  } else {
    pay["tsumo_dealer"] = o.tsumoDealer;
    pay["tsumo_other"] = o.tsumoOther;
  }
  out["pay"] = pay;
  out["total"] = o.total;
  return out;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  mahjong::scoring::ScoringTable table;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    json in;
    json id = nullptr;
    try {
      in = json::parse(line);
    } catch (const json::parse_error& err) {
      std::cout << nlohmann::ordered_json{{"id", nullptr},
                                          {"error", std::string("not JSON: ") + err.what()}}
                       .dump()
                << '\n';
      continue;
    }
    if (in.is_object() && in.contains("id")) id = in["id"];
    WinSituation situation;
    if (auto err = readSituation(in, situation); !err.empty()) {
      std::cout << nlohmann::ordered_json{{"id", id}, {"error", err}}.dump() << '\n';
      continue;
    }
    std::cout << result(id, table.score(situation)).dump() << '\n';
  }
  return 0;
}
