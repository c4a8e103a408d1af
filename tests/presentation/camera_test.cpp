// Camera views: the animated toggle of the camera button, the saved preset, the touch orbit and
// pinch on the put-aside score panel, and the home-bar layout.

#include "presentation/camera_components.h"
#include "presentation/table_fixture.h"

namespace mahjong::testing {
namespace {

class Camera : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    engine.frame.setCallback([this](float) { game.Update(); });
  }
  platform::GameObject& pivot() { return *game.CameraPivotObject; }
  int framesUntilStill() {
    int frames = 0;
    while (game.VIEW_HENKOU == 1 && frames < 100) {
      engine.step(1.0f / 60.0f);
      ++frames;
    }
    return frames;
  }
};

TEST_F(Camera, ButtonTogglesBetweenTheTwoPresetsInTenFramesAndSavesIt) {
  ASSERT_EQ(game.ukind, 3);
  EXPECT_FLOAT_EQ(pivot().localEulerAngles.x, 57.8f);
  EXPECT_NEAR(pivot().localScale.x, 0.9f, 1e-6);

  const float icon = game.cume0->localEulerAngles.z;
  game.Click_cume0_button(1);
  game.Click_cume0_button(1);  // ignored while the view moves
  EXPECT_EQ(game.ukind, 0);
  EXPECT_EQ(engine.store().get("ukind"), 0);
  EXPECT_FLOAT_EQ(game.cume0->localEulerAngles.z, icon + 75.0f);
  engine.step(1.0f / 60.0f);
  EXPECT_NEAR(pivot().localEulerAngles.x, 57.8f + 2.48f, 1e-4);
  EXPECT_EQ(framesUntilStill() + 1, 10);
  EXPECT_FLOAT_EQ(pivot().localEulerAngles.x, 82.6f);
  EXPECT_FLOAT_EQ(game.mainCamera->localPosition.y, -0.48f);
  EXPECT_FLOAT_EQ(game.mainCamera->localPosition.z, -27.0f);
  EXPECT_NEAR(pivot().localScale.x, 0.996f, 1e-6);  // from the saved scale, not compounded

  game.Click_cume0_button(1);
  EXPECT_EQ(game.ukind, 3);
  EXPECT_EQ(engine.store().get("ukind"), 3);
  EXPECT_FLOAT_EQ(game.cume0->localEulerAngles.z, icon);
  EXPECT_EQ(framesUntilStill(), 10);
  EXPECT_FLOAT_EQ(pivot().localEulerAngles.x, 57.8f);

  game.cyudan_flag = true;  // not while the pause menu is open
  game.Click_cume0_button(1);
  EXPECT_EQ(game.VIEW_HENKOU, 0);
}

TEST_F(Camera, TouchViewOrbitsAndPinchesWithinItsLimits) {
  game.SCREEN_PROCESS = game.SCREEN_SYUSI;
  game.SYUSI_KESITA = 1;
  setHand(1, {1, 2, 3});
  game.tehai_hyoujikun(1);
  const float dt = 1.0f / 60.0f;

  // One finger dragged down far: the tilt stops at 90 degrees; the hand shows in 3D once.
  engine.input.press(0, {0, 0});
  engine.step(dt);
  for (int f = 1; f <= 30; ++f) {
    engine.input.move(0, {static_cast<float>(10 * f), static_cast<float>(-40 * f)});
    engine.step(dt);
  }
  EXPECT_FLOAT_EQ(pivot().localEulerAngles.x, 90.0f);
  EXPECT_NEAR(pivot().localEulerAngles.y, 30 * 10 * 0.12f * dt * 25.0f, 1e-3);
  EXPECT_EQ(game.idoun, 1);
  EXPECT_TRUE(seen(tile3D(1, 1)));
  EXPECT_FALSE(seen(row2D(1, 1)));
  // Dragged up: it stops at 10.
  for (int f = 1; f <= 60; ++f) {
    engine.input.move(0, {300, static_cast<float>(-1200 + 60 * f)});
    engine.step(dt);
  }
  EXPECT_FLOAT_EQ(pivot().localEulerAngles.x, 10.0f);
  engine.input.release(0, {300, 2400});
  engine.step(dt);

  // Two fingers: spreading them shrinks the pivot, never to 0.45 or below.
  engine.input.press(0, {-10, 0});
  engine.input.press(1, {10, 0});
  engine.step(dt);
  float last = pivot().localScale.z;
  for (int f = 1; f <= 80; ++f) {
    engine.input.move(0, {static_cast<float>(-10 - 10 * f), 0});
    engine.input.move(1, {static_cast<float>(10 + 10 * f), 0});
    engine.step(dt);
    EXPECT_LE(pivot().localScale.z, last);
    last = pivot().localScale.z;
  }
  EXPECT_GT(last, 0.45f);
  EXPECT_LT(last, 0.45f / (1.0f - 20.0f / 500.0f) + 1e-3);  // stopped one step short

  // Off the score panel the touch view does nothing; the next hand's view undoes the zoom.
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  game.VISUAL_BACK_ROUTINE();
  EXPECT_NEAR(pivot().localScale.z, 0.9f, 1e-6);
  EXPECT_FLOAT_EQ(pivot().localEulerAngles.x, 57.8f);
}

TEST_F(Camera, HomeBarLayoutMovesTheRowAndHasAPlaceOfItsOwn) {
  game.GAME_MODE = GameController::MODE_DANKYUISEN;
  game.YMDORA(-1);
  EXPECT_TRUE(seen(game.homebar[2]));
  EXPECT_TRUE(seen(game.homebar[0]));
  EXPECT_NE(game.homebar[0]->image()->rect, game.homebar[2]->image()->rect);

  // Off the table a press switches the layout but draws no hand.
  game.SCREEN_PROCESS = game.SCREEN_TITLE;
  setHand(1, {1, 2, 3});
  game.Click_homebar_button(0);
  EXPECT_EQ(game.homebar_kind, 1);
  EXPECT_EQ(engine.store().get("rule27"), 1);
  EXPECT_FALSE(seen(row2D(1, 1)));
  EXPECT_FALSE(seen(game.homebar[0]));
  EXPECT_TRUE(seen(game.homebar[1]));
  EXPECT_EQ(game.homebar[1]->image()->rect, game.homebar[0]->image()->rect);
  EXPECT_NEAR(pivot().localScale.x, 0.949f, 1e-6);

  // In a hand the row moves at once.
  game.SCREEN_PROCESS = game.SCREEN_JONG;
  game.Click_homebar_button(1);
  EXPECT_FLOAT_EQ(row2D(1, 1)->image()->rect.y, -332.7f);
  game.Click_homebar_button(0);
  EXPECT_FLOAT_EQ(row2D(1, 1)->image()->rect.y, -308.7f);
  EXPECT_NEAR(pivot().localScale.x, 0.949f, 1e-6);
}

TEST_F(Camera, BackgroundCameraOnceAndTheFixedAspectViewport) {
  GameController::_backgroundCamera = nullptr;
  game.CreateBackgroundCamera();
  platform::Camera* first = GameController::_backgroundCamera;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->depth, -99.0f);
  EXPECT_EQ(first->cullingMask, 0);
  game.CreateBackgroundCamera();
  EXPECT_EQ(GameController::_backgroundCamera, first);

  platform::GameObject& o = engine.scene.create("ui camera");
  o.addCamera();
  o.addComponent<CameraScript>().Awake(1920, 1080);
  EXPECT_NEAR(o.camera()->viewport.width, 0.84375f, 1e-6);
  EXPECT_NEAR(o.camera()->viewport.x - o.camera()->viewport.width / 2, 0.078125f, 1e-6);
  EXPECT_FLOAT_EQ(o.camera()->orthographicSize, 3.2f);
}

}  // namespace
}  // namespace mahjong::testing

namespace mahjong::testing {
namespace {

// The saved layout comes back at start: the raised hand row, its presets and its button.
TEST(HomeBarAtStart, TheSavedLayoutIsTheLayoutOfTheTable) {
  for (int layout : {0, 1}) {
    BootSettings settings;
    settings.saved = {{"rule27", layout}};
    BootedGame booted(settings);
    GameController& g = booted.game;
    EXPECT_EQ(g.homebar_kind, layout);
    EXPECT_FLOAT_EQ(g.PAI_TE_FRONT_Y, layout == 1 ? -308.7f : -332.7f);
    EXPECT_FLOAT_EQ(g.fromn1[3], layout == 1 ? -0.53f : -0.24f);
    g.YMDORA(-1);
    EXPECT_TRUE(seen(g.homebar[layout]));
    EXPECT_FALSE(seen(g.homebar[1 - layout]));
  }
}

}  // namespace
}  // namespace mahjong::testing
