/*
 * Works out the payments of a mahjong win once, at construction, and serves them from tables
 * afterwards. The constructor fills one table per fu row and payment kind from the base-point
 * helpers, then the yakuman tables and the tile lookup tables. A caller turns a rounded fu into a
 * row with pointRow and passes that row, or 50 for yakuman, to pointEntry. Awake and the
 * destructor maintain the shared static instance, and GetSprite searches the engine's sprites by
 * name.
 */
#include "state/game_controller.h"

#include <algorithm>

namespace mahjong {

namespace {

// Last index of the 31-entry tables; pointEntry cuts a larger han down to it.
constexpr int kMaxHan = 30;
// Highest count stored in the yakuman tables; pointEntry multiplies for larger ones.
constexpr int kMaxYakuman = 6;

// Base points of a fu and han, before the payer's multiple.
int basePoints(int fu, int han) {
  if (han <= 0) return 0;
  if (han <= 4) {
    if ((fu == 30 && han == 4) || (fu == 60 && han == 3)) return 2000;  // counted as mangan
    // Doubles the fu han + 2 times, capped at mangan: 30 fu and 3 han give 30 << 5 = 960, while 40
    // fu and 4 han give 2560, cut to 2000.
    return std::min(fu << (han + 2), 2000);
  }
  // From five han on, fu no longer matters. 13 han gives 8000, so a non-dealer's ron pays 32000,
  // the same as one yakuman in HYY.
  if (han == 5) return 2000;
  if (han <= 7) return 3000;
  if (han <= 10) return 4000;
  if (han <= 12) return 6000;
  return 8000;
}

int roundUpToHundred(int points) {
  // Integer division drops the remainder: 3840 becomes 3900, and 7700 stays 7700.
  return (points + 99) / 100 * 100;
}

// 1 han at 20 and 25 fu, and 2 han at 25 fu on a self-draw, cannot be scored.
bool unscorable(int fu, int han, bool nonDealerTsumo) {
  if (han == 1 && (fu == 20 || fu == 25)) return true;
  return nonDealerTsumo && fu == 25 && han == 2;
}

// The index is the han. The multiple is applied before rounding: 30 fu and 3 han pay 960 * 4 =
// 3840, so 3900, where rounding the base first would give 4000.
template <std::size_t N>
void fillRon(std::array<int, N>& table, int fu, int multiple) {
  for (std::size_t h = 0; h < N; ++h) {
    const int han = static_cast<int>(h);
    table[h] = unscorable(fu, han, false) ? 0 : roundUpToHundred(multiple * basePoints(fu, han));
  }
}

// Each han takes two entries, the non-dealer's share and then the dealer's double share, rounded
// separately. At 30 fu and 3 han the base is 960, so entries 6 and 7 hold 1000 and 2000.
template <std::size_t N>
void fillNonDealerTsumo(std::array<int, N>& table, int fu) {
  for (std::size_t h = 0; 2 * h + 1 < N; ++h) {
    const int han = static_cast<int>(h);
    const bool zero = unscorable(fu, han, true);
    const int b = basePoints(fu, han);
    table[2 * h] = zero ? 0 : roundUpToHundred(b);
    table[2 * h + 1] = zero ? 0 : roundUpToHundred(2 * b);
  }
}

// The table must be at least as long as the list; entries past the list's end keep their values.
template <std::size_t N>
void copyInto(std::array<int, N>& table, std::initializer_list<int> values) {
  std::copy(values.begin(), values.end(), table.begin());
}

}  // namespace

GameController::GameController(platform::Platform& engine) : engine(engine) {
  // Point tables, fu rows 20 .. 110 and the 25-fu row.
  Ints<31>* const hy[] = {&HY1, &HY2, &HY3, &HY4, &HY5, &HY6, &HY7, &HY8, &HY9, &HY10};
  Ints<31>* const ho[] = {&HO1, &HO2, &HO3, &HO4, &HO5, &HO6, &HO7, &HO8, &HO9, &HO10};
  Ints<31>* const io[] = {&IO1, &IO2, &IO3, &IO4, &IO5, &IO6, &IO7, &IO8, &IO9, &IO10};
  Ints<62>* const iy[] = {&IY1, &IY2, &IY3, &IY4, &IY5, &IY6, &IY7, &IY8, &IY9, &IY10};
  for (int r = 0; r < 10; ++r) {
    // Index r is pointRow's row less one: 30 fu is r = 1 here, and pointRow gives 2.
    const int fuRow = 20 + 10 * r;
    fillRon(*hy[r], fuRow, 4);
    fillRon(*ho[r], fuRow, 6);
    fillRon(*io[r], fuRow, 2);
    fillNonDealerTsumo(*iy[r], fuRow);
  }
  fillRon(HYT, 25, 4);
  fillRon(HOT, 25, 6);
  fillRon(IOT, 25, 2);
  fillNonDealerTsumo(IYT, 25);
  for (int count = 0; count <= kMaxYakuman; ++count) {
    HYY[count] = count * 32000;
    HOY[count] = count * 48000;
    IOY[count] = count * 16000;
    // Two non-dealers at 8000 and the dealer at 16000 add up to the 32000 of a ron.
    IYY[2 * count] = count * 8000;
    IYY[2 * count + 1] = count * 16000;
  }

  // Kuikae partners.
  copyInto(KIEE5, {0, 0, 0, 0, 0, 0, 3,  3,  1,  4,  2,  5,  3,  6,  4,  7,  5,  8,  6,  9,
                   0, 0, 0, 0, 0, 0, 13, 13, 11, 14, 12, 15, 13, 16, 14, 17, 15, 18, 16, 19,
                   0, 0, 0, 0, 0, 0, 23, 23, 21, 24, 22, 25, 23, 26, 24, 27, 25, 28, 26, 29});
  copyInto(KIEE7, {0, 0, 1,  4,  2,  5,  3,  6,  4,  7,  5,  8,  6,  9,  7,  7,  0, 0, 0, 0,
                   0, 0, 11, 14, 12, 15, 13, 16, 14, 17, 15, 18, 16, 19, 17, 17, 0, 0, 0, 0,
                   0, 0, 21, 24, 22, 25, 23, 26, 24, 27, 25, 28, 26, 29, 27, 27, 0, 0, 0, 0});

  // Suji partners: entries 2c - 1 and 2c of tile code c.
  copyInto(sujii, {0, 4,  0, 5,  0, 6,  0, 1,  7,  2,  8,  3,  9,  4,  0, 5,  0, 6,  0, 0,
                   0, 14, 0, 15, 0, 16, 0, 11, 17, 12, 18, 13, 19, 14, 0, 15, 0, 16, 0, 0,
                   0, 24, 0, 25, 0, 26, 0, 21, 27, 22, 28, 23, 29, 24, 0, 25, 0, 26, 0});

  // Centrality by tile code 0..34.
  for (int code = 1; code <= 29; ++code) {
    // The value rises to 5 at the middle of a suit: code 27 gives min(7, 3) = 3. Codes 10 and 20
    // are skipped, and those from 30 up are not reached.
    const int digit = code % 10;
    if (digit != 0) ODPK[code] = std::min(digit, 10 - digit);
  }
}

// Destroying another controller, such as a copy made by saveState, must not unregister the live
// one.
GameController::~GameController() {
  if (instance_GameController == this) instance_GameController = nullptr;
}

void GameController::Awake() {
  if (instance_GameController == nullptr) instance_GameController = this;
}

std::optional<platform::Sprite> GameController::GetSprite(const std::string& fileName,
                                                          const std::string& spriteName) const {
  // Walks the list on each call and returns a copy of the match.
  for (const platform::Sprite& sprite : engine.sprites.loadAll(fileName)) {
    if (sprite.name == spriteName) return sprite;
  }
  return std::nullopt;
}

int GameController::pointRow(int roundedFu) {
  // Tested first because 25 would fail the multiple-of-ten test below and give 0.
  if (roundedFu == 25) return 25;
  if (roundedFu >= 20 && roundedFu <= 110 && roundedFu % 10 == 0) return roundedFu / 10 - 1;
  return 0;
}

int GameController::pointEntry(PointKind kind, int row, int han) const {
  if (han < 0) return 0;
  const bool ko = kind == PointKind::TsumoNonDealerKo;
  const bool oya = kind == PointKind::TsumoNonDealerOya;

  if (row == 50) {
    // Yakuman tables, linear in the count; counts past the table pay by the same rule.
    if (han > kMaxYakuman) {
      switch (kind) {
        case PointKind::RonNonDealer:
          return han * 32000;
        case PointKind::RonDealer:
          return han * 48000;
        case PointKind::TsumoDealer:
          return han * 16000;
        case PointKind::TsumoNonDealerKo:
          return han * 8000;
        case PointKind::TsumoNonDealerOya:
          return han * 16000;
      }
      return 0;
    }
    switch (kind) {
      case PointKind::RonNonDealer:
        return HYY[han];
      case PointKind::RonDealer:
        return HOY[han];
      case PointKind::TsumoDealer:
        return IOY[han];
      case PointKind::TsumoNonDealerKo:
      case PointKind::TsumoNonDealerOya:
        return IYY[2 * han + (oya ? 1 : 0)];
    }
    return 0;
  }

  const int h = std::min(han, kMaxHan);  // beyond 30 han: still a counted yakuman
  const Ints<31>* ronOrDealer = nullptr;
  const int* iyRow = nullptr;
  if (row == 25) {
    // Both non-dealer self-draw kinds also land on IOT here, harmlessly: they are answered from
    // iyRow before this pointer is read.
    ronOrDealer = kind == PointKind::RonNonDealer ? &HYT
                  : kind == PointKind::RonDealer  ? &HOT
                                                  : &IOT;
    iyRow = IYT.data();
  } else if (row >= 1 && row <= 10) {
    // The tables of each row, as members: only the one read is looked up.
    using Table = Ints<31> GameController::*;
    using TsumoTable = Ints<62> GameController::*;
    using G = GameController;
    static constexpr Table hy[] = {&G::HY1, &G::HY2, &G::HY3, &G::HY4, &G::HY5,
                                   &G::HY6, &G::HY7, &G::HY8, &G::HY9, &G::HY10};
    static constexpr Table ho[] = {&G::HO1, &G::HO2, &G::HO3, &G::HO4, &G::HO5,
                                   &G::HO6, &G::HO7, &G::HO8, &G::HO9, &G::HO10};
    static constexpr Table io[] = {&G::IO1, &G::IO2, &G::IO3, &G::IO4, &G::IO5,
                                   &G::IO6, &G::IO7, &G::IO8, &G::IO9, &G::IO10};
    static constexpr TsumoTable iy[] = {&G::IY1, &G::IY2, &G::IY3, &G::IY4, &G::IY5,
                                        &G::IY6, &G::IY7, &G::IY8, &G::IY9, &G::IY10};
    // Rows count from 1 and these arrays from 0. The arrays hold member pointers shared by all
    // controllers, and this->* picks this controller's own table.
    ronOrDealer = &(this->*(kind == PointKind::RonNonDealer ? hy
                            : kind == PointKind::RonDealer  ? ho
                                                            : io)[row - 1]);
    iyRow = (this->*iy[row - 1]).data();
  } else {
    return 0;
  }
  // Row 2 (30 fu) with 3 han reads entry 6, which is 1000, for a non-dealer payer; the dealer's
  // 2000 is entry 7.
  if (ko) return iyRow[2 * h];
  if (oya) return iyRow[2 * h + 1];
  return (*ronOrDealer)[h];
}

}  // namespace mahjong
