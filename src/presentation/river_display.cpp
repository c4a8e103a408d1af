// The rivers: each discard as a 3D tile in rows of six, the riichi tile sideways; and the dora
// tint of the human's 2D meld images.

#include "presentation/presentation_internal.h"

namespace mahjong {

using namespace presentation_detail;

void GameController::sutepai_hyouji(int dore, int position, int k, int Pkot) {
  if (dore < 1 || dore > 4 || position < 1 || position > 30 || JyanTaku == nullptr) return;
  auto& model = *JyanTaku;
  const int n = position - 1;
  const int row = n <= 5 ? 1 : (n <= 11 ? 2 : 3);
  posi_y = row;
  const int column = n - 6 * (row - 1);
  const bool riichiTile = model.Tehai_SutePai_Reach[dore][position] >= 1;
  const float shift = !riichiTile && reach_posi_y[dore] == row ? PAI_TATEYOKOSA + 0.117f : 0.0f;
  const int code = Pkot >= 1 ? k + 5 : k;

  sutepai_x = shift + offset_x - PAI_POSI_SUTE_X +
              (PAI_SIZE_FRONT_SUTE_X + pai_x_during) * static_cast<float>(column);
  sutepai_y = offset_y;
  const float rowDistance = dore == 1 || dore == 3 ? PAI_POSI_SUTE_Y1 : PAI_POSI_SUTE_Y2;
  sutepai_z = offset_z - rowDistance - DURING_Y * static_cast<float>(row - 1);

  const int copy = takeCopy(*this, model.Pai_front_u, code, "river tile");
  if (copy == 0) {
    // Nothing was placed: the last-discard record names no tile, so no call can touch one.
    nkgon_vector = dore;
    nkgon_k = 0;
    nkgon_u = 0;
    nkgon_p = position;
    return;
  }
  platform::Vec3 euler{0.0f, 180.0f, 0.0f};
  if (riichiTile) {
    sutepai_x += PAI_TATEYOKOSA + 0.0095f;
    sutepai_z -= PAI_TATEYOKOSA;
    euler = platform::Vec3{0.0f, 90.0f, 0.0f};
    reach_posi_y[dore] = row;
    nkgon_r = 1;
  } else {
    nkgon_r = 0;
  }
  platform::GameObject* tile = poolObject(pai, code, copy);
  poseOnSeat(tile, platform::Vec3{sutepai_x, sutepai_y, sutepai_z}, euler, dore);
  activate(tile, true);
  nkgon_vector = dore;
  nkgon_k = code;
  nkgon_u = copy;
  nkgon_p = position;
}

void GameController::furo_tehai_dora(int right) {
  platform::GameObject* image =
      right != 0 ? poolObject(furo_tehai_right, k, u) : poolObject(furo_tehai, k, u);
  for (dr = 0; dr <= 4; ++dr) {
    if (DORA[static_cast<std::size_t>(dr)] != 0 && DORA[static_cast<std::size_t>(dr)] == k) {
      tint2D(image, doraTint(*this));
    }
  }
  if (mod(k, 10) == 0) tint2D(image, doraTint(*this));
}

}  // namespace mahjong
