#include "platform/input.h"

#include <gtest/gtest.h>

#include <cmath>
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
  GameObject& a = image("a", {0, 0, 20, 20});
  a.localScale = {6, 5, 1};
  EXPECT_EQ(engine.input.hit({55, 45}), &a);
  EXPECT_EQ(engine.input.hit({65, 0}), nullptr);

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
  // Pivot at the middle of the bottom edge: the picture covers y 0..100 (scaled by 2).
  GameObject& a = image("a", {100, 0, 50, 50});
  a.image()->pivot = {0.5f, 0.0f};
  a.localScale = {2, 2, 1};
  EXPECT_EQ(engine.input.hit({100, 98}), &a);
  EXPECT_EQ(engine.input.hit({149, 2}), &a);
  EXPECT_EQ(engine.input.hit({100, -2}), nullptr);
  EXPECT_EQ(engine.input.hit({100, 102}), nullptr);
  const Rect r = platform::Input::area(a);
  EXPECT_FLOAT_EQ(r.y, 50.0f);
  EXPECT_FLOAT_EQ(r.height, 100.0f);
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

// A small button's touch area grows to the least touch size about its middle, never over a
// neighbour: halfway when the neighbour grows too, up to the picture of one large enough, and
// over a background area that holds it or a large picture drawn before it that it covers in
// part; not towards a small one it overlaps. What grows is the area, never the picture.
TEST_F(InputTest, SmallButtonsTouchAreasGrowApartToTheLeastSize) {
  const float m = platform::Input::kMinimumTouch;
  struct Case {
    const char* what;
    Rect neighbour;
    bool neighbourActs;
    Rect want;  // the small button's touch area
  };
  // The small button is 40 x 30 at the origin.
  const Case cases[] = {
      {"alone (the neighbour far off)", {1000, 0, 40, 30}, true, {0, 0, m, m}},
      {"a small neighbour 30 to the right: halfway, grown on the left instead",
       {70, 0, 40, 30},
       true,
       {35 - m / 2, 0, m, m}},
      {"a large neighbour 10 above: up to its picture, grown downwards",
       {0, 75, 200, 100},
       true,
       {0, 25 - m / 2, m, m}},
      {"a background that holds it is no neighbour", {0, 0, 600, 400}, true, {0, 0, m, m}},
      {"a picture that takes no action is no neighbour", {50, 0, 40, 30}, false, {0, 0, m, m}},
      {"a large picture drawn before it that it partly covers: grown over it",
       {110, 10, 240, 100},
       true,
       {0, 0, m, m}},
      {"a small button drawn before it whose picture it touches: grown away from it",
       {0, 29.5f, 40, 30},
       true,
       {0, 15 - m / 2, m, m}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::headless::HeadlessPlatform platform;
    GameObject& other = platform.scene.create("other");
    other.addImage().rect = c.neighbour;
    if (c.neighbourActs) other.addComponent<Recorder>(log);
    GameObject& small = platform.scene.create("small");
    small.addImage().rect = {0, 0, 40, 30};
    small.addComponent<Recorder>(log);
    const Rect area = platform.input.touchArea(small);
    EXPECT_NEAR(area.x, c.want.x, 1e-3f);
    EXPECT_NEAR(area.y, c.want.y, 1e-3f);
    EXPECT_NEAR(area.width, c.want.width, 1e-3f);
    EXPECT_NEAR(area.height, c.want.height, 1e-3f);
    EXPECT_EQ(small.image()->rect, (Rect{0, 0, 40, 30}));
    // A touch inside the grown area, off the picture, finds the button.
    EXPECT_EQ(platform.input.hit({area.x, area.y + area.height / 2 - 1}), &small);
    const bool picturesApart = std::fabs(c.neighbour.x) * 2 >= c.neighbour.width + 40 ||
                               std::fabs(c.neighbour.y) * 2 >= c.neighbour.height + 30;
    if (c.neighbourActs && picturesApart) {
      const Rect theirs = platform.input.touchArea(other);
      EXPECT_FALSE(std::fabs(theirs.x - area.x) * 2 < theirs.width + area.width - 1e-3f &&
                   std::fabs(theirs.y - area.y) * 2 < theirs.height + area.height - 1e-3f)
          << "the areas overlap";
    }
  }
}

bool areasOverlap(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) * 2 < a.width + b.width - 1e-3f &&
         std::fabs(a.y - b.y) * 2 < a.height + b.height - 1e-3f;
}

// A button that halfway would leave short, squeezed against a large picture, takes the room it
// needs from a small neighbour, which grows away from it; along a column of small buttons each
// passes the squeeze on to the next, and every one ends with the least size, none over another.
TEST_F(InputTest, AButtonSqueezedOnOneSideTakesItsRoomFromANeighbourThatCanGrowAway) {
  const float m = platform::Input::kMinimumTouch;
  struct Case {
    const char* what;
    Rect fixed;                // a large picture that acts
    std::vector<Rect> column;  // the small buttons, drawn in this order after it
  };
  const Case cases[] = {
      {"an action button 5 below the hand's area, a pass strip 25 below it",
       {0, 40, 760, 260},
       {{-100, -122, 100, 54}, {0, -196, 300, 44}}},
      {"the side column: pause, camera, rank and layout buttons",
       {596, 560, 400, 400},
       {{596, 281, 66, 66}, {596, 221, 56, 56}, {597, 137, 60, 60}, {597, 55, 60, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::headless::HeadlessPlatform platform;
    GameObject& large = platform.scene.create("large");
    large.addImage().rect = c.fixed;
    large.addComponent<Recorder>(log);
    std::vector<GameObject*> buttons;
    for (const Rect& r : c.column) {
      GameObject& b = platform.scene.create("b" + std::to_string(buttons.size()));
      b.addImage().rect = r;
      b.addComponent<Recorder>(log);
      buttons.push_back(&b);
    }
    std::vector<Rect> areas;
    for (GameObject* b : buttons) areas.push_back(platform.input.touchArea(*b));
    for (std::size_t i = 0; i < areas.size(); ++i) {
      EXPECT_GE(areas[i].width, m - 1e-3f) << i;
      EXPECT_GE(areas[i].height, m - 1e-3f) << i;
      EXPECT_FALSE(areasOverlap(areas[i], c.fixed)) << i;
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        // The pause and camera pictures overlap by a unit: their areas only there.
        const Rect& a = c.column[i];
        const Rect& b = c.column[j];
        const float shared = std::max(0.0f, (a.height + b.height) / 2 - std::fabs(a.y - b.y));
        const float over =
            (areas[i].height + areas[j].height) / 2 - std::fabs(areas[i].y - areas[j].y);
        EXPECT_LE(over, shared + 1e-3f) << i << " and " << j;
      }
      // A touch at the middle of each picture finds that button.
      EXPECT_EQ(platform.input.hit({c.column[i].x, c.column[i].y}), buttons[i]) << i;
    }
  }
}

// A button hidden under a backdrop drawn after it (a menu's, nearly opaque, letting touches
// through) and the menu's buttons over it grow each among their own; the hidden one still
// takes a touch at its picture, the menu's where it is drawn over the other's area.
TEST_F(InputTest, AButtonUnderAMenusBackdropAndTheMenusButtonsGrowEachAmongTheirOwn) {
  GameObject& under = image("under", {0, -50, 100, 54});
  GameObject& backdrop = engine.scene.create("backdrop");
  backdrop.addImage().rect = {0, 0, 1300, 728};
  backdrop.image()->raycastTarget = false;
  backdrop.image()->color = {0, 0, 0, 0.965f};
  GameObject& menu = image("menu", {0, 20, 264, 72});
  const Rect area = engine.input.touchArea(menu);
  EXPECT_NEAR(area.height, platform::Input::kMinimumTouch, 1e-3f);
  EXPECT_NEAR(area.y, 20, 1e-3f);
  const Rect below = engine.input.touchArea(under);
  EXPECT_NEAR(below.height, platform::Input::kMinimumTouch, 1e-3f);
  EXPECT_NEAR(below.y, -50, 1e-3f);
  EXPECT_TRUE(engine.input.touchAreas()[0].hidden);
  EXPECT_EQ(engine.input.hit({0, -50}), &under);
  EXPECT_EQ(engine.input.hit({0, -15}), &menu);
  // Seen through a backdrop drawn faint, the button below is a button again: it grows, and
  // the menu's button keeps off its area.
  backdrop.image()->color.a = 0.5f;
  const Rect shown = engine.input.touchArea(under);
  EXPECT_GT(shown.height, platform::Input::area(under).height);
  EXPECT_FALSE(areasOverlap(shown, engine.input.touchArea(menu)));
}

TEST_F(InputTest, APictureDrawnOverAGrownAreaStillTakesTheTouch) {
  GameObject& button = image("button", {0, 0, 20, 20});
  GameObject& cover = engine.scene.create("cover");
  cover.addImage().rect = {30, 0, 20, 20};  // over the button's grown area, acting on nothing
  EXPECT_EQ(engine.input.hit({25, 0}), &cover);
  EXPECT_EQ(engine.input.hit({-30, 0}), &button);
  EXPECT_EQ(engine.input.hit({0, 30}), &button);
  EXPECT_EQ(engine.input.hit({0, 50}), nullptr);
}

}  // namespace
