// The four concealed hands: the human's 2D row and the 3D hands on the table, the deal's
// blocks, and the erasers that clear hands and melds between hands and screens.

#include "presentation/presentation_internal.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

constexpr platform::Color kGreyed{140.0f / 255.0f, 140.0f / 255.0f, 140.0f / 255.0f, 1.0f};

// The records are indexed by slot number, 1 to 14, so entry 0 is not used. Any seat other than 2,
// 3 or 4 gets seat 1's records.
std::array<GameController::POIN, 15>& slotRecords(GameController& g, int seat) {
  switch (seat) {
    case 2:
      return g.poin2;
    case 3:
      return g.poin3;
    case 4:
      return g.poin4;
    default:
      return g.poin1;
  }
}

// Seat 3's hand moves left to clear its melds from the second meld on; taken from the seat's
// meld count at every drawing, the deal included.
void setSeat3Shift(GameController& g) {
  // furokazu counts seats from 0, so index 2 is seat 3. This must run after tehai_rotate(), which
  // sets plus_x to 0 for a hand that is not open.
  const int melds = g.furokazu[2];
  g.plus_x = melds >= 2 && melds <= 4 ? -0.42f : 0.0f;
}

// Depth of the 3D hand of a view seat, face up or standing by the orientation fields.
float handDepth(const GameController& g, int seat) {
  // The houra_plus fields come from tehai_rotate(), so the orientation must be set before a depth
  // is asked for. Seats 2 and 4 share the default branch.
  switch (seat) {
    case 1:
      return g.houra_plus_z1 + g.offset_z - g.PAI_POSI_TE_Z1 - 0.18f;
    case 3:
      return g.offset_z - g.PAI_POSI_TE_Z1 + g.houra_plus_z3;
    default:
      return g.offset_z - g.PAI_POSI_TE_Z2 + g.houra_plus_z2;
  }
}

float handX(const GameController& g, int seat, int slot) {
  // Slot 1 adds nothing and each later slot adds one tile width, so slot 3 stands 2 x 0.698568,
  // about 1.397 units, along the row.
  const float along = g.PAI_SIZE_FRONT_X * static_cast<float>(slot - 1);
  switch (seat) {
    case 1:
      return g.tumo_p + g.offset_x + g.tehai_posi_x1 * g.PAI_POSI_TE_X + along;
    case 2:
      return g.tumo_p + g.offset_x + g.tehai_posi_x2 * g.PAI_POSI_TE_X + along;
    case 3:
      return g.tumo_p + g.offset_x - g.tehai_posi_x3 + g.plus_x - g.PAI_POSI_TE_X + along;
    default:
      return g.tumo_p + g.offset_x - g.tehai_posi_x4 - g.PAI_POSI_TE_X + along;
  }
}

bool isDora(const GameController& g, int code) {
  for (int d = 0; d <= 4; ++d) {
    // A zero entry in DORA is empty and must not match.
    if (g.DORA[d] != 0 && g.DORA[d] == code) return true;
  }
  return false;
}

// Releases the images of the 2D row: parked off screen, disabled, records emptied.
void releaseRow(GameController& g) {
  for (int s = 1; s <= 14; ++s) {
    GameController::POIN& p = g.poin0[s];
    // A record with k or u at 0 holds no image, so a second release changes nothing.
    if (p.k >= 1 && p.u >= 1) {
      platform::GameObject* image = poolObject(g.tehaikun, p.k, p.u);
      place2D(image, -1000.0f, -1000.0f);
      if (image != nullptr && image->image() != nullptr) image->image()->enabled = false;
      p.k = 0;
      p.u = 0;
    }
  }
}

// Places slot `slot` of the human's row as a 2D image; greys it when asked.
void drawRowSlot(GameController& g, int slot, bool grey) {
  auto& model = *g.JyanTaku;
  const int tile = model.Tehai_Pai_Kind[1][slot];
  if (tile < 1) return;
  const int code = displayCode(tile, model.Tehai_Pai_Aka[1][slot]);
  const int copy = takeCopy(g, model.poin0, code, "hand image");
  if (copy == 0) return;
  GameController::POIN& p = g.poin0[slot];
  p.k = code;
  p.u = copy;
  // With the layout's values a slot is 92.1 x 0.931, about 85.7 wide. Slot 1 stands at -585, and
  // slot 14 at about 529.7, or 557.3 with the 27.6 gap before a drawn tile.
  p.x = g.tumo_p + g.PAI_TE_FRONT_X +
        g.PAI_TE_FRONT_SIZE * g.tehai_scale * static_cast<float>(slot - 1);
  p.y = g.PAI_TE_FRONT_Y;
  platform::GameObject* image = poolObject(g.tehaikun, code, copy);
  if (isDora(g, code) || mod(code, 10) == 0) tint2D(image, doraTint(g));
  // Grey comes after the dora tint, so a dark tile is grey even when it is a dora.
  if (grey && model.Tehai_Pai_Dark[slot] >= 1) tint2D(image, kGreyed);
  show2D(image, p.x, p.y);
}

void drawRow(GameController& g, bool grey) {
  auto& model = *g.JyanTaku;
  releaseRow(g);
  // The copies in use are cleared together with the row's records, because every slot takes its
  // copy again below.
  for (auto& row : model.poin0) row.fill(0);
  const int drawn = drawSlot(g.furokazu[0]);
  for (int s = 1; s <= 14; ++s) {
    // The gap is added on reaching the draw slot and stays in tumo_p, so the caller must set
    // tumo_p to 0 before the row is drawn.
    if (s == drawn && model.Tehai_TumoPai[1] >= 1) g.tumo_p = g.mytumo_blank;
    drawRowSlot(g, s, grey);
  }
}

// Places slot `slot` of a view seat's hand as a 3D tile, in the current orientation.
void drawTileSlot(GameController& g, int seat, int slot) {
  auto& model = *g.JyanTaku;
  const int tile = model.Tehai_Pai_Kind[seat][slot];
  if (tile < 1) return;
  const int code = displayCode(tile, model.Tehai_Pai_Aka[seat][slot]);
  const int copy = takeCopy(g, model.Pai_te_u, code, "hand tile");
  if (copy == 0) return;
  platform::GameObject* object = poolObject(g.tehai, code, copy);
  poseOnSeat(object, platform::Vec3{handX(g, seat, slot), g.offset_y, handDepth(g, seat)},
             platform::Vec3{g.open_rotation, 180.0f, 0.0f}, seat);
  activate(object, true);
  auto& records = slotRecords(g, seat);
  // tehai_kesi() finds the tile again through this record, so code and copy are stored together.
  records[static_cast<std::size_t>(slot)].k = code;
  records[static_cast<std::size_t>(slot)].u = copy;
}

void drawTiles(GameController& g, int seat) {
  auto& model = *g.JyanTaku;
  if (seat == 3) setSeat3Shift(g);
  const int drawn = drawSlot(g.furokazu[static_cast<std::size_t>(seat - 1)]);
  for (int s = 1; s <= 14; ++s) {
    if (s == drawn && model.Tehai_TumoPai[seat] >= 1) g.tumo_p = g.tumo_blank;
    drawTileSlot(g, seat, s);
  }
}

// Hides the human's 2D meld row; the images it remembered per meld are no longer shown.
void hideMeldRow(GameController& g) {
  for (auto& meld : g.furo_row_images) meld.fill(GameController::MeldRowImage{});
  for (int c = 1; c <= 37; ++c) {
    for (int u = 1; u <= 4; ++u) {
      hide2D(poolObject(g.furo_tehai, c, u));
      hide2D(poolObject(g.furo_tehai_right, c, u));
    }
  }
  for (int s = 1; s <= 8; ++s) {
    hide2D(entry(g.furo_paise, s));
    hide2D(entry(g.furo_paise1, s));
  }
}

}  // namespace

void GameController::tehai_rotate(int dore) {
  // Modes outside 1 to 4, such as 6 and 7, take the standing pose even if the hand is open.
  if (dore >= 1 && dore <= 4 && JyanTaku->Tehai_Open[dore] >= 1) {
    open_rotation = -90.0f;
    houra_plus_z1 = -0.5f;
    houra_plus_z2 = -0.5f;
    houra_plus_z3 = -0.75f;
  } else {
    open_rotation = 0.0f;
    plus_x = 0.0f;
    houra_plus_z1 = 0.0f;
    houra_plus_z2 = 0.0f;
    houra_plus_z3 = 0.0f;
  }
}

void GameController::tehai_hyoujikun(int dore) {
  if (JyanTaku == nullptr) return;
  // Modes 12 to 14 draw only the drawn tile of seats 2 to 4, so 13 is oriented as seat 3. The pose
  // and a zero gap are set before any slot is placed.
  tehai_rotate(dore >= 12 && dore <= 14 ? dore - 10 : dore);
  tumo_p = 0.0f;
  auto& model = *JyanTaku;
  switch (dore) {
    case 1:
    case 6:
      if (model.Tehai_Open[1] >= 1) {
        // Mode 1 shows an open hand lying face up; mode 6 (oriented as no seat) stands it up.
        drawTiles(*this, 1);
      } else {
        drawRow(*this, dore == 6);
      }
      break;
    case 7:
      drawTiles(*this, 1);
      break;
    case 2:
    case 3:
    case 4:
      drawTiles(*this, dore);
      break;
    // Adds only the drawn tile to the row already on screen, so nothing is released first and the
    // gap is set directly.
    case 11: {
      const int slot = drawSlot(furokazu[0]);
      tumo_p = mytumo_blank;
      drawRowSlot(*this, slot, false);
      break;
    }
    case 12:
    case 13:
    case 14: {
      const int seat = dore - 10;
      if (seat == 3) setSeat3Shift(*this);
      const int slot = drawSlot(furokazu[static_cast<std::size_t>(seat - 1)]);
      tumo_p = tumo_blank;
      drawTileSlot(*this, seat, slot);
      break;
    }
    default:
      break;
  }
}

void GameController::tehai_kesi(int dore) {
  if (dore < 1 || dore > 4 || JyanTaku == nullptr) return;
  auto& model = *JyanTaku;
  auto& records = slotRecords(*this, dore);
  for (int s = 1; s <= 14; ++s) {
    // The model must still hold the hand when this runs: a slot whose tile is already gone is
    // skipped, and its record is kept.
    if (model.Tehai_Pai_Kind[dore][s] < 1) continue;
    POIN& p = records[static_cast<std::size_t>(s)];
    // Both numbers are checked before they index the use table; the copy is then given back and
    // its tile hidden.
    if (p.k >= 1 && p.k <= 37 && p.u >= 1 && p.u <= 4) {
      model.Pai_te_u[p.k][p.u] = 0;
      activate(poolObject(tehai, p.k, p.u), false);
    }
    p.k = 0;
    p.u = 0;
  }
}

void GameController::tehai_haipai_hyoujikun(int dore) {
  if (dore < 1 || dore > 4 || JyanTaku == nullptr) return;
  auto& model = *JyanTaku;
  tehai_rotate(dore);
  tumo_p = 0.0f;
  // A block is four slots, so hj 5 draws 5 to 8. At 13 the block is that one slot.
  const int last = hj == 13 ? hj : hj + 3;
  if (dore == 1) {
    if (model.Tehai_Open[1] >= 1) return;
    const int drawn = drawSlot(furokazu[0]);
    for (int s = hj; s <= last && s <= 14; ++s) {
      if (s == drawn && model.Tehai_TumoPai[1] >= 1) tumo_p = mytumo_blank;
      drawRowSlot(*this, s, false);
    }
    return;
  }
  if (dore == 3) setSeat3Shift(*this);
  const int drawn = drawSlot(furokazu[static_cast<std::size_t>(dore - 1)]);
  for (int s = hj; s <= last && s <= 14; ++s) {
    if (s < 1) continue;
    if (s == drawn && model.Tehai_TumoPai[dore] >= 1) tumo_p = tumo_blank;
    drawTileSlot(*this, dore, s);
  }
}

void GameController::big_tehai_kesi() {
  releaseRow(*this);
  hideMeldRow(*this);
  // Switches the table tiles noted in the furo_front arrays back on now that the 2D meld row is
  // hidden.
  for (int r = 0; r <= 40; ++r) {
    const int k = furo_front_k[static_cast<std::size_t>(r)];
    const int u = furo_front_u[static_cast<std::size_t>(r)];
    if (k >= 1 && u >= 1) activate(poolObject(pai, k, u), true);
  }
}

void GameController::falsen_tehai() {
  releaseRow(*this);
  hideMeldRow(*this);
  // Goes through all 37 codes with 4 copies each instead of the slot records, so tiles that no
  // record names are hidden too.
  for (int c = 1; c <= 37; ++c) {
    for (int u = 1; u <= 4; ++u) {
      activate(poolObject(tehai, c, u), false);
      activate(poolObject(pai, c, u), false);
    }
  }
}

void GameController::kyoku_kesi() {
  falsen_tehai();
  for (int s = 1; s <= 4; ++s) activate(entry(reachbou_object, s), false);
}

}  // namespace mahjong
