// Called melds: each seat's melds as 3D tiles on the table, and the human's melds as a 2D row
// beside the hand.

#include <vector>

#include "presentation/presentation_internal.h"

namespace mahjong {

using namespace presentation_detail;

namespace {

// Poses of a table-meld tile, with the pose codes of the meld tile records.
enum class Pose { Upright = 1, Sideways = 2, Beside = 3, FaceDown = 5 };

// One tile of a layout. The offset runs along the row from the meld's start, before the seat's
// turn. The tile number and the red source are kept apart because a concealed kan draws tile 1's
// code with the flags of other tiles.
struct Placement {
  int tile;  // meld tile 1..4
  Pose pose;
  float offset;
  int redFrom;  // the meld tile whose red flag it takes; 0 for none (a plain face-down tile)
};

// Returned by reference so that recordMeldTile can advance it. It is the index the seat's next
// record goes to, and seats other than 2 to 4 share the front seat's counter.
int& meldRecordCounter(GameController& g, int seat) {
  switch (seat) {
    case 2:
      return g.furo2[2];
    case 3:
      return g.furo3[3];
    case 4:
      return g.furo4[4];
    default:
      return g.furo1[1];
  }
}

void recordMeldTile(GameController& g, int seat, int pose, int k, int u) {
  int& counter = meldRecordCounter(g, seat);
  // Indexes 0 to 40 are accepted. Past that only the record is dropped; the tile itself has
  // already been posed by the caller.
  if (counter < 0 || counter > 40) {
    g.engine.log.write("presentation: meld tile records of view seat " + std::to_string(seat) +
                       " are full; record skipped");
    return;
  }
  Ints<41>* p = &g.furo_front_p;
  Ints<41>* kk = &g.furo_front_k;
  Ints<41>* uu = &g.furo_front_u;
  // The comma operators keep the three assignments under one condition, so the pose, code and copy
  // arrays always switch seat together.
  if (seat == 2) p = &g.furo_right_p, kk = &g.furo_right_k, uu = &g.furo_right_u;
  if (seat == 3) p = &g.furo_rear_p, kk = &g.furo_rear_k, uu = &g.furo_rear_u;
  if (seat == 4) p = &g.furo_left_p, kk = &g.furo_left_k, uu = &g.furo_left_u;
  const auto at = static_cast<std::size_t>(counter);
  (*p)[at] = pose;
  (*kk)[at] = k;
  (*uu)[at] = u;
  ++counter;
}

int meldTile(const JyanTakuScript& m, int seat, int e, int tile) {
  switch (tile) {
    case 1:
      return m.Tehai_Furo_Pai1[seat][e];
    case 2:
      return m.Tehai_Furo_Pai2[seat][e];
    case 3:
      return m.Tehai_Furo_Pai3[seat][e];
    default:
      return m.Tehai_Furo_Pai4[seat][e];
  }
}

int meldRed(const JyanTakuScript& m, int seat, int e, int tile) {
  switch (tile) {
    case 1:
      return m.Tehai_Furo_Aka1[seat][e];
    case 2:
      return m.Tehai_Furo_Aka2[seat][e];
    case 3:
      return m.Tehai_Furo_Aka3[seat][e];
    case 4:
      return m.Tehai_Furo_Aka4[seat][e];
    default:
      return 0;
  }
}

}  // namespace

// Builds the layout as seen in front of the human, then lets poseOnSeat turn each tile to its
// seat. Each call takes new copies and appends new records without giving any back, so drawing the
// same meld twice uses up copies.
void GameController::Hyouji_naki(int dore, int e) {
  i = dore;
  PAI_POSI_FURO_DURING = 2.4804745f;
  if (dore < 1 || dore > 4 || e < 1 || e > 4 || JyanTaku == nullptr) return;
  const std::array<float, 5> startX{0.0f, PAI_POSI_FURO_X1, PAI_POSI_FURO_X2, PAI_POSI_FURO_X3,
                                    PAI_POSI_FURO_X4};
  const std::array<float, 5> rowZ{0.0f, PAI_POSI_FURO_Z1, PAI_POSI_FURO_Z2, PAI_POSI_FURO_Z3,
                                  PAI_POSI_FURO_Z4};
  PAI_POSI_FURO_X = startX[static_cast<std::size_t>(dore)];
  PAI_POSI_FURO_Z = rowZ[static_cast<std::size_t>(dore)];

  const JyanTakuScript& model = *JyanTaku;
  const int kind = model.Tehai_Furo_Kind[dore][e];
  const int source = model.Tehai_Furo_FromKind[dore][e];
  const float W = PAI_SIZE_FRONT_X, H = PAI_SIZE_FRONT_Y, T = PAI_TATEYOKOSA, G = PAI_SUKIMA;
  // Steps between neighbours: A joins two upright tiles, and E leads from a sideways tile to an
  // upright one. A sideways tile sits T further along than an upright one would, so B is A + T,
  // and C is B with a slightly wider gap.
  const float A = W + G, B = W + T + G, C = W + T + G + 0.006f, E = H + G;

  std::vector<Placement> layout;
  bool startsSideways = false;
  switch (kind) {
    // A chi does not consult the source: tile 1 is the sideways one in every case.
    case CALL_CHI:
      startsSideways = true;
      layout = {{1, Pose::Sideways, 0, 1}, {2, Pose::Upright, E, 2}, {3, Pose::Upright, E + A, 3}};
      break;
    case CALL_PON:
    case CALL_OPEN_KAN:
      // The source picks the sideways tile: 1 the third, 2 the second, 3 the first. With any other
      // source the layout stays empty and nothing is drawn.
      if (source == 1) {
        layout = {
            {1, Pose::Upright, 0, 1}, {2, Pose::Upright, A, 2}, {3, Pose::Sideways, A + B, 3}};
        if (kind == CALL_OPEN_KAN) layout.push_back({4, Pose::Beside, A + B, 4});
      } else if (source == 2) {
        layout = {{1, Pose::Upright, 0, 1}, {2, Pose::Sideways, C, 2}};
        // The fourth tile shares the sideways tile's offset and is pushed right after it, so its
        // record follows that tile's when both find a copy.
        if (kind == CALL_OPEN_KAN) layout.push_back({4, Pose::Beside, C, 4});
        layout.push_back({3, Pose::Upright, C + E, 3});
      } else if (source == 3) {
        startsSideways = true;
        layout = {{1, Pose::Sideways, 0, 1}};
        if (kind == CALL_OPEN_KAN) layout.push_back({4, Pose::Beside, 0, 4});
        layout.push_back({2, Pose::Upright, B, 2});
        layout.push_back({3, Pose::Upright, B + A, 3});
      }
      break;
    case CALL_ADDED_KAN:
      // Only the fourth tile is drawn, since the pon's three are expected on the table already.
      // Its offset must equal that of the pon's sideways tile for the same source, including the T
      // shift for source 3.
      if (source == 1) layout = {{4, Pose::Beside, A + B, 4}};
      if (source == 2) layout = {{4, Pose::Beside, C, 4}};
      if (source == 3) {
        startsSideways = true;
        layout = {{4, Pose::Beside, 0, 4}};
      }
      break;
    case CALL_CONCEALED_KAN:
      // All four tiles use tile 1's code. The two middle ones take the red flags of tiles 3 and 2:
      // with code 5 and a flag on tile 2, the Beside tile becomes code 10.
      layout = {{1, Pose::FaceDown, 0, 0},
                {1, Pose::Sideways, C, 3},
                {1, Pose::Beside, C, 2},
                {1, Pose::FaceDown, C + E, 0}};
      break;
    default:
      break;
  }
  // A leading sideways tile needs the same extra T as one further along, and it has to be added
  // before x0 is worked out.
  if (startsSideways) PAI_POSI_FURO_X += T;

  // Later melds go towards lower x: meld 3 starts two pitches, 4.960949, below meld 1.
  const float x0 = offset_x + PAI_POSI_FURO_X - PAI_POSI_FURO_DURING * static_cast<float>(e - 1);
  const float z0 = offset_z - PAI_POSI_FURO_Z;
  const float y0 = offset_y;
  for (const Placement& place : layout) {
    const int red = place.redFrom == 0 ? 0 : meldRed(model, dore, e, place.redFrom);
    const int tile = meldTile(model, dore, e, place.tile);
    // Only a five has a red image: a red flag on any other tile would name another tile's
    // image, or none at all.
    k = displayCode(tile, red);
    const int copy = takeCopy(*this, JyanTaku->Pai_front_u, k, "meld tile");
    // A tile without a free copy is neither posed nor recorded. The offsets are fixed, so its
    // place stays empty and the others do not close up.
    if (copy == 0) continue;
    u = copy;
    const float x = x0 + place.offset;
    platform::Vec3 position{x, y0, z0};
    platform::Vec3 euler{0.0f, 180.0f, 0.0f};
    switch (place.pose) {
      case Pose::Sideways:
        position.z = z0 - T;
        euler.y = 270.0f;
        break;
      case Pose::Beside:
        // One tile width and gap further along z than the sideways tile, so the two lie side by
        // side at the same x.
        position.z = z0 - T + W + G;
        euler.y = 270.0f;
        break;
      case Pose::FaceDown:
        // The half turn about z puts the face down, and the lift by one tile height goes with it.
        position.y = y0 + PAI_SIZE_FRONT_HEIGHT;
        euler.z = 180.0f;
        break;
      default:
        break;
    }
    platform::GameObject* object = poolObject(pai, k, u);
    poseOnSeat(object, position, euler, dore);
    // The human's tiles are posed and recorded like the others but left inactive; Hyouji_furo
    // shows that seat's melds as images.
    activate(object, i != 1);
    // Beside is recorded as 2, the same code as Sideways, so the records do not tell the two
    // apart.
    const int poseCode = place.pose == Pose::Beside ? 2 : static_cast<int>(place.pose);
    recordMeldTile(*this, dore, poseCode, k, u);
  }
}

// Redraws the human's meld e in three steps: choose the layout, release the images the meld held,
// then claim and place new ones. Releasing first lets a redraw reuse its own copies.
void GameController::Hyouji_furo(int e, int paisen) {
  dore = 1;
  PAI_POSI_TEHAI_FURO_Y = -310.0f;
  if (e < 1 || e > 4 || JyanTaku == nullptr) return;
  JyanTakuScript& model = *JyanTaku;
  const int kind = model.Tehai_Furo_Kind[1][e];
  const int source = model.Tehai_Furo_FromKind[1][e];
  const int design = paisen == 1 ? k_rule[RULE_TILE_DESIGN] : rule[RULE_TILE_DESIGN];
  const float s = furo_tehai_scale;
  // Each further meld starts 340 scaled units to the left: at scale 1 meld 1 starts at 440 and
  // meld 2 at 100.
  const float origin = 440.0f - 340.0f * s * static_cast<float>(e - 1);
  // The images stand on their bottom edges, upright and sideways tiles on one line with the
  // hand row; a kan's fourth tile lies on the sideways tile under it.
  const float uprightY = PAI_POSI_TEHAI_FURO_Y - 25.0f;
  const float sidewaysY = uprightY;
  const float onTopY = sidewaysY + 92.0f * s;
  // Offsets are image centres, so a sideways image needs the extra shift after an upright one. At
  // scale 1 a pon from source 2 stands at 0, 109 and 218.
  const float up = 92.0f * s, side = 109.0f * s, shift = 17.0f * s;

  enum class Kind2D { Upright, Sideways, OnTop, Back };
  struct Image2D {
    int tile;
    Kind2D kind;
    float offset;
    int redFrom;
  };
  std::vector<Image2D> layout;
  switch (kind) {
    case CALL_CHI:
      layout = {{1, Kind2D::Sideways, shift, 1},
                {2, Kind2D::Upright, shift + side, 2},
                {3, Kind2D::Upright, shift + side + up, 3}};
      break;
    case CALL_PON:
    case CALL_OPEN_KAN:
    // Unlike on the table, an added kan lays out all four tiles here, because the pon's images are
    // released below.
    case CALL_ADDED_KAN: {
      const bool kan = kind != CALL_PON;
      if (source == 1) {
        layout = {{1, Kind2D::Upright, 0, 1},
                  {2, Kind2D::Upright, up, 2},
                  {3, Kind2D::Sideways, up + up + shift, 3}};
        if (kan) layout.push_back({4, Kind2D::OnTop, up + up + shift, 4});
      } else if (source == 2) {
        layout = {{1, Kind2D::Upright, 0, 1}, {2, Kind2D::Sideways, up + shift, 2}};
        if (kan) layout.push_back({4, Kind2D::OnTop, up + shift, 4});
        layout.push_back({3, Kind2D::Upright, up + shift + side, 3});
      } else if (source == 3) {
        layout = {{1, Kind2D::Sideways, shift, 1}};
        if (kan) layout.push_back({4, Kind2D::OnTop, shift, 4});
        layout.push_back({2, Kind2D::Upright, shift + side, 2});
        layout.push_back({3, Kind2D::Upright, shift + side + up, 3});
      }
      break;
    }
    case CALL_CONCEALED_KAN:
      // The backs carry tile 0, which is never looked up: their branch ends before meldTile is
      // called.
      layout = {{0, Kind2D::Back, 0, 0},
                {1, Kind2D::Sideways, up + shift, 3},
                {1, Kind2D::OnTop, up + shift, 2},
                {0, Kind2D::Back, up + shift + side, 0}};
      break;
    default:
      break;
  }
  // Leaving here, before the release, keeps whatever images the meld already held.
  if (layout.empty()) return;

  // A meld drawn again (an added kan over its pon, or a redraw at another seat's call) first
  // gives back the images it held, so redraws never use up the copies.
  auto heldElsewhere = [this, e](const MeldRowImage& image) {
    for (int m = 1; m <= 4; ++m) {
      if (m == e) continue;
      for (const MeldRowImage& other : furo_row_images[static_cast<std::size_t>(m)]) {
        if (other.set == image.set && other.k == image.k && other.u == image.u) return true;
      }
    }
    return false;
  };
  for (MeldRowImage& held : furo_row_images[static_cast<std::size_t>(e)]) {
    // An image that another meld also records is only forgotten here, not hidden, so that meld
    // keeps it.
    if (held.set < 0 || heldElsewhere(held)) {
      held = MeldRowImage{};
      continue;
    }
    if (held.set == 2) {
      if (held.u >= 1 && held.u <= 8 && model.furo_paise_u[held.u] == 1) {
        model.furo_paise_u[held.u] = 0;
        // The record does not say which back design was shown, so both are hidden.
        hide2D(entry(furo_paise, held.u));
        hide2D(entry(furo_paise1, held.u));
      }
    } else if (held.k >= 1 && held.k <= 37 && held.u >= 1 && held.u <= 4) {
      int& flag = held.set == 0 ? model.furo_tehai_u[held.k][held.u]
                                : model.furo_tehai_right_u[held.k][held.u];
      if (flag == 1) {
        flag = 0;
        hide2D(held.set == 0 ? poolObject(furo_tehai, held.k, held.u)
                             : poolObject(furo_tehai_right, held.k, held.u));
      }
    }
    held = MeldRowImage{};
  }

  std::size_t slot = 0;
  auto remember = [&](int set, int code, int copy) {
    if (slot < 4)
      furo_row_images[static_cast<std::size_t>(e)][slot++] = MeldRowImage{set, code, copy};
  };
  for (const Image2D& image : layout) {
    const float x = origin + image.offset;
    if (image.kind == Kind2D::Back) {
      int copy = 0;
      // Eight backs cover four concealed kans at two each.
      for (j = 1; j <= 8; ++j) {
        if (model.furo_paise_u[j] == 0) {
          copy = j;
          break;
        }
      }
      if (copy == 0) {
        engine.log.write("presentation: no free face-down meld image; image skipped");
        continue;
      }
      u = copy;
      model.furo_paise_u[u] = 1;
      show2D(design == 0 ? entry(furo_paise, u) : entry(furo_paise1, u), x, uprightY);
      remember(2, 0, u);
      continue;
    }
    const int tile = meldTile(model, 1, e, image.tile);
    k = displayCode(tile, meldRed(model, 1, e, image.redFrom));
    // The tile on top uses the sideways pool too, so a kan takes two sideways copies.
    const bool right = image.kind != Kind2D::Upright;
    const int copy = right ? takeCopy(*this, model.furo_tehai_right_u, k, "sideways meld image")
                           : takeCopy(*this, model.furo_tehai_u, k, "meld image");
    if (copy == 0) continue;
    u = copy;
    const float y = image.kind == Kind2D::Upright
                        ? uprightY
                        : (image.kind == Kind2D::OnTop ? onTopY : sidewaysY);
    show2D(right ? poolObject(furo_tehai_right, k, u) : poolObject(furo_tehai, k, u), x, y);
    // The tint call finds its image through the members k and u, so both must be set before it.
    furo_tehai_dora(right ? 1 : 0);
    remember(right ? 1 : 0, k, u);
  }
}

}  // namespace mahjong
