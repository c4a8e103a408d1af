#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vec2;

// Records the events its object receives.
class Recorder : public platform::Behaviour, public platform::PointerHandler {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void onPointerDown() override { log_.push_back(gameObject()->name() + " down"); }
  void onPointerUp() override { log_.push_back(gameObject()->name() + " up"); }
  void onPointerClick() override { log_.push_back(gameObject()->name() + " click"); }

 private:
  std::vector<std::string>& log_;
};

class InputTest : public ::testing::Test {
 protected:
  GameObject& image(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    GameObject& o = engine.scene.create(name, parent);
    o.addImage().rect = rect;
    o.addComponent<Recorder>(log);
    return o;
  }

  platform::headless::HeadlessPlatform engine;
  std::vector<std::string> log;
};

TEST_F(InputTest, PressGoesToTopMostEnabledImage) {
  GameObject& canvas = engine.scene.create("Canvas");
  GameObject& back = image("back", {0, 0, 400, 400}, &canvas);
  GameObject& front = image("front", {0, 0, 100, 100}, &canvas);
  engine.tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"front down", "front up", "front click"}));

  log.clear();
  front.image()->enabled = false;  // a disabled image takes nothing
  engine.tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"back down", "back up", "back click"}));

  log.clear();
  back.setActive(false);
  engine.tap({10, 10});
  EXPECT_TRUE(log.empty());

  log.clear();
  back.setActive(true);
  back.setAsLastSibling();  // later siblings draw on top
  front.image()->enabled = true;
  engine.tap({10, 10});
  EXPECT_EQ(log.front(), "back down");
}

TEST_F(InputTest, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
  image("a", {0, 0, 100, 100});
  GameObject& b = image("b", {300, 0, 100, 100});
  int clicks = 0;
  b.addButton().addListener([&] { ++clicks; });

  engine.pointerDown({0, 0});
  engine.pointerUp({300, 0});  // lifted over b
  EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up"}));

  log.clear();
  engine.tap({300, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b down", "b up", "b click"}));
}

TEST_F(InputTest, ScaleWidensTheAreaAndTouchesAreReported) {
  GameObject& a = image("a", {0, 0, 10, 10});
  a.localScale = {6, 5, 1};
  EXPECT_EQ(engine.input.hit({25, 20}), &a);
  EXPECT_EQ(engine.input.hit({35, 0}), nullptr);

  engine.pointerDown({1, 1});
  ASSERT_EQ(engine.input.touchCount(), 1u);
  EXPECT_EQ(engine.input.touches()[0].phase, platform::TouchPhase::Began);
  engine.input.move(0, {2, 2});
  EXPECT_EQ(engine.input.touches()[0].phase, platform::TouchPhase::Moved);
  engine.pointerUp({2, 2});
  engine.step(0.016f);
  EXPECT_EQ(engine.input.touchCount(), 0u);
}

TEST_F(InputTest, TheAreaStandsOnThePictureSPivot) {
  // Pivot at the middle of the bottom edge: the picture covers y 0..40 (scaled by 2).
  GameObject& a = image("a", {100, 0, 10, 20});
  a.image()->pivot = {0.5f, 0.0f};
  a.localScale = {2, 2, 1};
  EXPECT_EQ(engine.input.hit({100, 38}), &a);
  EXPECT_EQ(engine.input.hit({109, 2}), &a);
  EXPECT_EQ(engine.input.hit({100, -2}), nullptr);
  EXPECT_EQ(engine.input.hit({100, 42}), nullptr);
  const Rect r = platform::Input::area(a);
  EXPECT_FLOAT_EQ(r.y, 20.0f);
  EXPECT_FLOAT_EQ(r.height, 40.0f);
}

TEST_F(InputTest, AimedEventsAreRefusedOnObjectsThatTakeNoInput) {
  GameObject& a = image("a", {0, 0, 10, 10});
  GameObject& cover = image("cover", {0, 0, 50, 50});
  EXPECT_TRUE(engine.tapObject(a));  // aimed past the cover
  EXPECT_EQ(log, (std::vector<std::string>{"a down", "a up", "a click"}));
  a.image()->enabled = false;
  EXPECT_FALSE(engine.tapObject(a));
  cover.setActive(false);
  EXPECT_FALSE(engine.tapObject(cover));
}

}  // namespace
