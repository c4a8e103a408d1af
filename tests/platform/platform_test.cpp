/*
 * Pins down the behaviour of the platform layer piece by piece: timed routines, frames, the
 * key-value store, random streams, the scene graph, sprites and the log. Each test builds its own
 * objects, so nothing carries over between them; the log tests delete their temporary files before
 * and after use. A HeadlessPlatform joins the pieces where a test needs them together: its step()
 * calls the frame callback first and then moves the routine clock by the same time. Elsewhere
 * routines are driven directly, and their clock moves through advance() or runNext() rather than
 * with real time.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace platform {
namespace {

// ---- Routines -------------------------------------------------------------------------------

TEST(Routines, RunAfterTheirDelayOnce) {
  Routines r;
  int runs = 0;
  const RoutineHandle h = r.start(0.5, [&] { ++runs; });
  EXPECT_FALSE(h.empty());
  EXPECT_TRUE(r.running(h));
  EXPECT_EQ(r.pending(), 1u);
  EXPECT_DOUBLE_EQ(r.nextDue(), 0.5);
  r.advance(0.49);
  EXPECT_EQ(runs, 0);
  r.advance(0.01);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(r.running(h));
  r.advance(10);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(r.pending(), 0u);
  // With nothing waiting, nextDue() gives a negative number, which cannot be mistaken for a due
  // time. The clock runs on all the same: 0.49 + 0.01 + 10 = 10.5.
  EXPECT_LT(r.nextDue(), 0);
  EXPECT_DOUBLE_EQ(r.now(), 10.5);
}

TEST(Routines, DelaysAddedUpFromManyFramesStillFallDue) {
  // Ten frames of 0.1 s add up to a little less than 1 s in binary floating point.
  Routines r;
  int runs = 0;
  r.start(1.0, [&] { ++runs; });
  for (int frame = 0; frame < 10; ++frame) r.advance(0.1);
  EXPECT_EQ(runs, 1);
  // The same with 60 frames a second: a 0.5 s wait is over on frame 30.
  Routines f;
  int frames = 0;
  int ranOn = -1;
  f.start(0.5, [&] { ranOn = frames; });
  // The counter is raised after the advance, so a routine sees the number of the frame it runs in.
  // Thirty steps of 1/60 s make 0.5 s, and rounding must not push the run to frame 31. The loop
  // goes on to 40 so that a late run would show its frame.
  for (frames = 1; frames <= 40 && ranOn < 0; ++frames) f.advance(1.0 / 60.0);
  EXPECT_EQ(ranOn, 30);
}

TEST(Routines, AStoppedRoutineNeverRuns) {
  Routines r;
  int runs = 0;
  const RoutineHandle h = r.start(1.0, [&] { ++runs; });
  EXPECT_TRUE(r.stop(h));
  EXPECT_FALSE(r.running(h));
  EXPECT_FALSE(r.stop(h));  // no longer waiting
  r.advance(5);
  EXPECT_EQ(runs, 0);
  // A stopped routine does not count as waiting, so there is nothing to jump to.
  EXPECT_FALSE(r.runNext());
  EXPECT_FALSE(r.stop(RoutineHandle()));  // an empty handle names nothing
}

TEST(Routines, StopAllStopsEverything) {
  Routines r;
  int runs = 0;
  r.start(1, [&] { ++runs; });
  // A first delay of 0 does not run the routine inside the call; it waits for the next advance, so
  // stopAll() still catches it.
  r.startRepeating(0, 1, [&] { ++runs; });
  r.stopAll();
  r.advance(5);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(r.pending(), 0u);
}

TEST(Routines, EqualDueTimesRunInStartOrder) {
  Routines r;
  std::string order;
  r.start(1.0, [&] { order += 'a'; });
  r.start(0.5, [&] { order += 'x'; });
  r.start(1.0, [&] { order += 'b'; });
  r.advance(0.5);
  r.start(0.5, [&] { order += 'c'; });  // due at 1.0 as well, started last
  // Both this and the line above fall due at 0.5 + 0.5 = 1.0, level with a and b. These values are
  // exact in binary, so the tie is a true one and the start order alone decides.
  r.start(1.0 - 0.5, [&] { order += 'd'; });
  // Goes to 1.5, past the shared due time, so one advance has to run all four in order.
  r.advance(1.0);
  EXPECT_EQ(order, "xabcd");
}

TEST(Routines, ARunningRoutineMayStartAndStopOthers) {
  Routines r;
  std::vector<std::string> log;
  // Declared out here because the routine below fills it in while it runs, and the test asks about
  // it afterwards.
  RoutineHandle later;
  RoutineHandle victim = r.start(2.0, [&] { log.push_back("victim"); });
  r.start(1.0, [&] {
    log.push_back("first");
    r.stop(victim);
    r.start(0.0, [&] { log.push_back("immediate"); });  // same advance, same time
    later = r.start(0.5, [&] { log.push_back("later"); });
  });
  r.start(1.0, [&] { log.push_back("second"); });
  r.advance(1.0);
  // The routine started with no delay waits behind the one already due at the same time.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "immediate"}));
  // Started at 1.0 with a delay of 0.5, it is due at 1.5 and so outside the first advance.
  EXPECT_TRUE(r.running(later));
  // Takes the clock to 6.0, past the 2.0 at which the victim was due; its absence from the log
  // shows that the stop inside a routine held.
  r.advance(5.0);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "immediate", "later"}));
}

TEST(Routines, ClockStandsAtEachRoutinesDueTimeWhileItRuns) {
  Routines r;
  std::vector<double> seen;
  r.start(0.25, [&] { seen.push_back(r.now()); });
  r.start(0.75, [&] { seen.push_back(r.now()); });
  // A single advance halts at 0.25 and at 0.75 on its way to 1.0, so code reading now() gets its
  // own due time and not the end of the frame.
  r.advance(1.0);
  EXPECT_EQ(seen, (std::vector<double>{0.25, 0.75}));
  EXPECT_DOUBLE_EQ(r.now(), 1.0);
}

TEST(Routines, RepeatingRoutinesRunAtTheirIntervalUntilStopped) {
  Routines r;
  std::vector<double> times;
  // Declared before the start because the routine captures it by reference: the handle is assigned
  // before the first run, so the routine can stop itself through it.
  RoutineHandle h;
  h = r.startRepeating(0.5, 0.25, [&] {
    times.push_back(r.now());
    if (times.size() == 4) r.stop(h);  // a routine may stop itself
  });
  // Long enough for many more runs, yet the fourth one, at 0.5 + 3 * 0.25 = 1.25, is the last: the
  // stop takes effect within the same advance.
  r.advance(10);
  EXPECT_EQ(times, (std::vector<double>{0.5, 0.75, 1.0, 1.25}));
  EXPECT_FALSE(r.running(h));

  Routines s;
  int ticks = 0;
  const RoutineHandle g = s.startRepeating(0, 1, [&] { ++ticks; });
  // An advance by nothing still runs what is already due.
  s.advance(0);
  EXPECT_EQ(ticks, 1);
  // Runs at 1 and at 2 are both caught up in this one step, giving three with the run at 0. The
  // next is due at 3.
  s.advance(2.5);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(s.running(g));
  EXPECT_TRUE(s.stop(g));
  s.advance(5);
  EXPECT_EQ(ticks, 3);
}

TEST(Routines, RunNextJumpsToTheEarliestWaitingRoutine) {
  Routines r;
  std::string order;
  r.start(3, [&] { order += '3'; });
  r.start(1, [&] { order += '1'; });
  EXPECT_TRUE(r.runNext());
  EXPECT_EQ(order, "1");
  EXPECT_DOUBLE_EQ(r.now(), 1.0);
  EXPECT_TRUE(r.runNext());
  EXPECT_EQ(order, "13");
  EXPECT_DOUBLE_EQ(r.now(), 3.0);
  // With no routine left there is no due time to jump to, so the clock stays at 3.
  EXPECT_FALSE(r.runNext());
  EXPECT_DOUBLE_EQ(r.now(), 3.0);
}

TEST(Routines, NegativeDelaysMeanNow) {
  Routines r;
  int runs = 0;
  r.start(-1, [&] { ++runs; });
  // The delay of -1 is cut to 0, so the routine is due at the present time and not in the past.
  EXPECT_DOUBLE_EQ(r.nextDue(), 0.0);
  r.advance(-5);  // the clock never goes back
  EXPECT_EQ(runs, 1);
  EXPECT_DOUBLE_EQ(r.now(), 0.0);
}

// ---- Frame --------------------------------------------------------------------------------

TEST(Frame, CallbackGetsTheFrameTimeBeforeTheRoutinesOfThatFrame) {
  headless::HeadlessPlatform engine;
  std::vector<std::string> log;
  engine.frame.setCallback([&](float dt) {
    log.push_back("frame " + std::to_string(dt) + " at " + std::to_string(engine.routines.now()));
  });
  engine.routines.start(0.05, [&] { log.push_back("routine"); });
  // The callback runs while the routine clock is still at 0.0; the clock then moves to 0.1,
  // passing the routine due at 0.05. Hence the order frame, routine, frame.
  engine.step(0.1f);
  engine.step(0.25f);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "frame " + std::to_string(0.1f) + " at " + std::to_string(0.0));
  EXPECT_EQ(log[1], "routine");
  // Finding the text at position 0 means that the line begins with it. The clock reading at its
  // end is left out of the comparison.
  EXPECT_EQ(log[2].rfind("frame " + std::to_string(0.25f), 0), 0u);
  EXPECT_FLOAT_EQ(engine.frame.lastDelta(), 0.25f);
  EXPECT_EQ(engine.frame.count(), 2u);
  // The float steps are not exactly 0.1 and 0.35 once widened to double, so the sum is compared
  // with a margin.
  EXPECT_NEAR(engine.routines.now(), 0.35, 1e-6);
}

TEST(Frame, TickWithoutCallbackOnlyCounts) {
  Frame frame;
  frame.tick(0.5f);
  EXPECT_EQ(frame.count(), 1u);
  EXPECT_FLOAT_EQ(frame.lastDelta(), 0.5f);
}

// ---- Store --------------------------------------------------------------------------------

TEST(MemoryStore, HasGetSetAndCountedSaves) {
  headless::HeadlessPlatform engine;
  // Two views of one store: what is set through the interface shows up in values(), and saved()
  // shows what the last save() wrote.
  Store& store = engine.store();
  MemoryStore& memory = engine.memoryStore();
  EXPECT_FALSE(store.has("rule0"));
  EXPECT_EQ(store.get("rule0"), 0);
  EXPECT_EQ(store.get("rule0", 7), 7);
  store.set("rule0", 3);
  EXPECT_TRUE(store.has("rule0"));
  EXPECT_EQ(store.get("rule0", 7), 3);
  EXPECT_EQ(memory.saves(), 0);
  EXPECT_TRUE(memory.saved().empty());  // set is kept, but a restart would not see it yet
  store.save();
  // Changed after the save, so the values in use and the saved ones now differ: 4 against 3 for
  // rule0, and ukind is in the first alone until the next save.
  store.set("rule0", 4);
  store.set("ukind", -1);
  EXPECT_EQ(memory.saves(), 1);
  EXPECT_EQ(memory.saved().at("rule0"), 3);
  EXPECT_EQ(memory.saved().count("ukind"), 0u);
  EXPECT_EQ(memory.values().at("rule0"), 4);
  store.save();
  EXPECT_EQ(memory.saves(), 2);
  EXPECT_EQ(memory.saved().at("ukind"), -1);
}

// ---- Random -------------------------------------------------------------------------------

TEST(RandomStream, RangeStaysWithinItsBoundsAndReachesEveryValue) {
  // A fixed seed makes the draws the same on each run, so the check that all six values turn up
  // cannot fail by chance.
  RandomStream r(42);
  std::set<int> seen;
  for (int n = 0; n < 2000; ++n) {
    const int x = r.range(3, 9);
    ASSERT_GE(x, 3);
    ASSERT_LT(x, 9);
    seen.insert(x);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8}));
  for (int n = 0; n < 200; ++n) {
    const int x = r.range(-5, -2);
    ASSERT_GE(x, -5);
    ASSERT_LT(x, -2);
  }
  EXPECT_EQ(r.range(4, 5), 4);
  EXPECT_EQ(r.range(4, 4), 4);  // an empty range gives its lower bound
  // Reversed bounds count as an empty range too, and the first argument comes back even though it
  // is the larger.
  EXPECT_EQ(r.range(9, 2), 9);
  for (int n = 0; n < 200; ++n) {
    // The span INT_MAX - INT_MIN does not fit in an int, so it has to be worked out in a wider or
    // unsigned type.
    const int x = r.range(INT_MIN, INT_MAX);  // the widest span does not overflow
    ASSERT_LT(x, INT_MAX);
  }
  for (int n = 0; n < 200; ++n) {
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(RandomStream, SeedingRepeatsTheSequence) {
  // Takes the stream by reference, so each call moves it on by 20 draws. That is why a must be
  // seeded again before it can repeat its first sequence.
  auto draw = [](RandomStream& r) {
    std::vector<int> out;
    for (int n = 0; n < 20; ++n) out.push_back(r.range(0, 1000));
    return out;
  };
  RandomStream a(7);
  RandomStream b(7);
  RandomStream c(8);
  const auto first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  a.seed(7);
  EXPECT_EQ(draw(a), first);
}

TEST(RandomStream, ThePlatformsStreamsAreSeparateAndSeeded) {
  headless::HeadlessPlatform one(5);
  headless::HeadlessPlatform two(5);
  std::vector<int> wall1, wall2, ai1, ai2;
  for (int n = 0; n < 10; ++n) {
    wall1.push_back(one.wallRandom.range(0, 136));
    ai1.push_back(one.aiRandom.range(0, 136));
    one.displayRandom.range(0, 136);
  }
  // Drawing from the computer players' stream does not move the wall.
  for (int n = 0; n < 10; ++n) {
    // Two draws a round here against one in the first platform, and all of them before its wall is
    // drawn. If the streams shared state, the walls would differ.
    ai2.push_back(two.aiRandom.range(0, 136));
    two.aiRandom.range(0, 136);
  }
  for (int n = 0; n < 10; ++n) wall2.push_back(two.wallRandom.range(0, 136));
  EXPECT_EQ(wall1, wall2);
  // Both come from the same platform seed, so each stream must turn it into a sequence of its own.
  EXPECT_NE(wall1, ai1);
  // Only the first draws can be compared: the second platform threw away every other number, so
  // ai2[1] is its third draw and ai1[1] the second.
  EXPECT_EQ(ai1[0], ai2[0]);
}

// ---- Scene --------------------------------------------------------------------------------

TEST(Scene, FindsByExactNameAndTagInCreationOrder) {
  Scene scene;
  GameObject& a = scene.create("tile");
  GameObject& b = scene.create("tile");
  GameObject& c = scene.create("Tile", &a);
  a.setTag("MainCamera");
  c.setTag("MainCamera");
  EXPECT_EQ(scene.find("tile"), &a);
  // Matching is case-sensitive, so the child named Tile is not hidden by the two earlier objects
  // named tile.
  EXPECT_EQ(scene.find("Tile"), &c);
  EXPECT_EQ(scene.find("til"), nullptr);
  EXPECT_EQ(scene.findWithTag("MainCamera"), &a);
  EXPECT_EQ(scene.findAllWithTag("MainCamera"), (std::vector<GameObject*>{&a, &c}));
  EXPECT_EQ(scene.findWithTag("PivotTag"), nullptr);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&a, &b}));
  EXPECT_EQ(a.findChild("Tile"), &c);
  EXPECT_EQ(b.findChild("Tile"), nullptr);
  EXPECT_EQ(scene.size(), 3u);
}

// Lookups by name follow renaming: the first object in creation order always answers.
TEST(Scene, FindFollowsRenamingInCreationOrder) {
  Scene scene;
  GameObject& a = scene.create("x");
  GameObject& b = scene.create("y");
  GameObject& c = scene.create("x");
  a.setName("z");  // the next "x" answers
  EXPECT_EQ(scene.find("x"), &c);
  EXPECT_EQ(scene.find("z"), &a);
  c.setName("w");  // no "x" is left
  EXPECT_EQ(scene.find("x"), nullptr);
  b.setName("z");  // a later object does not take an earlier one's name over
  EXPECT_EQ(scene.find("z"), &a);
  EXPECT_EQ(scene.find("y"), nullptr);
  a.setName("q");  // ... until the earlier one gives it up
  EXPECT_EQ(scene.find("z"), &b);
  // All three objects end up sharing one name, and the first created answers for it.
  c.setName("q");
  b.setName("q");
  a.setName("q");  // renaming to the same name changes nothing
  EXPECT_EQ(scene.find("q"), &a);
  GameObject loose("q");  // an object of no scene may be renamed
  loose.setName("r");
  EXPECT_EQ(scene.find("r"), nullptr);
}

// A whole scene copied after an object already there: same order, links and data, and
// pictures and materials of its own.
TEST(Scene, AppendCopiesEveryObjectWithItsLinks) {
  Scene source;
  GameObject& root = source.create("root");
  GameObject& b = source.create("b");
  GameObject& a = source.create("a", &root);
  // root's children are now a, b although b was created first. The copy has to take the child
  // lists as they stand and not rebuild them from the creation order.
  b.setParent(&root);  // children in an order other than creation
  source.create("leaf", &a).addImage().sprite = "tile_1";
  a.setTag("tag");
  a.setActive(false);
  a.localPosition = {1, 2, 3};
  b.addRenderer().materials.push_back(std::make_shared<Material>());
  b.addButton().addListener([] {});

  Scene scene;
  GameObject& before = scene.create("a");
  // Returns the index of the first copied object. One object was there before, so root, b, a and
  // leaf become 1, 2, 3 and 4.
  ASSERT_EQ(scene.append(source), 1u);
  ASSERT_EQ(scene.size(), 5u);
  // The copied a has the same name but comes later, so the object already there keeps answering.
  EXPECT_EQ(scene.find("a"), &before);
  GameObject& root2 = scene.at(1);
  EXPECT_EQ(root2.name(), "root");
  EXPECT_EQ(root2.parent(), nullptr);
  EXPECT_EQ(root2.children(), (std::vector<GameObject*>{&scene.at(3), &scene.at(2)}));
  GameObject& a2 = scene.at(3);
  EXPECT_EQ(a2.parent(), &root2);
  EXPECT_EQ(a2.tag(), "tag");
  EXPECT_FALSE(a2.activeSelf());
  EXPECT_FLOAT_EQ(a2.localPosition.z, 3.0f);
  EXPECT_EQ(scene.find("leaf"), &scene.at(4));
  EXPECT_EQ(scene.at(4).parent(), &a2);
  EXPECT_EQ(scene.at(4).image()->sprite, "tile_1");
  EXPECT_NE(scene.at(4).image(), source.at(3).image());
  EXPECT_NE(scene.at(2).renderer()->materials[0], b.renderer()->materials[0]);
  // Listeners are not carried over: they may refer to objects of the source scene.
  EXPECT_EQ(scene.at(2).button()->listenerCount(), 0u);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&before, &root2}));
}

TEST(Scene, ActiveInHierarchyNeedsEveryAncestorActive) {
  Scene scene;
  GameObject& root = scene.create("root");
  GameObject& child = scene.create("child", &root);
  EXPECT_TRUE(child.activeInHierarchy());
  root.setActive(false);
  // Switching a parent off leaves the child's own flag alone, so the child comes back as it was
  // when the parent does.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
}

TEST(Scene, CloneCopiesTheCurrentStateWithoutParentOrListeners) {
  Scene scene;
  GameObject& parent = scene.create("Canvas");
  GameObject& original = scene.create("pai", &parent);
  original.setTag("tile");
  original.setActive(false);
  original.localPosition = {1, 2, 3};
  original.localEulerAngles = {0, 90, 0};
  original.localScale = {2, 2, 2};
  original.addImage().color = Color{0.5f, 0.5f, 0.5f, 1};
  original.addText().text = "5";
  Button& button = original.addButton();
  button.interactable = false;
  int clicks = 0;
  button.addListener([&] { ++clicks; });
  Renderer& renderer = original.addRenderer();
  renderer.materials.push_back(std::make_shared<Material>(Material{"face", "man5", Color{}}));
  original.addAudio().clip = "HAI";
  GameObject& face = scene.create("face", &original);
  GameObject& back = scene.create("back", &original);
  back.localPosition = {0, 0, 1};
  // The state at the time of the clone is copied, not the authored one.
  original.localPosition.x = 5;

  GameObject& copy = scene.clone(original);
  EXPECT_EQ(copy.name(), "pai");
  EXPECT_EQ(copy.tag(), "tile");
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.parent(), nullptr);
  EXPECT_EQ(copy.localPosition, (Vec3{5, 2, 3}));
  EXPECT_EQ(copy.localEulerAngles, (Vec3{0, 90, 0}));
  EXPECT_EQ(copy.localScale, (Vec3{2, 2, 2}));
  ASSERT_NE(copy.image(), nullptr);
  EXPECT_NE(copy.image(), original.image());
  EXPECT_EQ(copy.image()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(copy.text()->text, "5");
  ASSERT_NE(copy.button(), nullptr);
  EXPECT_FALSE(copy.button()->interactable);
  EXPECT_EQ(copy.button()->listenerCount(), 0u);
  // Checks by effect as well as by count: a click on the copy must not reach the listener of the
  // original.
  copy.button()->click();
  EXPECT_EQ(clicks, 0);
  // Asking for a component that an object does not have gives null, and a clone gains none that
  // its template lacked.
  EXPECT_EQ(copy.camera(), nullptr);
  EXPECT_EQ(copy.audio()->clip, "HAI");
  // Materials are the clone's own.
  ASSERT_EQ(copy.renderer()->materials.size(), 1u);
  copy.renderer()->materials[0]->texture = "pin5";
  EXPECT_EQ(original.renderer()->materials[0]->texture, "man5");
  // Children are copied in order, under the copy.
  ASSERT_EQ(copy.children().size(), 2u);
  EXPECT_EQ(copy.children()[0]->name(), "face");
  EXPECT_EQ(copy.children()[1]->name(), "back");
  EXPECT_EQ(copy.children()[1]->localPosition, (Vec3{0, 0, 1}));
  EXPECT_EQ(copy.children()[0]->parent(), &copy);
  EXPECT_NE(copy.children()[0], &face);
  EXPECT_EQ(original.children().size(), 2u);
  // The copy is found after the template, by the same name.
  EXPECT_EQ(scene.find("pai"), &original);
  // Canvas, pai, face and back make four; the clone adds pai, face and back again. The Canvas is
  // not copied, being the parent and not a child.
  EXPECT_EQ(scene.size(), 7u);
}

struct Marker : Behaviour {
  int value = 0;
};

TEST(Scene, ComponentsAreFoundByTypeAndNotCloned) {
  Scene scene;
  GameObject& object = scene.create("GameController");
  Marker& marker = object.addComponent<Marker>();
  EXPECT_EQ(marker.gameObject(), &object);
  EXPECT_EQ(object.getComponent<Marker>(), &marker);
  // The lookup also matches a base class, so asking for Behaviour finds the Marker.
  EXPECT_EQ(object.getComponent<Behaviour>(), &marker);
  GameObject& copy = scene.clone(object);
  EXPECT_EQ(copy.getComponent<Marker>(), nullptr);
}

TEST(Scene, ButtonListenersRunInOrderAndOnlyThoseThereAtTheClick) {
  Button button;
  std::string order;
  button.addListener([&] {
    order += '1';
    // Each click adds one more listener while the list is being run. It must neither run in that
    // click nor upset the listeners after it: the first click gives 12, the second 123.
    button.addListener([&] { order += '3'; });
  });
  button.addListener([&] { order += '2'; });
  button.click();
  EXPECT_EQ(order, "12");
  button.click();
  EXPECT_EQ(order, "12123");
  button.removeAllListeners();
  button.click();
  EXPECT_EQ(order, "12123");
}

TEST(Scene, SiblingOrder) {
  Scene scene;
  GameObject& canvas = scene.create("Canvas");
  GameObject& a = scene.create("a", &canvas);
  GameObject& b = scene.create("b", &canvas);
  GameObject& c = scene.create("c", &canvas);
  auto names = [&] {
    std::string s;
    for (const GameObject* o : canvas.children()) s += o->name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(c.siblingIndex(), 2u);
  a.setAsLastSibling();
  EXPECT_EQ(names(), "bca");
  a.setAsFirstSibling();
  EXPECT_EQ(names(), "abc");
  // The object is taken out first and then put in at the index: abc without c is ab, and c at
  // place 1 gives acb.
  c.setSiblingIndex(1);
  EXPECT_EQ(names(), "acb");
  a.setSiblingIndex(99);  // past the end: last
  EXPECT_EQ(names(), "cba");
  EXPECT_EQ(a.siblingIndex(), 2u);
  // Re-parenting, also under the same parent, makes the object the last child.
  c.setParent(&canvas);
  EXPECT_EQ(names(), "bac");
  GameObject& other = scene.create("other");
  b.setParent(&other);
  EXPECT_EQ(names(), "ac");
  EXPECT_EQ(b.parent(), &other);
  EXPECT_EQ(other.children(), (std::vector<GameObject*>{&b}));
  b.setParent(nullptr);
  EXPECT_EQ(b.parent(), nullptr);
  EXPECT_TRUE(other.children().empty());
  // A parent cannot become its own descendant.
  other.setParent(&canvas);
  // The canvas is already the parent of other, so this would close a loop, and any walk up the
  // parents would never end. The call is refused and changes nothing.
  canvas.setParent(&other);
  EXPECT_EQ(canvas.parent(), nullptr);
}

// Many children leaving a long list, from its front, its middle and its end: the rest keep
// their order and know their places.
TEST(Scene, ChildrenKeepTheirOrderAsOthersLeave) {
  Scene scene;
  GameObject& canvas = scene.create("Canvas");
  GameObject& other = scene.create("other");
  std::vector<GameObject*> all;
  for (int i = 0; i < 300; ++i) all.push_back(&scene.create(std::to_string(i), &canvas));
  std::vector<GameObject*> kept;
  std::vector<GameObject*> moved;
  for (int i = 0; i < 300; ++i) {
    GameObject* o = all[static_cast<std::size_t>(i)];
    // Takes every third child, the first included, and the last ten, so children leave from all
    // parts of the list while those between stay.
    if (i % 3 == 0 || i >= 290) {
      o->setParent(&other);
      moved.push_back(o);
    } else {
      kept.push_back(o);
    }
  }
  kept[5]->setParent(&canvas);  // again under the same parent: now the last
  // Appended before the erase, because erasing shifts the later elements and index 5 would then
  // name another object.
  kept.push_back(kept[5]);
  kept.erase(kept.begin() + 5);
  EXPECT_EQ(canvas.children(), kept);
  EXPECT_EQ(other.children(), moved);
  // Each remaining child must report the place it now has, though many before it have left.
  for (std::size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i]->siblingIndex(), i);
  kept[10]->setAsFirstSibling();
  EXPECT_EQ(canvas.children()[0], kept[10]);
  // Moving the eleventh child to the front shifts the ten before it by one; those after it, from
  // index 11 on, keep their places.
  EXPECT_EQ(kept[11]->siblingIndex(), 11u);
  EXPECT_EQ(canvas.findChild("4"), all[4]);
  EXPECT_EQ(canvas.findChild("3"), nullptr);
}

TEST(SpriteLibrary, LoadsAFilesSpritesInOrder) {
  SpriteLibrary sprites;
  // Added out of alphabetical order on purpose: loadAll must give them back as added and not
  // sorted.
  sprites.add("digits", "1");
  sprites.add("digits", "0");
  const auto all = sprites.loadAll("digits");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].name, "1");
  EXPECT_EQ(all[1].file, "digits");
  EXPECT_TRUE(sprites.loadAll("nothing").empty());
}

TEST(Log, KeepsLines) {
  Log log;
  log.write("ad loaded");
  log.write("ad failed");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"ad loaded", "ad failed"}));
}

// However long the game runs, the log keeps its latest lines and no more; its file gets all.
TEST(Log, KeepsTheLatestLinesAndNoMore) {
  const std::string file = ::testing::TempDir() + "mahjong-log-kept.txt";
  // The log adds to the end of an existing file, so one left by an earlier run would spoil the
  // count.
  std::remove(file.c_str());
  Log log;
  ASSERT_TRUE(log.setFile(file));
  std::size_t most = 0;
  // Several times what is kept, so old lines are dropped more than once, and 7 over so that the
  // end does not fall on a round multiple.
  constexpr int kWritten = 10 * static_cast<int>(Log::kKeptLines) + 7;
  for (int i = 0; i < kWritten; ++i) {
    log.write("line " + std::to_string(i));
    most = std::max(most, log.lines().size());
    ASSERT_EQ(log.lines().back(), "line " + std::to_string(i));
  }
  // The list may grow to twice the kept number before the oldest lines go. Dropping them in
  // batches spares moving the whole list at each write.
  EXPECT_EQ(most, 2 * Log::kKeptLines);
  ASSERT_GE(log.lines().size(), Log::kKeptLines);
  const std::size_t kept = log.lines().size();
  for (std::size_t i = 0; i < kept; ++i) {
    ASSERT_EQ(log.lines()[i], "line " + std::to_string(kWritten - kept + i));
  }
  // The log is still open here, so the count also shows that its lines reach the file without
  // waiting for it to be closed.
  std::FILE* written = std::fopen(file.c_str(), "r");
  ASSERT_NE(written, nullptr);
  int count = 0;
  for (int c; (c = std::fgetc(written)) != EOF;) count += c == '\n';
  std::fclose(written);
  std::remove(file.c_str());
  EXPECT_EQ(count, kWritten);
}

// What a stream holds from the start.
std::string contents(std::FILE* f) {
  // C requires a flush or a change of position between writing to a stream and reading from it.
  std::fflush(f);
  std::rewind(f);
  std::string out;
  for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  return out;
}

TEST(Log, PrintsTheErrorsOrEveryLineAsAskedAndEveryLineToItsFile) {
  struct Case {
    Log::Echo echo;
    const char* printed;
  };
  const std::string file = ::testing::TempDir() + "mahjong-log-test.txt";
  std::remove(file.c_str());
  // The three cases use one file in turn, each with a new Log, so what is printed varies while the
  // kept lines and the file must not.
  for (const Case c : {Case{Log::Echo::None, ""}, Case{Log::Echo::Errors, "no sound device\n"},
                       Case{Log::Echo::All, "ad loaded\nno sound device\n"}}) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    Log log;
    log.setEcho(c.echo, out);
    ASSERT_TRUE(log.setFile(file));
    log.write("ad loaded");
    log.error("no sound device");
    EXPECT_EQ(contents(out), c.printed);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ad loaded", "no sound device"}));
    std::fclose(out);
  }
  // The file is appended to: each run's two lines, whatever was printed.
  std::FILE* written = std::fopen(file.c_str(), "r");
  ASSERT_NE(written, nullptr);
  std::string all;
  for (int n = 0; n < 3; ++n) all += "ad loaded\nno sound device\n";
  EXPECT_EQ(contents(written), all);
  std::fclose(written);
  std::remove(file.c_str());
  Log log;
  // The folders are not made on demand: a path that cannot be opened is reported as false.
  EXPECT_FALSE(log.setFile(::testing::TempDir() + "no-such-folder/x/log.txt"));
}

}  // namespace
}  // namespace platform
