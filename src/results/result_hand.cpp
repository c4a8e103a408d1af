// The winner's hand on the result panel: the concealed tiles from the left with the winning
// tile set apart, and the called melds from the right with each called tile turned sideways
// towards the seat it came from.

#include "results/results_internal.h"
#include "state/table_model.h"

namespace mahjong {

namespace {

using results::at2;

// The first free copy 1..4 of display code k in an in-use table, taken; 0 when all are taken
// or k lies outside the table.
template <class Table>
int takeCopy(Table& inUse, int k) {
  // The lower bound is tested before the cast, since a negative k would turn into a huge unsigned
  // value.
  if (k < 1 || static_cast<std::size_t>(k) >= inUse.size()) return 0;
  for (int c = 1; c <= 4; ++c) {
    if (inUse[k][c] == 0) {
      inUse[k][c] = 1;
      return c;
    }
  }
  return 0;
}

// A red five is shown under its code plus 5, so a red 15 becomes 20. The dora checks below rely on
// this: a display code ending in 0 is a red five.
int displayCode(int tile, int red) {
  return (tile % 10 == 5 && red >= 1) ? tile + 5 : tile;
}

// Only the blue channel varies, so a druf below 1 turns the tile yellowish.
platform::Color kTint(float druf) {
  return {1.0f, 1.0f, druf, 1.0f};
}

}  // namespace

// Lays out up to 14 tiles of the winner houra_number. Each copy of a tile needs an image object of
// its own, so the in-use table is cleared first and takeCopy then hands out copies 1 to 4.
void GameController::kyoku_tehai_hyoujikun(int /*dore*/) {
  JyanTakuScript& m = *JyanTaku;
  const int hn = houra_number;
  for (auto& row : m.Kyoku_pai_te_u) row.fill(0);
  for (e = 1; e <= 14; ++e) {
    const int t = m.Kyoku_Houra_Pai_Kind[hn][e];
    // An empty slot draws nothing but keeps its gap, because x depends on the slot number and not
    // on the tiles drawn.
    if (t < 1) continue;
    k = displayCode(t, m.Kyoku_Houra_Pai_Aka[hn][e]);
    u = takeCopy(m.Kyoku_pai_te_u, k);
    if (u == 0) continue;
    float x = -569.0f + 92.0f * tehai_scale * static_cast<float>(e - 1);
    if (m.Kyoku_Houra_Pai_CGKind[hn][e] == 4) x += 24.0f;
    platform::GameObject* image = at2(kyoku_tehai, k, u);
    // A red five counts as dora whatever DORA holds; zero entries in DORA are skipped.
    bool dora = k % 10 == 0;
    for (int di = 0; di <= 9; ++di) dora = dora || (DORA[di] != 0 && DORA[di] == k);
    if (dora) results::setColor(image, kTint(druf));
    results::showAt(image, x, KYOKU_TEHAI_Y);
  }
}

// Draws one called meld, 1 to 4. It does not clear the in-use tables, so tiles taken by earlier
// melds stay taken and no two melds share an image.
void GameController::Kyoku_hyouji_furo(int /*dore*/, int meld) {
  JyanTakuScript& m = *JyanTaku;
  if (meld < 1 || meld > 4) return;
  const int kind = m.Kyoku_Houra_Furo_Kind[1][meld];
  if (kind < 1 || kind > 5) return;
  const int from = m.Kyoku_Houra_Furo_FromKind[1][meld];
  // Kinds 1 and 3 are laid out without looking at the source seat, so only the other kinds need it
  // within 1..3.
  if (kind != 1 && kind != 3 && (from < 1 || from > 3)) return;
  const float s = furo_tehai_scale;
  // Meld 1 is the rightmost: at scale 1 it starts at x = 440 and meld 2 at x = 100.
  const float x0 = 440.0f - 340.0f * s * static_cast<float>(meld - 1);
  const float yU = KYOKU_TEHAI_Y - 3.0f;
  const float yS = KYOKU_TEHAI_Y + 22.0f - 17.0f * s;
  const float yK = yS + 92.0f * s;
  const int tiles[5] = {0, m.Kyoku_Houra_Furo_Pai1[1][meld], m.Kyoku_Houra_Furo_Pai2[1][meld],
                        m.Kyoku_Houra_Furo_Pai3[1][meld], m.Kyoku_Houra_Furo_Pai4[1][meld]};
  const int reds[5] = {0, m.Kyoku_Houra_Furo_Aka1[1][meld], m.Kyoku_Houra_Furo_Aka2[1][meld],
                       m.Kyoku_Houra_Furo_Aka3[1][meld], m.Kyoku_Houra_Furo_Aka4[1][meld]};
  enum Pose { Upright, Sideways, OnTop, FaceDown };
  // Draws one tile: its code and red flag, pose and x offset in units of s.
  auto tile = [&](int code, int red, Pose pose, float offset) {
    const float x = x0 + offset * s;
    if (pose == FaceDown) {
      // Face-down tiles have no code to tell them apart, so any free slot will do. Eight slots
      // cover four melds with two such tiles each.
      for (int slot = 1; slot <= 8; ++slot) {
        if (m.kyoku_furo_paise_u[slot] != 0) continue;
        m.kyoku_furo_paise_u[slot] = 1;
        results::showAt(
            results::at(rule[RULE_TILE_DESIGN] != 0 ? kyoku_furo_paise1 : kyoku_furo_paise, slot),
            x, yU);
        return;
      }
      return;
    }
    // k and u are members, and Kyoku_furo_tehai_dora reads them to find the image just placed, so
    // both must be set before it is called.
    k = displayCode(code, red);
    if (pose == Upright) {
      u = takeCopy(m.kyoku_furo_tehai_u, k);
      if (u == 0) return;
      results::showAt(at2(kyoku_furo_tehai, k, u), x, yU);
      Kyoku_furo_tehai_dora(0);
    } else {
      u = takeCopy(m.kyoku_furo_tehai_right_u, k);
      if (u == 0) return;
      results::showAt(at2(kyoku_furo_tehai_right, k, u), x, pose == OnTop ? yK : yS);
      Kyoku_furo_tehai_dora(1);
    }
  };
  auto put = [&](int i, Pose pose, float offset) { tile(tiles[i], reds[i], pose, offset); };
  // The outer tiles lie face down and the two middle ones are stacked at offset 109. Both show the
  // first tile's code with red flags of their own: tile 15 with only the third flag set shows 20
  // below and 15 above.
  if (kind == 3) {
    tile(0, 0, FaceDown, 0);
    tile(tiles[1], reds[3], Sideways, 109);
    tile(tiles[1], reds[2], OnTop, 109);
    tile(0, 0, FaceDown, 218);
    return;
  }
  const bool kan = kind == 4 || kind == 5;
  // The sideways tile's place tells the source seat: left for 3, right for 1, middle for 2. A
  // kan's fourth tile takes the same offset, one step higher. Neighbours stand 92 apart when both
  // are upright and 109 when one is sideways.
  if (kind == 1 || from == 3) {
    if (kan) put(4, OnTop, 17);
    put(1, Sideways, 17);
    put(2, Upright, 126);
    put(3, Upright, 218);
  } else if (from == 1) {
    if (kan) put(4, OnTop, 201);
    put(1, Upright, 0);
    put(2, Upright, 92);
    put(3, Sideways, 201);
  } else {
    if (kan) put(4, OnTop, 109);
    put(1, Upright, 0);
    put(2, Sideways, 109);
    put(3, Upright, 218);
  }
}

void GameController::Kyoku_furo_tehai_dora(int right) {
  bool dora = k % 10 == 0;
  for (int di = 0; di <= 4; ++di) dora = dora || (DORA[di] != 0 && DORA[di] == k);
  if (!dora) return;
  // The flag must name the table the copy was taken from, since the same k and u point to a
  // different image in the other one.
  platform::GameObject* image =
      right != 0 ? at2(kyoku_furo_tehai_right, k, u) : at2(kyoku_furo_tehai, k, u);
  results::setColor(image, kTint(druf));
}

}  // namespace mahjong
