// The table's 3D objects and the tile pools the start-up builds.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "state/messages.h"
#include "state/table_model.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

using platform::GameObject;

BootedGame bootWith(std::map<std::string, int> saved) {
  BootSettings s;
  s.saved = std::move(saved);
  return BootedGame(s);
}

std::string texture(const GameObject* o, std::size_t slot) {
  return o->renderer()->materials.at(slot)->texture;
}

TEST(TilePools, HoldEightHundredAndEightyEightTilesWithTheirFaces) {
  BootedGame b;
  const GameController& g = b.game;
  std::set<const GameObject*> all;
  const std::pair<const char*, const std::array<std::vector<GameObject*>, 38>*> pools[] = {
      {"pai", &g.pai},     {"pai_blue", &g.pai_blue},     {"pai_yellow", &g.pai_yellow},
      {"tehai", &g.tehai}, {"tehai_blue", &g.tehai_blue}, {"tehai_yellow", &g.tehai_yellow}};
  for (const auto& [name, pool] : pools) {
    SCOPED_TRACE(name);
    EXPECT_EQ((*pool)[0][0], &b.object(name));
    // River and meld tiles lie face up; hand tiles stand.
    const bool lying = std::string(name).starts_with("pai");
    EXPECT_EQ((*pool)[0][0]->renderer()->mesh, lying ? "tile_lying" : "tile");
    EXPECT_EQ((*pool)[7][3]->renderer()->mesh, (*pool)[0][0]->renderer()->mesh);
    for (int k = 0; k <= 37; ++k) {
      for (int c = 0; c <= 4; ++c) {
        const GameObject* tile = (*pool)[k][c];
        if (k == 0 || c == 0) {
          EXPECT_TRUE((k == 0 && c == 0) || tile == nullptr) << k << "," << c;
          continue;
        }
        ASSERT_NE(tile, nullptr);
        all.insert(tile);
        // Slot 1 is the face of its display code (face k - 1 of the holder).
        EXPECT_EQ(texture(tile, 1), "tile_" + std::to_string(k));
      }
    }
  }
  EXPECT_EQ(all.size(), 888u);
  // The red five of circles wears face 19, the plain five face 14.
  EXPECT_EQ(g.pai_dammy->renderer()->materials[19]->texture, texture(g.pai[20][1], 1));
  EXPECT_EQ(g.pai_dammy->renderer()->materials[14]->texture, texture(g.tehai[15][4], 1));
  // Each tile has materials of its own.
  EXPECT_NE(g.pai[3][1]->renderer()->materials[1], g.pai[3][2]->renderer()->materials[1]);
  EXPECT_NE(g.pai[3][1]->renderer()->materials[1], g.pai_yellow[3][1]->renderer()->materials[1]);
}

TEST(TilePools, TheSavedDesignGivesTheShownPoolsTheirBacks) {
  struct Case {
    int design;
    const char* back;
  };
  for (const Case c : {Case{0, "tile_back_yellow"}, Case{1, "tile_back_blue"}}) {
    BootedGame b = bootWith({{"rule26", c.design}});
    const GameController& g = b.game;
    for (int k : {1, 10, 20, 37}) {
      for (int copy = 1; copy <= 4; ++copy) {
        EXPECT_EQ(texture(g.pai[k][copy], 2), c.back) << c.design;
        EXPECT_EQ(texture(g.tehai[k][copy], 2), c.back) << c.design;
        EXPECT_EQ(texture(g.tehai[k][copy], 1), "tile_" + std::to_string(k));
      }
    }
    EXPECT_EQ(texture(g.pai_blue[5][1], 2), "tile_back_blue");
    EXPECT_EQ(texture(g.pai_yellow[5][1], 2), "tile_back_yellow");
  }
}

TEST(TableObjects, ClosingStepsHideThePoolsAndShowTheTable) {
  BootSettings s;
  s.finalBranch = false;
  BootedGame b(s);
  const GameController& g = b.game;
  for (int k = 1; k <= 37; ++k) {
    for (int c = 1; c <= 4; ++c) {
      EXPECT_FALSE(g.pai[k][c]->activeSelf());
      EXPECT_FALSE(g.tehai[k][c]->activeSelf());
      EXPECT_TRUE(g.pai_blue[k][c]->activeSelf());  // the sources stay as they are
    }
  }
  EXPECT_FALSE(g.pai[0][0]->activeSelf());
  EXPECT_FALSE(g.tehai[0][0]->activeSelf());
  for (const GameObject* o :
       {g.tnsp[0], g.tnsp[1], g.tnsp[4], g.tnsp_dammy, g.center_tonkyoku, g.center_tonkyoku_dammy,
        g.nokori[0], g.nokori[2], g.nokori_dammy, g.zan, g.tensu[0][0], g.tensu[3][7],
        g.tensu_dammy, g.reachbou_object[1], g.reachbou_object[4], g.center_light_object}) {
    EXPECT_FALSE(o->activeSelf()) << o->name();
  }
  for (const GameObject* o : {g.table_object, g.center_object, g.center_plate_object}) {
    EXPECT_TRUE(o->activeSelf()) << o->name();
  }
  EXPECT_TRUE(g.table_object->isStatic);
  // Templates and face holders lie below the table, out of the camera's view.
  for (const char* name : {"pai_blue", "tehai_yellow", "pai_dammy", "tehai_dammy"}) {
    EXPECT_LT(b.object(name).localPosition.y, 0.0f) << name;
  }
  EXPECT_EQ(g.menber[1] + g.menber[2] + g.menber[3], 0);
  EXPECT_EQ(g.tekisex[1], 1);
  EXPECT_EQ(g.tekisex[10], 4);
  EXPECT_EQ(g.tekisex[36], 2);
  EXPECT_EQ(g.tekisex[29], 4);
}

void expectAt(const GameObject* o, float x, float y, float z) {
  EXPECT_NEAR(o->localPosition.x, x, 1e-4) << o->name();
  EXPECT_NEAR(o->localPosition.y, y, 1e-4) << o->name();
  EXPECT_NEAR(o->localPosition.z, z, 1e-4) << o->name();
}

TEST(TableObjects, CentrePanelAndSticksStandAtTheirSeats) {
  BootedGame b;
  const GameController& g = b.game;
  const float panel = 0.1588f + 0.86f;
  // Seat-wind plates: seat 1 unturned, the others turned about the world's vertical axis.
  expectAt(g.tnsp[1], 0.0f, panel, -0.75f);
  expectAt(g.tnsp[2], 0.75f, panel, 0.0f);
  expectAt(g.tnsp[3], 0.0f, panel, 0.75f);
  expectAt(g.tnsp[4], -0.75f, panel, 0.0f);
  EXPECT_NEAR(g.tnsp[1]->localEulerAngles.y, 0.0f, 1e-4);
  EXPECT_NEAR(g.tnsp[2]->localEulerAngles.y, 270.0f, 1e-4);
  EXPECT_NEAR(g.tnsp[4]->localEulerAngles.y, 90.0f, 1e-4);
  EXPECT_FLOAT_EQ(g.tnsp[3]->localScale.x, 0.95f);
  EXPECT_EQ(g.tnsp_mats[0]->texture, g.tnsp_dammy_mats[0]->texture);
  EXPECT_EQ(g.tnsp_dammy_mats.size(), 4u);
  expectAt(g.center_tonkyoku, 0.0f, panel, 0.324f);
  EXPECT_FLOAT_EQ(g.center_tonkyoku->localScale.x, 0.976f);
  expectAt(g.nokori[1], 0.005f, panel, -0.24f);
  expectAt(g.nokori[2], 0.365f, panel, -0.24f);
  EXPECT_FLOAT_EQ(g.nokori[1]->localEulerAngles.y, 180.0f);
  EXPECT_FLOAT_EQ(g.nokori[2]->localScale.x, 1.22f);
  expectAt(g.zan, -0.346f, panel, -0.283f);
  expectAt(g.center_plate_object, 0.0f, 0.86f + 0.1575f, 0.0f);
  expectAt(g.center_light_object, 0.0f, 0.86f + 0.1575f + 0.0005f, 0.0f);
  EXPECT_EQ(g.tensu_dammy_mats.size(), 11u);
  EXPECT_EQ(g.nokori_dammy_mats.size(), 10u);
  EXPECT_EQ(g.center_tonkyoku_dammy_mats.size(), 8u);
  EXPECT_EQ(texture(g.tensu[2][5], 0), g.tensu_dammy_mats[0]->texture);
  // Riichi sticks, in front of each seat.
  expectAt(g.reachbou_object[1], 0.0f, 0.94f, -1.424f);
  expectAt(g.reachbou_object[2], 1.424f, 0.94f, 0.0f);
  expectAt(g.reachbou_object[3], 0.0f, 0.94f, 1.424f);
  expectAt(g.reachbou_object[4], -1.424f, 0.94f, 0.0f);
  EXPECT_EQ(g.reachbou_object[0], nullptr);
  EXPECT_EQ(g.timer_center_light, 1);
  // Records: each field on its own object; gfirst and mgfirst distinct until the first hand.
  EXPECT_EQ(g.gfirst, g.gfirstObject->getComponent<mgfirstscript>());
  EXPECT_NE(g.gfirst, g.mgfirst);
  EXPECT_EQ(g.JyanTaku, g.JyanTakuObject->getComponent<JyanTakuScript>());
  EXPECT_EQ(g.JyanTaku->turn_sutepai, 1);
  // Every 3D object the start-up places carries a mesh.
  for (const GameObject* o :
       {g.table_object, g.center_object, g.center_plate_object, g.center_light_object, g.tnsp[1],
        g.center_tonkyoku, g.nokori[1], g.zan, g.tensu[1][0], g.reachbou_object[2], g.pai[1][1],
        g.tehai[1][1]}) {
    EXPECT_FALSE(o->renderer()->mesh.empty()) << o->name();
  }
}

// The lowest and highest y of a generated mesh's corners.
std::pair<float, float> meshHeights(const std::string& mesh) {
  std::ifstream in(std::filesystem::path(MAHJONG_BINARY_DIR) / "assets" / "meshes" /
                   (mesh + ".obj"));
  float lo = 1e9f, hi = -1e9f;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("v ")) continue;
    std::istringstream ls(line.substr(2));
    float x = 0, y = 0;
    ls >> x >> y;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  return {lo, hi};
}

// World heights of an object's mesh, scaled about its position.
std::pair<float, float> worldHeights(const GameObject* o) {
  const auto [lo, hi] = meshHeights(o->renderer()->mesh);
  return {o->localPosition.y + lo * o->localScale.y, o->localPosition.y + hi * o->localScale.y};
}

TEST(TableObjects, TheCentreBoxTopCarriesThePanelParts) {
  BootedGame b;
  const GameController& g = b.game;
  const float panel = 0.1588f + 0.86f;
  // The box's top is the panel height: the box must not float above the panel parts and hide
  // them.
  EXPECT_NEAR(worldHeights(g.center_object).second, panel, 1e-3);
  EXPECT_NEAR(worldHeights(g.center_object).first, 0.86f, 0.05f);
  // The plate and the turn light lie on the top, a little proud of it.
  for (const GameObject* o : {g.center_plate_object, g.center_light_object}) {
    const auto [lo, hi] = worldHeights(o);
    EXPECT_GT(hi, panel) << o->name();
    EXPECT_LT(hi, panel + 0.05f) << o->name();
    EXPECT_GT(lo, panel - 0.05f) << o->name();
  }
  // Winds, round, tiles left and its label stand on the top, above the plate.
  const float plateTop = worldHeights(g.center_plate_object).second;
  for (const GameObject* o : {g.tnsp[1], g.center_tonkyoku, g.nokori[1], g.zan}) {
    const auto [lo, hi] = worldHeights(o);
    EXPECT_GE(lo, panel - 1e-3) << o->name();
    EXPECT_GT(hi, plateTop) << o->name();
  }
}

TEST(TableObjects, TheCameraButtonIsTurnedToTheSavedView) {
  const std::pair<int, float> dials[] = {{0, 90.0f}, {1, 64.0f}, {2, 41.0f}, {3, 18.0f}, {4, 0.0f}};
  for (const auto& [view, degrees] : dials) {
    BootedGame b = bootWith({{"ukind", view}});
    EXPECT_FLOAT_EQ(b.game.cume0->localEulerAngles.z, degrees) << view;
  }
}

}  // namespace
}  // namespace mahjong::testing
