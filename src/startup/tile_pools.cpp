// The tile pools: 888 pre-made 3D tiles in six pools of 148 (display code 1..37, copy 1..4),
// their faces from the face holders, the saved tile design, and the start-up's closing steps.

#include "startup/binder.h"
#include "startup/world.h"
#include "state/game_controller.h"

namespace mahjong {

namespace {

using Pool = std::array<std::vector<platform::GameObject*>, 38>;

// k is the display code and c the copy. Neither is range-checked, and row k must already have its
// entries. Entry (0, 0) holds the template, which is why codes and copies count from 1.
platform::GameObject*& tile(Pool& pool, int k, int c) {
  return pool[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
}

// Looks the template up once, keeps it at (0, 0) and clones it 37 times 4, giving 148 tiles. The
// rows must be sized beforehand, since each clone is stored by index.
void fill(startup::Binder& b, Pool& pool, const char* templateName) {
  tile(pool, 0, 0) = b.find(templateName, startup::kRenderer, 2);
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) tile(pool, k, c) = b.clone(tile(pool, 0, 0));
  }
}

// Slot 1 of each tile takes the face of its display code from the holder (face k - 1).
void faces(Pool& pool, const platform::GameObject* holder) {
  // Starts from the template's materials and replaces slot 1 alone, so the other slots keep the
  // template's look. Code 5 takes faceList[4]. The pool must be filled first.
  MaterialList list = startup::materialsOf(tile(pool, 0, 0));
  const MaterialList faceList = startup::materialsOf(holder);
  if (list.size() < 2 || faceList.size() < 37) return;  // reported by the lookups
  for (int k = 1; k <= 37; ++k) {
    list[1] = faceList[static_cast<std::size_t>(k - 1)];
    for (int c = 1; c <= 4; ++c) startup::setMaterials(tile(pool, k, c), list);
  }
}

// Five entries per row, so copies 1..4 index directly; assign also drops whatever a row held
// before.
void allocate(Pool& pool) {
  for (auto& row : pool) row.assign(5, nullptr);
}

void hide(platform::GameObject* o) {
  if (o != nullptr) o->setActive(false);
}

void show(platform::GameObject* o) {
  if (o != nullptr) o->setActive(true);
}

}  // namespace

void GameController::BuildTilePools() {
  auto& b = *binder;
  using startup::kRenderer;
  // The three pai pools get no allocate call here, so their rows must be sized before this method
  // runs.
  fill(b, pai, "pai");
  fill(b, pai_blue, "pai_blue");
  pai_dammy = b.find("pai_dammy", kRenderer, 37);
  faces(pai_blue, pai_dammy);
  fill(b, pai_yellow, "pai_yellow");
  pai_dammy = b.find("pai_dammy", kRenderer, 37);
  faces(pai_yellow, pai_dammy);
  allocate(tehai);
  fill(b, tehai, "tehai");
  tehai_dammy = b.find("tehai_dammy", kRenderer, 37);
  allocate(tehai_blue);
  fill(b, tehai_blue, "tehai_blue");
  tehai_dammy_blue = b.find("tehai_dammy", kRenderer, 37);
  faces(tehai_blue, tehai_dammy_blue);
  allocate(tehai_yellow);
  fill(b, tehai_yellow, "tehai_yellow");
  tehai_dammy_yellow = b.find("tehai_dammy", kRenderer, 37);
  faces(tehai_yellow, tehai_dammy_yellow);

  // The saved design: 0 yellow backs, any other value blue.
  Pool& tableSource = rule[RULE_TILE_DESIGN] != 0 ? pai_blue : pai_yellow;
  Pool& handSource = rule[RULE_TILE_DESIGN] != 0 ? tehai_blue : tehai_yellow;
  // pai and tehai had no faces call: each tile takes its whole material list from the same code
  // and copy in the chosen colour pool, so those pools must be complete by now.
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) {
      startup::setMaterials(tile(pai, k, c), startup::materialsOf(tile(tableSource, k, c)));
      startup::setMaterials(tile(tehai, k, c), startup::materialsOf(tile(handSource, k, c)));
    }
  }
}

void GameController::CloseStartup() {
  for (int k = 1; k <= 4; ++k) hide(tnsp[k]);
  hide(tnsp[0]);
  hide(tnsp_dammy);
  hide(center_tonkyoku_dammy);
  hide(nokori[0]);
  hide(nokori_dammy);
  // Indexing an empty row would be undefined, so the row is tested before its first entry is read.
  hide(tensu[0].empty() ? nullptr : tensu[0][0]);
  hide(tensu_dammy);
  for (int k = 1; k <= 4; ++k) hide(reachbou_object[k]);
  hide(tile(pai, 0, 0));
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) hide(tile(pai, k, c));
  }
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) hide(tile(tehai, k, c));
  }
  hide(table_object);
  hide(center_object);
  hide(center_plate_object);
  hide(center_light_object);
  hide(nokori[1]);
  hide(nokori[2]);
  hide(center_tonkyoku);
  hide(zan);
  for (std::size_t s = 1; s <= 4; ++s) {
    // The size test lets a row hold fewer than eight objects, or none.
    for (std::size_t d = 0; d <= 7 && d < tensu[s].size(); ++d) hide(tensu[s][d]);
  }
  hide(tile(tehai, 0, 0));

  menber[1] = menber[2] = menber[3] = 0;
  static constexpr int kVoices[37] = {0, 1, 1, 2, 3, 1, 2, 2, 3, 1, 4, 1, 1, 1, 4, 1, 1, 3, 2,
                                      1, 3, 1, 1, 4, 2, 3, 1, 4, 1, 4, 1, 2, 4, 2, 4, 1, 2};
  // Entry 0 of kVoices is filler, so c indexes both arrays directly.
  for (int c = 1; c <= 36; ++c) tekisex[c] = kVoices[c];

  show(table_object);
  // show accepts null but this write does not, hence its own test.
  if (table_object != nullptr) table_object->isStatic = true;
  show(center_object);
  show(center_plate_object);
}

}  // namespace mahjong
