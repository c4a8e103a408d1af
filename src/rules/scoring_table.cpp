/*
 * Scores a described win by laying it out as live game state and running the game controller's own
 * win check and settlement on it. A situation is first validated, then written into the
 * controller, the table model and the result record, then settled, and the outcome is read back
 * from the record. The winner is always seat 1 (index 0 in the 0-based tables), and the dealer's
 * seat is placed around it. The same controller serves one hand after another, so what the last
 * hand wrote must be cleared before the next is laid: either everything, or only the rows a hand
 * can touch.
 */
#include "rules/scoring_table.h"

#include <algorithm>

#include "rules/rules_internal.h"
#include "rules/scoring_codes.h"
#include "state/messages.h"
#include "state/table_model.h"
#include "state/util.h"

namespace mahjong::scoring {

namespace {

// The value cancels out of the outcome, which is built from payments and from the difference
// between the points after and before the win.
constexpr int kStartingPoints = 25000;
constexpr int kLiveTilesLeft = 50;  // any count above 0: the win is not on the last tile
// The wall position of the first dora indicator at each table size.
constexpr int kFirstIndicator4 = 127;
// These must agree with indicators() in the points code, which reads 97 + 2x or 125 + 2x from x =
// 1, giving 99 and 127; each ura indicator lies one position higher.
constexpr int kFirstIndicator3 = 99;

// The numbers are those the table model keeps in Tehai_Furo_Kind; the kan check, for one, looks
// for 2 to find a pon that can be extended.
int meldCode(MeldKind kind) {
  switch (kind) {
    case MeldKind::Chi:
      return 1;
    case MeldKind::Pon:
      return 2;
    case MeldKind::ConcealedKan:
      return 3;
    case MeldKind::OpenKan:
      return 4;
    case MeldKind::AddedKan:
      return 5;
  }
  return 0;
}

// Works by exclusion, so a kind added to MeldKind counts as a kan until it is named here.
bool isKan(MeldKind kind) {
  return kind != MeldKind::Chi && kind != MeldKind::Pon;
}

// Gives digit and suit letter, with 0 for a red tile: 23 becomes "3s", a red 15 "0p" and 31 "1z".
// An invalid code returns early, because partOf could give -1 for it and index outside the arrays.
std::string tileText(const Tile& t) {
  static const char suits[] = {'m', 'p', 's', 'z'};
  if (!isTile(t.code)) return "?";
  const int part = meld_split::partOf(t.code);
  const int digit = t.red ? 0 : t.code - meld_split::kPartBase[part] + 1;
  return std::string(1, static_cast<char>('0' + digit)) + suits[part];
}

}  // namespace

// Reads "kind:tiles" and returns an empty string on success or the error text. The kind is stored
// before the tiles are parsed, so a failure may leave `out` partly changed. Whether the tiles suit
// the kind is left to validate().
std::string parseMeld(std::string_view text, Meld& out) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return "meld \"" + std::string(text) + "\" has no kind";
  const std::string_view kind = text.substr(0, colon);
  if (kind == "chi") {
    out.kind = MeldKind::Chi;
  } else if (kind == "pon") {
    out.kind = MeldKind::Pon;
  } else if (kind == "kan") {
    out.kind = MeldKind::OpenKan;
  } else if (kind == "ankan") {
    out.kind = MeldKind::ConcealedKan;
  } else if (kind == "kakan") {
    out.kind = MeldKind::AddedKan;
  } else {
    return "unknown meld kind \"" + std::string(kind) + "\"";
  }
  out.tiles.clear();
  return parseTiles(text.substr(colon + 1), out.tiles);
}

// On an error the text is returned and `code` keeps its old value. Only the single capital letters
// are accepted.
std::string parseWind(std::string_view text, int& code) {
  if (text == "E") {
    code = 31;
  } else if (text == "S") {
    code = 32;
  } else if (text == "W") {
    code = 33;
  } else if (text == "N") {
    code = 34;
  } else {
    return "wind must be E, S, W or N, not \"" + std::string(text) + "\"";
  }
  return {};
}

// Both furiten reasons share one name. kValidWin has no case and would come out as "invalid", so
// this is meant for refused wins only.
std::string reasonName(int reason) {
  switch (reason) {
    case kNoYaku:
      return "no_yaku";
    case kOpenTanyaoRefused:
      return "open_tanyao";
    case kNotAWinningHand:
      return "not_complete";
    case kFuritenRon:
    case kFuritenRobbedKan:
      return "furiten";
    default:
      return "invalid";
  }
}

// Builds the scene objects the controller works with and links them by raw pointers, so they are
// usable only while the scene in engine_ keeps them.
ScoringTable::ScoringTable() {
  platform::GameObject& object = engine_.scene.create("GameController");
  game_ = &object.addComponent<GameController>(engine_);
  GameController& g = *game_;
  g.Awake();
  platform::GameObject& model = engine_.scene.create("JyanTaku");
  g.JyanTaku = &model.addComponent<JyanTakuScript>();
  g.JyanTakuObject = &model;
  platform::GameObject& record = engine_.scene.create("mgoumsg");
  // mWMOJHA returns without settling anything while mgoumsg is null, so the record has to be
  // attached before the first hand.
  g.mgoumsg = &record.addComponent<mgoumsgscript>();
  g.mgoumsgObject = &record;
}

// Returns the text of the first rule broken, or an empty string. The order matters: a tile's code
// is checked before it indexes `count`, and a meld's size before its tiles are read by position.
std::string ScoringTable::validate(const WinSituation& s) {
  const bool four = s.players == 4;
  if (s.players != 4 && s.players != 3) return "players must be 4 or 3";
  auto checkTile = [&](const Tile& t) -> std::string {
    if (!isTile(t.code)) return "not a tile code";
    // The three-player set drops characters 2 to 8 and keeps the 1 and 9.
    if (!four && t.code >= 2 && t.code <= 8) {
      return "the three-player table has no " + tileText(t);
    }
    return {};
  };
  std::array<int, 38> count{};
  for (const Tile& t : s.hand) {
    if (auto err = checkTile(t); !err.empty()) return "hand: " + err;
    ++count[t.code];
  }
  if (auto err = checkTile(s.winTile); !err.empty()) return "win_tile: " + err;
  // The winning tile is the very copy named: a red five needs the red one in the hand, a
  // plain five a plain one.
  if (std::none_of(s.hand.begin(), s.hand.end(), [&](const Tile& t) { return t == s.winTile; })) {
    return "the hand does not hold the winning tile " + tileText(s.winTile);
  }
  if (s.melds.size() > 4) return "more than four melds";
  int meldTiles = 0;
  for (const Meld& m : s.melds) {
    for (const Tile& t : m.tiles) {
      if (auto err = checkTile(t); !err.empty()) return "meld: " + err;
      ++count[t.code];
    }
    // The 0 for an empty meld is never compared, since the size check below refuses that meld
    // first.
    const int first = m.tiles.empty() ? 0 : m.tiles.front().code;
    if (m.kind == MeldKind::Chi) {
      if (!four) return "no chi at the three-player table";
      std::array<int, 3> codes{};
      if (m.tiles.size() != 3) return "a chi has three tiles";
      for (int x = 0; x < 3; ++x) codes[x] = m.tiles[x].code;
      std::sort(codes.begin(), codes.end());
      // Honours start at 31, so the limit of 29 keeps them out of runs. Suits cannot run into each
      // other because 10, 20 and 30 are no tile codes.
      if (codes[0] > 29 || codes[1] != codes[0] + 1 || codes[2] != codes[0] + 2) {
        return "a chi is a run of one suit";
      }
      meldTiles += 3;
    } else {
      const std::size_t size = isKan(m.kind) ? 4 : 3;
      if (m.tiles.size() != size)
        return isKan(m.kind) ? "a kan has four tiles" : "a pon has three tiles";
      for (const Tile& t : m.tiles) {
        if (t.code != first) return "the tiles of a pon or kan are all alike";
      }
      // A kan counts as three tiles as well, because its fourth is made up by a replacement draw
      // and does not shorten the concealed hand.
      meldTiles += 3;
    }
  }
  // Hand and melds are counted together. The winning tile is already part of the hand, on a ron
  // too, so it is not added again; the indicators are not counted.
  for (int code = 1; code <= 37; ++code) {
    if (count[code] > 4) return "more than four of " + tileText({code, false});
  }
  std::array<int, 3> reds{};  // by suit
  auto countRed = [&](const Tile& t) {
    if (t.red && (t.code == 5 || t.code == 15 || t.code == 25)) ++reds[t.code / 10];
  };
  for (const Tile& t : s.hand) countRed(t);
  for (const Meld& m : s.melds) {
    for (const Tile& t : m.tiles) countRed(t);
  }
  if (reds[0] > 1 || reds[1] > 1 || reds[2] > 1) return "more than one red five of a suit";
  // The hand includes the winning tile: with no melds it holds 14, with two melds 14 - 6 = 8, and
  // with four melds only the pair, 2.
  const int expected = 14 - meldTiles;
  if (static_cast<int>(s.hand.size()) != expected) {
    return "the hand holds " + std::to_string(s.hand.size()) +
           " tiles; with these melds it needs " + std::to_string(expected);
  }
  auto windOk = [](int w) { return w >= 31 && w <= 34; };
  if (!windOk(s.seatWind) || !windOk(s.roundWind)) return "bad wind";
  if (!four && s.seatWind == 34) return "the three-player table has no North seat";
  if (s.dora.size() > 5 || s.ura.size() > 5) return "at most five dora and five ura indicators";
  for (const Tile& t : s.dora) {
    if (auto err = checkTile(t); !err.empty()) return "dora: " + err;
  }
  for (const Tile& t : s.ura) {
    if (auto err = checkTile(t); !err.empty()) return "ura: " + err;
  }
  if (s.honba < 0 || s.riichiSticks < 0) return "honba and riichi sticks cannot be negative";
  // True for a hand without melds as well, since all_of holds on an empty range; concealed kans
  // leave the hand closed.
  const bool closed = std::all_of(s.melds.begin(), s.melds.end(),
                                  [](const Meld& m) { return m.kind == MeldKind::ConcealedKan; });
  const bool inRiichi = s.riichi || s.doubleRiichi;
  if (inRiichi && !closed) return "riichi needs a closed hand";
  if (s.ippatsu && !inRiichi) return "ippatsu needs riichi";
  if (s.rinshan && !s.tsumo) return "rinshan is a self-draw";
  if (s.rinshan &&
      std::none_of(s.melds.begin(), s.melds.end(), [](const Meld& m) { return isKan(m.kind); })) {
    return "rinshan needs a kan";
  }
  if (s.haitei && !s.tsumo) return "haitei is a self-draw";
  if (s.houtei && s.tsumo) return "houtei is a win on a discard";
  const bool dealer = s.seatWind == 31;
  if (s.tenhou && (!dealer || !s.tsumo || !s.melds.empty())) {
    return "tenhou is the dealer's self-draw on the dealt hand";
  }
  if (s.chiihou && (dealer || !s.tsumo || !s.melds.empty())) {
    return "chiihou is a non-dealer's self-draw before any call";
  }
  return {};
}

// Must run before the new hand's melds are laid, with meldsLaid_ still telling about the hand
// before.
void ScoringTable::clearTables(bool everything) {
  GameController& g = *game_;
  JyanTakuScript& model = *g.JyanTaku;
  auto clear = [&](auto& table, std::size_t row) {
    if (everything) {
      for (auto& r : table) r.fill(0);
    } else {
      table[row].fill(0);
    }
  };
  // A hand writes the winner's rows: seat 1 of the hand, its waits and the table model, seat
  // index 0 of the host's meld tables, every kind of the winner's meld kinds.
  clear(g.MQ_Kind, 1);
  clear(g.MQ_Aka, 1);
  clear(g.RNN, 1);
  // The meld tables only after a hand that laid melds.
  if (everything || meldsLaid_) {
    // The STOCK tables index the winner as 0 and the table model as 1. In FUROKIND0 the row is the
    // meld kind and not the seat, so all its rows are cleared.
    for (auto* table : {&g.STOCK11, &g.STOCK21, &g.STOCK31, &g.STOCK41}) clear(*table, 0);
    for (auto& row : g.FUROKIND0) row.fill(0);
    for (auto* table : {&model.Tehai_Furo_Kind, &model.Tehai_Furo_FromKind, &model.Tehai_Furo_Pai1,
                        &model.Tehai_Furo_Pai2, &model.Tehai_Furo_Pai3, &model.Tehai_Furo_Pai4,
                        &model.Tehai_Furo_Aka1, &model.Tehai_Furo_Aka2, &model.Tehai_Furo_Aka3,
                        &model.Tehai_Furo_Aka4, &model.Tehai_Furo_Aka5, &model.Tehai_Furo_Aka6}) {
      clear(*table, 1);
    }
  }
  // Tables no hand writes, and the dead wall: a hand writes only the indicator positions of
  // the two table sizes.
  if (everything) {
    for (auto& row : g.KOHO) row.fill(0);
    for (auto* table : {&g.FUROKIND1, &g.FUROKIND2, &g.FUROKIND3}) {
      for (auto& row : *table) row.fill(0);
    }
    g.M.fill(0);
    g.infreym.fill(0);
  } else {
    // Starting at the lower of the two first positions covers both table sizes: 99 upwards for
    // three players and 127 to 136 for four. A hand may follow one of the other size.
    std::fill(g.M.begin() + kFirstIndicator3, g.M.end(), 0);
    std::fill(g.infreym.begin() + kFirstIndicator3, g.infreym.end(), 0);
  }
}

void ScoringTable::clearRecord(bool everything) {
  mgoumsgscript& rec = *game_->mgoumsg;
  if (everything) {
    rec.clearForHost();
    return;
  }
  // Settling writes only the first winner entry: its head, yaku list, limit class, payments
  // and indicators.
  rec.KYOKU_Tumo[0] = rec.KYOKU_Fu[0] = rec.KYOKU_Fan[0] = rec.KYOKU_TenRon[0] = 0;
  // The summary writes these shares only for a self-draw or an invalid win, so after a ron the
  // last hand's values would otherwise still show.
  rec.KYOKU_HouratenOya[0] = rec.KYOKU_HouratenKo[0] = rec.KYOKU_Mangan[0] = 0;
  zeroRange(rec.KYOKU_Yaku_Name[0], 0, 19);
  zeroRange(rec.KYOKU_Yaku_Number[0], 0, 19);
  // indicators() writes only as many entries as are shown, and ura entries only for a riichi
  // winner, so older ones would survive.
  for (auto* indicators : {&rec.KYOKU_OmoteDora_Kind, &rec.KYOKU_OmoteDora_Aka,
                           &rec.KYOKU_UraDora_Kind, &rec.KYOKU_UraDora_Aka}) {
    zeroRange((*indicators)[0], 0, 5);
  }
  for (auto* balance : {&rec.KYOKU_Syuusi_Mototen, &rec.KYOKU_Syuusi_Houraten,
                        &rec.KYOKU_Syuusi_Kensyou, &rec.KYOKU_Syuusi_Tensu}) {
    fillAll((*balance)[0], 0);
  }
}

// Prepares the state for a caller that runs the check or the settlement itself. The situation is
// not validated here, and unlike scoreOn() this also works out the waits.
void ScoringTable::setUp(const WinSituation& s) {
  layOut(s, true);
  layWaits();
}

// Needs a finished layOut(), which sets tsumo_ and the meld count that decides the draw slot.
void ScoringTable::layWaits() {
  GameController& g = *game_;
  const int drawSlot = mahjong::drawSlot(g.mfurokazu[0]);
  const int drawn = g.MQ_Kind[1][drawSlot];
  if (tsumo_) g.MQ_Kind[1][drawSlot] = 0;  // the waits are of the hand before the win
  g.mQUICK(1);
  g.mNANIMACHI(1, 0);
  // Puts the drawn tile back, so that the win is still judged on the full hand; on a ron this
  // rewrites the value already there.
  g.MQ_Kind[1][drawSlot] = drawn;
}

void ScoringTable::layOut(const WinSituation& s, bool everything) {
  GameController& g = *game_;
  JyanTakuScript& model = *g.JyanTaku;
  const bool four = s.players == 4;

  // The table.
  g.GAME_JOIN = four;
  g.hito = s.players;
  g.rule.fill(0);
  g.rule[RULE_OPEN_TANYAO] = s.openTanyao ? 1 : 0;
  g.lp = 1;
  const int seatIndex = s.seatWind - 31;  // the winner's place from the dealer
  // Counts back from seat 1 to the dealer. For South at four players seatIndex is 1, mod(-1, 4) is
  // 3 and the dealer is seat 4; the loop below then gives seat 1 the wind 31 + mod(-3, 4) = 32.
  g.MYOY = mod(1 - seatIndex - 1, g.hito) + 1;
  g.yk.fill(0);
  for (int seat = 1; seat <= g.hito; ++seat) g.yk[seat] = 31 + mod(seat - g.MYOY, g.hito);
  g.yk1 = s.roundWind;
  g.HONBA = s.honba;
  g.RIICHBOU = s.riichiSticks;
  g.nhoura = 0;  // one winner, settled into the first entry of the hand result
  g.FUKURON = 1;
  g.REECHGEN = 0;
  g.TOKUU.fill(0);
  for (int seat = 1; seat <= g.hito; ++seat) g.TOKUU[seat] = kStartingPoints;
  g.mNOKORI = (s.haitei || s.houtei) ? 0 : kLiveTilesLeft;
  g.NOPAI.fill(4);

  // Per-seat state of the hand.
  clearTables(everything);
  g.mfurokazu.fill(0);
  g.mYNKIKN.fill(0);
  g.mrichiko.fill(0);
  g.doubree.fill(0);
  g.mNPHO.fill(1);  // every seat has discarded already
  g.Friten_mino.fill(0);
  g.Friten_minogo.fill(0);
  g.FUROTENP.fill(0);
  g.NKfuro.fill(0);
  g.pYNKIKN.fill(0);
  g.PAO_Mn = 0;
  g.cykn = 0;
  g.rnyn = s.rinshan ? 1 : 0;
  if (s.tenhou || s.chiihou) g.mNPHO[1] = 0;
  // Riichi is indexed from 0 but doubree and mNPHO from 1, all for the same winner. The value is 1
  // while ippatsu holds and 2 without it; the points code only tests for at least 1.
  if (s.riichi || s.doubleRiichi) g.mrichiko[0] = s.ippatsu ? 1 : 2;
  g.doubree[1] = s.doubleRiichi ? 1 : 0;

  // The winner's melds: the table model by view seat (seat 1 is view seat 1) and the host's
  // meld tables.
  meldsLaid_ = !s.melds.empty();
  int meldNumber = 0;
  for (const Meld& m : s.melds) {
    ++meldNumber;
    std::array<Tile, 4> tiles{};
    // setUp() does not validate, so the limit keeps an overlong meld from running past the four
    // places.
    const std::size_t size = std::min<std::size_t>(m.tiles.size(), 4);
    std::copy_n(m.tiles.begin(), size, tiles.begin());
    // The meld tables below file a chi under its first tile, so that tile has to be the lowest: 5,
    // 3, 4 is counted at 3.
    if (m.kind == MeldKind::Chi) {  // by code, lowest first
      for (std::size_t x = 1; x < size; ++x) {
        for (std::size_t y = x; y > 0 && tiles[y].code < tiles[y - 1].code; --y) {
          std::swap(tiles[y], tiles[y - 1]);
        }
      }
    }
    model.Tehai_Furo_Kind[1][meldNumber] = meldCode(m.kind);
    model.Tehai_Furo_FromKind[1][meldNumber] = m.kind == MeldKind::ConcealedKan ? 0 : 3;
    std::array<int*, 4> pai = {
        &model.Tehai_Furo_Pai1[1][meldNumber], &model.Tehai_Furo_Pai2[1][meldNumber],
        &model.Tehai_Furo_Pai3[1][meldNumber], &model.Tehai_Furo_Pai4[1][meldNumber]};
    std::array<int*, 4> aka = {
        &model.Tehai_Furo_Aka1[1][meldNumber], &model.Tehai_Furo_Aka2[1][meldNumber],
        &model.Tehai_Furo_Aka3[1][meldNumber], &model.Tehai_Furo_Aka4[1][meldNumber]};
    for (std::size_t x = 0; x < size; ++x) {
      *pai[x] = tiles[x].code;
      *aka[x] = tiles[x].red ? 1 : 0;
    }
    const int code = tiles.front().code;
    switch (m.kind) {
      case MeldKind::Chi:
        g.STOCK11[0][code] += 1;
        g.FUROKIND0[0][code] += 1;
        g.NKfuro[0] += 1;
        g.FUROTENP[0] = 1;
        break;
      case MeldKind::Pon:
        g.STOCK21[0][code] += 1;
        g.FUROKIND0[1][code] += 1;
        g.NKfuro[0] += 1;
        g.FUROTENP[0] = 1;
        break;
      // NKfuro and FUROTENP stay untouched here, unlike for the other kinds, because a concealed
      // kan does not open the hand.
      case MeldKind::ConcealedKan:
        g.STOCK31[0][code] += 1;
        g.FUROKIND0[2][code] += 1;
        break;
      case MeldKind::OpenKan:
        g.STOCK41[0][code] += 1;
        g.FUROKIND0[3][code] += 1;
        g.NKfuro[0] += 1;
        g.FUROTENP[0] = 1;
        break;
      case MeldKind::AddedKan:
        // A pon that was called and then extended with the fourth tile.
        g.STOCK41[0][code] += 1;
        // Counted under both kinds, the pon row 1 and the added kan row 4, while STOCK41 treats it
        // like an open kan.
        g.FUROKIND0[1][code] += 1;
        g.FUROKIND0[4][code] += 1;
        g.NKfuro[0] += 1;
        g.FUROTENP[0] = 1;
        break;
    }
    // Counts concealed kans too, since each meld of any kind shortens the concealed hand and so
    // moves the draw slot.
    g.mfurokazu[0] += 1;
    if (isKan(m.kind)) {
      g.mYNKIKN[1] += 1;
      g.pYNKIKN[1] += 1;
    }
  }

  clearRecord(everything);

  // The dead wall: dora indicators at the odd positions, ura indicators beneath them.
  g.DORA.fill(0);
  const int firstIndicator = four ? kFirstIndicator4 : kFirstIndicator3;
  for (std::size_t x = 0; x < s.dora.size() && x < 5; ++x) {
    const int pos = firstIndicator + 2 * static_cast<int>(x);
    g.M[pos] = s.dora[x].code;
    // A red indicator stores its suit number plus one, so a red 15 gives 2 and a red 5 gives 1
    // instead of 0, which would read as plain.
    g.infreym[pos] = s.dora[x].red ? s.dora[x].code / 10 + 1 : 0;
    g.DORA[x] = doraAfterIndicator(s.dora[x].code, four);
  }
  // Only the wall is filled here. mURADORAMAN turns these tiles into DORA[5] onwards, and only
  // when the winner is in riichi.
  for (std::size_t x = 0; x < s.ura.size() && x < 5; ++x) {
    const int pos = firstIndicator + 1 + 2 * static_cast<int>(x);
    g.M[pos] = s.ura[x].code;
    g.infreym[pos] = s.ura[x].red ? s.ura[x].code / 10 + 1 : 0;
  }
  // The longer list decides, with at least one: two dora and three ura indicators give mkunk 2,
  // none at all gives 0. Positions without a tile hold 0, which mURADORAMAN skips.
  const std::size_t shown = std::max<std::size_t>({s.dora.size(), s.ura.size(), 1});
  g.mkunk = static_cast<int>(shown) - 1;

  // The winner's concealed hand: the tiles before the win, sorted, and on a self-draw the
  // drawn tile in the draw slot.
  // The winning tile is the copy named (a red five when it says so), else any copy of it.
  auto it = std::find(s.hand.begin(), s.hand.end(), s.winTile);
  // validate() demands the exact copy, so this fallback matters only for a situation laid out
  // without it.
  if (it == s.hand.end()) {
    it = std::find_if(s.hand.begin(), s.hand.end(),
                      [&](const Tile& t) { return t.code == s.winTile.code; });
  }
  if (it == s.hand.end() || s.hand.size() > 14) return;  // not a valid situation
  const Tile win = *it;
  // Copies the tiles on either side of the winning one, which leaves exactly that copy out, even
  // when the hand holds others of the same code.
  std::array<Tile, 14> before{};
  const auto beforeEnd =
      std::copy(it + 1, s.hand.end(), std::copy(s.hand.begin(), it, before.begin()));
  // Within one code the red copy comes first, which makes the slots independent of the order in
  // which the hand was given.
  std::sort(before.begin(), beforeEnd, [](const Tile& a, const Tile& b) {
    return a.code != b.code ? a.code < b.code : a.red > b.red;
  });
  int slot = 0;
  for (auto t = before.begin(); t != beforeEnd; ++t) {
    ++slot;
    g.MQ_Kind[1][slot] = t->code;
    g.MQ_Aka[1][slot] = t->red ? 1 : 0;
  }
  tsumo_ = s.tsumo;
  winCode_ = win.code;
  winRed_ = win.red;
  // Seat 1 is the winner, so this wraps round to the last seat: 4 at a four-player table, 3 at a
  // three-player one.
  discarder_ = mod(1 - 2, g.hito) + 1;  // the seat before the winner
  const int drawSlot = mahjong::drawSlot(g.mfurokazu[0]);
  if (tsumo_) {
    g.MQ_Kind[1][drawSlot] = winCode_;
    g.MQ_Aka[1][drawSlot] = winRed_ ? 1 : 0;
    g.MU_FF = 1;
    g.MU_Kind = winCode_;
    g.MU_Aka = winRed_ ? 1 : 0;
    g.Pkot = 0;
    g.fe = 1;
    g.HO = 0;
  } else {
    // On a ron the tile stays out of the hand slots and is passed in HO, with its redness in Pkot
    // instead of MU_Aka.
    g.MU_Aka = 0;
    g.Pkot = winRed_ ? 1 : 0;
    // mHOUJYUKETTEI takes the paying seat from fe as long as cykn is 0, as set above.
    g.fe = discarder_;
    g.HO = winCode_;
  }
}

WinQuery ScoringTable::query() const {
  return {0, winCode_, tsumo_};
}

WinVerdict ScoringTable::checkWin() {
  return game_->checkWin(query());
}

WinVerdict ScoringTable::settleWin() {
  return game_->settleWin(query());
}

// Valid only after a settlement that succeeded, since it reads the first winner entry of the
// record and the controller's yakuman and fu.
void ScoringTable::readOutcome(WinOutcome& out) {
  GameController& g = *game_;
  const mgoumsgscript& rec = *g.mgoumsg;
  out.win = true;
  out.yakuman = g.yakuman;
  out.dealer = g.MYOY == 1;
  out.tsumo = tsumo_;
  out.limitClass = rec.KYOKU_Mangan[0];
  if (g.yakuman == 0) {
    out.han = rec.KYOKU_Fan[0];
    // Seven pairs keep their 25 fu; other hands are rounded up to the next ten, so 32 becomes (32
    // + 9) / 10 * 10 = 40.
    out.fu = rec.KYOKU_Fu[0] == 25 ? 25 : g.mfufu();
  }
  for (int x = 1; x <= rec.KYOKU_YakuMax[0] && x <= 19; ++x) {
    const int id = rec.KYOKU_Yaku_Name[0][x];
    int han = rec.KYOKU_Yaku_Number[0][x];
    if (g.yakuman > 0) {
      // For a yakuman the han column is replaced by a yakuman count, decided by the id alone:
      // these four count as two, the others as one.
      const bool doubled =
          id == GameController::YAKU_KOKUSI_13MEN || id == GameController::YAKU_4ANKO_TANKI ||
          id == GameController::YAKU_DAI4SI || id == GameController::YAKU_TYUURENPOTOU_9MEN;
      han = doubled ? 2 : 1;
    }
    out.yaku.emplace_back(id, han);
  }
  // By id, lines of one id in the order written (a few lines: an insertion sort).
  for (std::size_t x = 1; x < out.yaku.size(); ++x) {
    for (std::size_t y = x; y > 0 && out.yaku[y] < out.yaku[y - 1]; --y) {
      std::swap(out.yaku[y], out.yaku[y - 1]);
    }
  }
  // A payer's lines are negative, so the sign is turned. Honba is included: a ron of 3900 with two
  // honba at four players gives 3900 + 600 = 4500.
  auto paid = [&](int seat) {
    return -(rec.KYOKU_Syuusi_Houraten[0][seat] + rec.KYOKU_Syuusi_Kensyou[0][seat]);
  };
  if (!tsumo_) {
    out.ron = paid(discarder_);
  } else if (out.dealer) {
    // When the dealer draws the win each other seat pays the same, and seat 2 exists at both table
    // sizes.
    out.tsumoOther = paid(2);
  } else {
    out.tsumoDealer = paid(g.MYOY);
    // The non-dealers pay equal shares, so the first one after the winner stands for them: with
    // the dealer in seat 2, seat 3 is read.
    for (int seat = 2; seat <= g.hito; ++seat) {
      if (seat != g.MYOY) {
        out.tsumoOther = paid(seat);
        break;
      }
    }
  }
  // The winner's whole gain, with honba and riichi sticks, which is why it can exceed the sum of
  // the reported payments.
  out.total = rec.KYOKU_Syuusi_Tensu[0][1] - rec.KYOKU_Syuusi_Mototen[0][1];
}

// Clears all tables and runs the win check before the settlement, so the result does not depend on
// hands scored earlier.
WinOutcome ScoringTable::score(const WinSituation& situation) {
  WinOutcome out;
  scoreOn(situation, true, true, out);
  return out;
}

WinOutcome ScoringTable::scoreNext(const WinSituation& situation) {
  WinOutcome out;
  scoreNext(situation, out);
  return out;
}

void ScoringTable::scoreNext(const WinSituation& situation, WinOutcome& out) {
  // The first call clears everything, as nothing is known about the tables yet; later calls clear
  // just the rows a hand writes.
  const bool everything = !scoredBefore_;
  scoredBefore_ = true;
  scoreOn(situation, everything, false, out);
}

void ScoringTable::scoreOn(const WinSituation& situation, bool everything, bool checkFirst,
                           WinOutcome& out) {
  // The vector and the string are moved aside and handed back after the reset, so a caller that
  // reuses one outcome for many hands also reuses their memory.
  std::vector<std::pair<int, int>> yaku = std::move(out.yaku);
  std::string error = std::move(out.error);
  yaku.clear();
  error.clear();
  out = WinOutcome{};
  out.yaku = std::move(yaku);
  out.error = std::move(error);
  // A malformed situation is reported in `error` before any game state is touched; a well-formed
  // hand that may not win is reported in `reason`.
  if (std::string err = validate(situation); !err.empty()) {
    out.error = err;
    return;
  }
  layOut(situation, everything);
  if (checkFirst) {
    if (const WinVerdict verdict = checkWin(); !verdict.valid()) {
      out.reason = verdict.reason;
      return;
    }
  }
  // The settlement gives a verdict of its own, so the path that skips checkWin() still refuses an
  // invalid win, and the record is read only after a valid one.
  if (const WinVerdict verdict = settleWin(); !verdict.valid()) {
    out.reason = verdict.reason;
    return;
  }
  readOutcome(out);
}

}  // namespace mahjong::scoring
