// The renderer draws what the scene holds: cameras and their bars, 3D boxes with face and back
// materials, tints, and the canvas's images and texts in drawing order.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gl/textures.h"
#include "platform/sdl/sdl_app.h"
#include "screen_fixture.h"

namespace mahjong::testing {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Vec3;

class RendererTest : public ::testing::Test {
 protected:
  void open(int width, int height) {
    engine = offscreenWindow(width, height);
    ASSERT_NE(engine, nullptr) << "no offscreen GLES2 window";
    auto& r = engine->renderer();
    for (auto* textures : {&r.textures(), &r.materialTextures(), &r.materialAtlas()}) {
      textures->add("red", solid(8, 8, 255, 0, 0));
      textures->add("blue", solid(8, 8, 0, 0, 255));
      textures->add("half_green", solid(8, 8, 0, 255, 0, 128));
    }
  }

  // The background camera paints grey; the main camera looks at the origin from -z.
  GameObject& cameras() {
    GameObject& background = engine->scene.create("Background Color Camera");
    auto& bg = background.addCamera();
    bg.depth = -99;
    bg.cullingMask = 0;
    bg.clearFlags = 2;
    bg.background = Color{0.5f, 0.5f, 0.5f, 1.0f};
    GameObject& pivot = engine->scene.create("pivot");
    GameObject& main = engine->scene.create("Main Camera", &pivot);
    main.localPosition = Vec3{0.0f, 0.0f, -10.0f};
    auto& cam = main.addCamera();
    cam.clearFlags = 3;  // depth only: the background shows behind the table
    cam.fieldOfView = 30.0f;
    return pivot;
  }

  GameObject& tile(Vec3 position, Vec3 euler) {
    GameObject& t = engine->scene.create("tile");
    t.localPosition = position;
    t.localEulerAngles = euler;
    auto& r = t.addRenderer();
    for (const char* texture : {"red", "blue"}) {
      auto material = std::make_shared<platform::Material>();
      material->texture = texture;
      r.materials.push_back(material);
    }
    return t;
  }

  GameObject& image(const char* name, Rect rect, const char* sprite, Color color = {},
                    GameObject* parent = nullptr) {
    GameObject& o = engine->scene.create(name, parent);
    auto& i = o.addImage();
    i.rect = rect;
    i.sprite = sprite;
    i.color = color;
    return o;
  }

  platform::gl::Bitmap frame() { return engine->capture(); }

  std::unique_ptr<platform::sdl::SdlPlatform> engine;
};

TEST_F(RendererTest, TileShowsItsFaceToThePlayerAndItsBackWhenTurned) {
  open(640, 360);
  cameras();
  GameObject& t = tile(Vec3{}, Vec3{});
  auto shot = frame();
  // Face (slot 0, red) towards the camera at -z; lit, so a little darker than pure red.
  Pixel centre = pixelAt(shot, 320, 180);
  EXPECT_GT(centre.r, 150);
  EXPECT_LT(centre.g + centre.b, 40);
  // Away from the tile the background camera's grey shows.
  EXPECT_TRUE(near(pixelAt(shot, 20, 20), 128, 128, 128, 3));

  t.localEulerAngles = Vec3{0.0f, 180.0f, 0.0f};
  shot = frame();
  centre = pixelAt(shot, 320, 180);
  EXPECT_GT(centre.b, 150);
  EXPECT_LT(centre.r + centre.g, 40);
}

TEST_F(RendererTest, TilesLandWherePlacedAndTheCameraFollowsItsPivot) {
  open(640, 360);
  GameObject& pivot = cameras();
  tile(Vec3{2.0f, 0.0f, 0.0f}, Vec3{});  // right of centre from the player's side
  auto shot = frame();
  EXPECT_GT(pixelAt(shot, 320 + 120, 180).r, 150);
  EXPECT_TRUE(near(pixelAt(shot, 320 - 120, 180), 128, 128, 128, 3));

  // Turning the pivot half round puts the camera at +z: the tile now lies on the left.
  pivot.localEulerAngles = Vec3{0.0f, 180.0f, 0.0f};
  shot = frame();
  EXPECT_GT(pixelAt(shot, 320 - 120, 180).b, 150);
  EXPECT_TRUE(near(pixelAt(shot, 320 + 120, 180), 128, 128, 128, 3));

  // A larger pivot scale moves the camera away: the tile shrinks towards the centre.
  pivot.localEulerAngles = Vec3{};
  pivot.localScale = Vec3{3.0f, 3.0f, 3.0f};
  shot = frame();
  EXPECT_TRUE(near(pixelAt(shot, 320 + 120, 180), 128, 128, 128, 3));
  EXPECT_GT(pixelAt(shot, 320 + 40, 180).r, 150);
}

TEST_F(RendererTest, AStillTableIsDrawnAgainWithoutRebuildingAndAMovedTileIsRedrawn) {
  open(640, 360);
  cameras();
  GameObject& t = tile(Vec3{2.0f, 0.0f, 0.0f}, Vec3{});
  tile(Vec3{0.0f, 1.5f, 0.0f}, Vec3{});
  const auto first = frame();
  EXPECT_GE(engine->renderer().stats().batchesBuilt, 1);

  const auto again = frame();
  EXPECT_EQ(engine->renderer().stats().batchesBuilt, 0);
  EXPECT_EQ(again.rgba, first.rgba);

  // Moved, it is drawn where it now is, not where the kept batch had it.
  t.localPosition = Vec3{-2.0f, 0.0f, 0.0f};
  auto shot = frame();
  EXPECT_EQ(engine->renderer().stats().batchesBuilt, 1);
  EXPECT_GT(pixelAt(shot, 320 - 120, 180).r, 150);
  EXPECT_TRUE(near(pixelAt(shot, 320 + 120, 180), 128, 128, 128, 3));
  EXPECT_GT(pixelAt(shot, 320, 180 - 90).r, 150);

  // A tint change rebuilds it too.
  t.renderer()->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
  shot = frame();
  EXPECT_LT(pixelAt(shot, 320 - 120, 180).r, 20);
}

TEST_F(RendererTest, ABatchRebuiltNoLargerThanBeforeKeepsItsBufferStorage) {
  open(640, 360);
  cameras();
  GameObject& left = tile(Vec3{-2.0f, 0.0f, 0.0f}, Vec3{});
  tile(Vec3{2.0f, 0.0f, 0.0f}, Vec3{});
  frame();
  EXPECT_GE(engine->renderer().stats().buffersGrown, 2);  // vertices and indices

  // Fewer tiles, then as many again, then moved: rebuilt each time in the storage it has.
  for (const bool shown : {false, true, true}) {
    left.renderer()->enabled = shown;
    left.localPosition.y += 0.25f;
    const auto shot = frame();
    EXPECT_EQ(engine->renderer().stats().batchesBuilt, 1);
    EXPECT_EQ(engine->renderer().stats().buffersGrown, 0);
    EXPECT_EQ(pixelAt(shot, 320 - 120, 180 - static_cast<int>(left.localPosition.y * 45)).r > 150,
              shown);
  }
}

// A tile added to the table (a discard), taken away, moved behind the others, brought back or
// turned over rewrites its own vertices only, where they were or in a free place of their size,
// and each frame is the one a batch laid out afresh draws (with the GL objects made anew).
TEST_F(RendererTest, ATileAddedTakenOrMovedRewritesItsOwnVerticesAndDrawsAsARebuiltBatch) {
  struct Table {
    std::vector<GameObject*> tiles;
    GameObject* discard = nullptr;
  };
  const auto lay = [this] {
    open(320, 180);
    cameras();
    Table table;
    for (int i = 0; i < 8; ++i) {
      table.tiles.push_back(&tile(Vec3{-3.0f + 2.0f * static_cast<float>(i % 4),
                                       i < 4 ? -0.8f : 0.8f, 0.3f * static_cast<float>(i)},
                                  Vec3{0.0f, 20.0f * static_cast<float>(i), 0.0f}));
    }
    frame();
    return table;
  };
  struct Step {
    const char* what;
    std::function<void(Table&)> change;
    int tilesBuilt;
  };
  const Step steps[] = {
      {"a tile added between the others' depths",
       [this](Table& t) {
         t.discard = &tile(Vec3{-2.0f, 0.0f, 0.8f}, Vec3{0.0f, 45.0f, 0.0f});
       },
       1},
      {"a tile taken away", [](Table& t) { t.tiles[2]->renderer()->enabled = false; }, 0},
      {"a tile moved behind the others", [](Table& t) { t.tiles[5]->localPosition.z = 4.0f; }, 1},
      {"the tile taken away brought back", [](Table& t) { t.tiles[2]->renderer()->enabled = true; },
       1},
      {"a tile turned over", [](Table& t) { t.discard->localEulerAngles.y = 225.0f; }, 1},
  };

  Table table = lay();
  const int groupsPerTile = engine->renderer().stats().groupsBuilt / 8;
  ASSERT_GT(groupsPerTile, 0);
  std::vector<platform::gl::Bitmap> partial;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(table);
    partial.push_back(frame());
    EXPECT_EQ(engine->renderer().stats().batchesBuilt, 1);
    EXPECT_EQ(engine->renderer().stats().groupsBuilt, step.tilesBuilt * groupsPerTile);
    if (&step != &steps[0]) {
      EXPECT_EQ(engine->renderer().stats().buffersGrown, 0);
    }
  }
  EXPECT_GT(pixelAt(partial[0], 84, 90).r, 150) << "the added tile shows its face";

  table = lay();
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].what);
    steps[i].change(table);
    ASSERT_TRUE(engine->renderer().recreate());
    EXPECT_EQ(partial[i].rgba, frame().rgba);
  }
}

TEST_F(RendererTest, TintsMultiplyAndAreClampedToTheDisplay) {
  open(640, 360);
  cameras();
  GameObject& t = tile(Vec3{}, Vec3{});
  auto white = std::make_shared<platform::Material>();
  white->color = Color{1.0f, 20.92f, 0.016f, 1.0f};  // a green far above 1
  t.renderer()->materials = {white};
  Pixel p = pixelAt(frame(), 320, 180);
  EXPECT_GT(p.r, 150);
  EXPECT_GT(p.g, 150);
  EXPECT_LE(std::abs(p.r - p.g), 2) << "the green is clamped to the red's 1, not beyond";
  EXPECT_LT(p.b, 10);

  // A grey renderer colour darkens the material.
  t.renderer()->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
  Pixel dim = pixelAt(frame(), 320, 180);
  EXPECT_NEAR(dim.r, p.r / 2, 4);
}

TEST_F(RendererTest, SeeThroughTilesBlendAndAPictureOverTheWholeCanvasHidesTheWorld) {
  open(640, 360);
  cameras();
  GameObject& t = tile(Vec3{}, Vec3{});
  auto glass = std::make_shared<platform::Material>();
  glass->color = Color{1.0f, 0.0f, 0.0f, 0.5f};
  t.renderer()->materials = {glass};
  Pixel p = pixelAt(frame(), 320, 180);
  EXPECT_GT(p.r, p.g + 40);
  EXPECT_GT(p.g, 40) << "the grey behind shows through";

  // An opaque picture over the whole canvas: the world behind it is not drawn at all.
  GameObject& cover = image("cover", Rect{0, 0, 1280, 720}, "blue");
  EXPECT_TRUE(near(pixelAt(frame(), 320, 180), 0, 0, 255, 3));
  EXPECT_EQ(engine->renderer().stats().meshes, 0);
  // See-through or short of the edges, it hides nothing.
  for (const auto& [rect, alpha] :
       {std::pair{Rect{0, 0, 1280, 720}, 0.5f}, std::pair{Rect{0, 0, 1200, 720}, 1.0f}}) {
    cover.image()->rect = rect;
    cover.image()->color.a = alpha;
    frame();
    EXPECT_EQ(engine->renderer().stats().meshes, 1) << rect.width << " " << alpha;
  }
}

// A square picture, opaque but for `corner` x `corner` see-through pixels at each corner and,
// with `hole`, one in the middle.
platform::gl::Bitmap rounded(int size, int corner, bool hole = false) {
  platform::gl::Bitmap b = solid(size, size, 0, 255, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool edgeX = x < corner || x >= size - corner;
      const bool edgeY = y < corner || y >= size - corner;
      const bool middle = hole && x == size / 2 && y == size / 2;
      if ((edgeX && edgeY) || middle) b.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = 0;
    }
  }
  return b;
}

TEST_F(RendererTest, APictureKnowsItsOpaqueInsideWithRoomForTheFilter) {
  open(64, 36);
  struct Case {
    const char* name;
    platform::gl::Bitmap bitmap;
    int inset;
  };
  const Case cases[] = {
      {"opaque", solid(8, 8, 1, 2, 3), 0},
      {"round corners", rounded(16, 2), 3},
      {"hole in the middle", rounded(16, 2, true), -1},
      {"too small an inside", rounded(4, 1), -1},
      {"see-through", solid(8, 8, 1, 2, 3, 254), -1},
  };
  for (const Case& c : cases) {
    const auto& region = engine->renderer().textures().add(c.name, c.bitmap);
    EXPECT_EQ(region.opaqueInset, c.inset) << c.name;
    EXPECT_EQ(region.opaque, c.inset == 0) << c.name;
  }
}

TEST_F(RendererTest, WorldUnderAnOpaquePictureStaysHiddenAndShowsAtItsSeeThroughCorners) {
  open(640, 360);
  cameras();
  tile(Vec3{}, Vec3{}).localScale = Vec3{3.0f, 3.0f, 3.0f};  // about 200 pixels across
  engine->renderer().textures().add("rounded", rounded(16, 2));
  // 80 pixels across, so each see-through corner is 10 pixels wide, over the tile's red face.
  image("card", Rect{0, 0, 160, 160}, "rounded");
  image("glaze", Rect{60, 0, 40, 40}, "", Color{1.0f, 1.0f, 1.0f, 0.5f});
  const auto shot = frame();
  EXPECT_TRUE(near(pixelAt(shot, 320, 180), 0, 255, 0, 3));
  const Pixel corner = pixelAt(shot, 283, 143);
  EXPECT_GT(corner.r, 150) << "the tile shows through the corner";
  EXPECT_LT(corner.g + corner.b, 60);
  EXPECT_TRUE(near(pixelAt(shot, 350, 180), 128, 255, 128, 4)) << "a later picture blends over";
  EXPECT_GT(pixelAt(shot, 240, 180).r, 150) << "the tile beside the card";
}

TEST_F(RendererTest, CanvasIsLetterboxedAtFourByThreeAndTwentyOneByNine) {
  struct Case {
    int width, height;
    int barX, barY;  // a pixel on a bar
    int boxX, boxY;  // a pixel just inside the 16:9 box
  };
  for (const Case c : {Case{800, 600, 400, 10, 400, 80}, Case{840, 360, 10, 180, 100, 180}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    open(c.width, c.height);
    cameras();
    image("full", Rect{0, 0, 1280, 720}, "red");
    auto shot = frame();
    ASSERT_EQ(shot.width, c.width);
    EXPECT_TRUE(near(pixelAt(shot, c.barX, c.barY), 128, 128, 128, 3));
    EXPECT_TRUE(near(pixelAt(shot, c.boxX, c.boxY), 255, 0, 0, 3));
    engine.reset();
  }
}

TEST_F(RendererTest, LaterSiblingsDrawOverEarlierOnesAndChildrenOverParents) {
  open(640, 360);
  cameras();
  GameObject& panel = image("panel", Rect{0, 0, 400, 400}, "red");
  image("under", Rect{-200, 0, 200, 200}, "blue", {}, &panel);
  GameObject& over = image("over", Rect{-200, 0, 200, 200}, "");  // plain white
  auto shot = frame();
  // canvas x -200 is window x 320 - 100 at half scale.
  EXPECT_TRUE(near(pixelAt(shot, 220, 180), 255, 255, 255, 3));
  EXPECT_TRUE(near(pixelAt(shot, 320, 180), 255, 0, 0, 3));

  // Moving the white one first puts it under the panel and the panel's child.
  over.setAsFirstSibling();
  engine->scene.find("panel")->setParent(nullptr);
  shot = frame();
  EXPECT_TRUE(near(pixelAt(shot, 220, 180), 255, 255, 255, 3))
      << "roots draw in creation order, so the later root still covers the panel";
  over.setParent(&panel);
  over.setAsFirstSibling();
  shot = frame();
  EXPECT_TRUE(near(pixelAt(shot, 220, 180), 0, 0, 255, 3));
}

TEST_F(RendererTest, ImagesTakeColourAlphaScaleAndRotation) {
  open(640, 360);
  cameras();
  GameObject& holder = engine->scene.create("holder");
  holder.localScale = Vec3{2.0f, 1.0f, 1.0f};
  image("wide", Rect{0, 200, 100, 40}, "", Color{1, 1, 0, 1}, &holder);
  GameObject& bar = image("bar", Rect{0, -150, 200, 20}, "", Color{0, 1, 1, 1});
  bar.localEulerAngles = Vec3{0, 0, 90};  // stands upright
  image("glass", Rect{300, 0, 100, 100}, "half_green");
  image("hidden", Rect{-300, 0, 100, 100}, "red").image()->enabled = false;
  auto shot = frame();
  // The parent's x scale doubles the width: 200 canvas units, 100 pixels at this size.
  EXPECT_TRUE(near(pixelAt(shot, 320 + 45, 80), 255, 255, 0, 3));
  EXPECT_TRUE(near(pixelAt(shot, 320 + 55, 80), 128, 128, 128, 3));
  // The turned bar covers 10 x 100 pixels, standing.
  EXPECT_TRUE(near(pixelAt(shot, 320, 180 + 75 + 45), 0, 255, 255, 3));
  EXPECT_TRUE(near(pixelAt(shot, 320 + 30, 180 + 75), 128, 128, 128, 3));
  // Half-transparent green over grey.
  EXPECT_TRUE(near(pixelAt(shot, 320 + 150, 180), 64, 191, 64, 6));
  EXPECT_TRUE(near(pixelAt(shot, 320 - 150, 180), 128, 128, 128, 3));
}

TEST_F(RendererTest, TextIsDrawnInItsColourAtItsPlace) {
  open(640, 360);
  cameras();
  GameObject& label = engine->scene.create("label");
  label.localPosition = Vec3{-200, 100, 0};
  auto& text = label.addText();
  text.text = "和了 12000";
  text.fontSize = 60;
  text.color = Color{1, 0, 0, 1};
  ASSERT_TRUE(engine->renderer().font().loaded());
  auto shot = frame();
  int red = 0;
  int redElsewhere = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool inBox = x > 320 - 100 - 90 && x < 320 - 100 + 90 && y > 130 - 25 && y < 130 + 25;
      if (near(pixelAt(shot, x, y), 255, 0, 0, 40)) (inBox ? red : redElsewhere)++;
    }
  }
  EXPECT_GT(red, 200);
  EXPECT_EQ(redElsewhere, 0);
}

TEST_F(RendererTest, ButtonsAndTheirLabelsBatchYetKeepTheirOrderWhereTheyOverlap) {
  open(640, 360);
  ASSERT_TRUE(engine->renderer().font().loaded());
  // Each red label lies on its white button; the buttons lie apart.
  const auto button = [&](float x) {
    GameObject& b = image("button", Rect{x, 0, 120, 120}, "");
    GameObject& label = engine->scene.create("label", &b);
    label.localPosition = Vec3{x, 0, 0};
    auto& text = label.addText();
    text.text = "ポ";
    text.fontSize = 80;
    text.color = Color{1, 0, 0, 1};
  };
  for (const float x : {-450.0f, -150.0f, 150.0f}) button(x);
  const auto redNear = [](const platform::gl::Bitmap& shot, int cx) {
    int red = 0;
    for (int y = 160; y < 200; ++y) {
      for (int x = cx - 20; x < cx + 20; ++x) red += near(pixelAt(shot, x, y), 255, 0, 0, 60);
    }
    return red;
  };
  auto shot = frame();
  EXPECT_EQ(engine->renderer().stats().drawCalls, 2)
      << "the buttons in one call, the labels in one";
  for (const int x : {95, 245, 395}) EXPECT_GT(redNear(shot, x), 20) << x;

  // A button drawn after the last label and over it hides it.
  image("late button", Rect{150, 0, 120, 120}, "");
  shot = frame();
  EXPECT_EQ(redNear(shot, 395), 0);
  EXPECT_GT(redNear(shot, 245), 20);
  EXPECT_EQ(engine->renderer().stats().drawCalls, 3);
}

TEST_F(RendererTest, SameSceneGivesTheSameImageAndBatchesSprites) {
  open(640, 360);
  cameras();
  tile(Vec3{-1, 0, 0}, Vec3{0, 30, 0});
  for (int i = 0; i < 40; ++i) {
    image("chip", Rect{-600.0f + 30.0f * i, -300, 20, 20}, i % 2 ? "red" : "blue");
  }
  const auto first = frame();
  const int drawCalls = engine->renderer().stats().drawCalls;
  const auto second = frame();
  EXPECT_EQ(first.rgba, second.rgba);
  // The box's two pictures share an atlas page, as do the forty sprites: one batch each.
  EXPECT_EQ(drawCalls, 2);
  EXPECT_EQ(engine->renderer().stats().quads, 40);
}

TEST_F(RendererTest, MissingPicturesAndMeshesDrawPlainInsteadOfFailing) {
  open(640, 360);
  cameras();
  GameObject& t = tile(Vec3{}, Vec3{});
  t.renderer()->mesh = "no_such_mesh";
  t.renderer()->materials[0]->texture = "no_such_sprite";
  image("ghost", Rect{-300, 0, 60, 60}, "no_such_sprite_either");
  auto shot = frame();
  EXPECT_GT(pixelAt(shot, 320, 180).g, 150);  // white box face, lit
  EXPECT_TRUE(near(pixelAt(shot, 320 - 150, 180), 255, 255, 255, 3));
  EXPECT_EQ(engine->renderer().textures().missing().size(), 1u);
  EXPECT_EQ(engine->renderer().materialAtlas().missing().size(), 1u);
}

// The pictures read from the sprite folder live on the GPU alone: the cache keeps no copy of
// their pixels, reads each once however often it is drawn, and reads it again only when its
// textures have to be made again. Only a picture handed over as pixels is kept beside it.
TEST_F(RendererTest, PicturesReadFromFilesAreNotKeptBesideTheirTextures) {
  open(64, 64);
  platform::gl::TextureCache cache;
  std::vector<std::string> reads;
  cache.setLoader([&reads](const std::string& name, platform::gl::Bitmap& out) {
    reads.push_back(name);
    out = solid(40, 30, 9, 9, 9);
    return true;
  });
  for (int round = 0; round < 3; ++round) {
    for (const char* name : {"a", "b", "a"}) EXPECT_EQ(cache.get(name).width, 40);
  }
  EXPECT_EQ(reads, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(cache.spriteCount(), 2u);
  EXPECT_EQ(cache.keptSourceBytes(), 0u);

  cache.add("given", solid(8, 8, 1, 2, 3));
  EXPECT_EQ(cache.keptSourceBytes(), 8u * 8u * 4u);
  cache.release();
  EXPECT_EQ(cache.get("a").height, 30);
  EXPECT_EQ(cache.get("given").width, 8);
  EXPECT_EQ(reads, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(cache.keptSourceBytes(), 8u * 8u * 4u);
}

// A browser may drop the GL context: every object the renderer made dies with it, and once the
// context is back the renderer makes them all again (the pictures from their sources, the
// glyphs, the meshes, the batches' and the canvas's buffers, the shaders) and draws the same
// frame as before.
TEST_F(RendererTest, AfterTheContextIsLostEverythingIsMadeAgainAndDrawsAsBefore) {
  open(320, 180);
  cameras();
  tile(Vec3{-1.2f, 0, 0}, Vec3{});
  tile(Vec3{1.2f, 0, 0}, Vec3{0, 180, 0});
  GameObject& glass = tile(Vec3{0, 1.2f, 0}, Vec3{});
  glass.renderer()->mesh = "no_such_mesh";
  glass.renderer()->color = Color{1, 1, 1, 0.5f};
  image("opaque", Rect{-450, -200, 300, 200}, "blue");
  image("see-through", Rect{450, -200, 300, 200}, "half_green");
  GameObject& label = engine->scene.create("label");
  label.localPosition = Vec3{0, 250, 0};
  auto& text = label.addText();
  text.text = "和了 12000";
  text.fontSize = 60;
  const auto before = frame();

  // What a lost context leaves behind: none of the renderer's objects.
  for (GLuint name = 1; name < 4096; ++name) {
    if (glIsTexture(name)) glDeleteTextures(1, &name);
    if (glIsBuffer(name)) glDeleteBuffers(1, &name);
    if (glIsProgram(name)) glDeleteProgram(name);
  }
  glUseProgram(0);
  EXPECT_NE(frame().rgba, before.rgba);

  ASSERT_TRUE(engine->renderer().recreate());
  EXPECT_EQ(frame().rgba, before.rgba);
  EXPECT_EQ(frame().rgba, before.rgba);
}

// Screenshot runs and tests have no screen: an address or one of the game's pages is logged and
// the page counts as loaded, but nothing is handed to the system browser. A page that is missing
// or that no browser opens is reported as failed.
TEST(OffscreenWindow, HandsNothingToTheSystemBrowser) {
  const std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("mahjong-offscreen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(assets / "pages");
  std::ofstream(assets / "pages" / "rules.html") << "<p>rules</p>";

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform::sdl::SdlPlatform engine(1, std::make_unique<platform::MemoryStore>());
  platform::sdl::WindowOptions options;
  options.width = 64;
  options.height = 36;
  options.hidden = true;
  options.vsync = false;
  options.assetFolder = assets.string();
  options.fallbackFont = MAHJONG_FONT;
  ASSERT_TRUE(engine.open(options));
  EXPECT_TRUE(engine.offscreen());

  std::string loaded;
  engine.webView().create({}, [&](const std::string& url) { loaded = url; });
  EXPECT_TRUE(engine.webView().load("pages/rules.html#yaku"));
  EXPECT_EQ(loaded, "file://" + (assets / "pages" / "rules.html").string() + "#yaku");
  EXPECT_TRUE(engine.app().openUrl("https://example.org/"));

  const auto logged = [&](const std::string& line) {
    const auto& lines = engine.log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(logged("web view: offscreen, not opening " + loaded));
  EXPECT_TRUE(logged("app: offscreen, not opening https://example.org/"));

  // A missing page, and a page no browser opens: each is reported with its file, never loaded.
  std::vector<std::string> failed;
  engine.webView().setFailedCallback([&](const std::string& file, const std::string& why) {
    failed.push_back(file + ": " + why);
  });
  loaded.clear();
  EXPECT_TRUE(engine.webView().load("pages/yaku.html"));
  static_cast<platform::sdl::SdlWebView&>(engine.webView()).setOpener([](const std::string&) {
    return false;
  });
  EXPECT_TRUE(engine.webView().load("pages/rules.html#yaku"));
  EXPECT_EQ(loaded, "");
  EXPECT_EQ(failed, (std::vector<std::string>{
                        (assets / "pages" / "yaku.html").string() + ": the file is missing",
                        (assets / "pages" / "rules.html").string() + ": no browser opened it"}));
  std::filesystem::remove_all(assets);
}

}  // namespace
}  // namespace mahjong::testing
