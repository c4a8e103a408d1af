// The start-up's own steps: the viewport, the web view, the screen matrix, the developer
// switch, and what happens when the scene lacks what the start-up needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/scene/scene_loader.h"
#include "startup/viewport.h"
#include "support/boot_fixture.h"

namespace mahjong::testing {
namespace {

// Checks single start-up pieces called directly and the state that a whole boot leaves behind.
// Tests that need a booted game fill in BootSettings, construct a BootedGame from it and then read
// the game, the problem list or the log. The scene loader tests feed it text or small folders and
// compare objects, counts and exact problem messages. Two tests write scene files to a folder of
// their own under the system's temporary directory and remove it at the end.
TEST(Viewport, FitsTheSixteenByNineArea) {
  struct Case {
    int width, height;
    startup::Viewport expected;
  };
  // With r = height / width, a screen taller than 9/16 = 0.5625 keeps its full width and uses
  // 0.5625 / r of its height: 0.5625 / 0.75 = 0.75, and the remaining 0.25 is split into 0.125 on
  // each side. A wider screen uses r / 0.5625 of its width: 0.45 / 0.5625 = 0.8, which leaves 0.1
  // at each side.
  const Case cases[] = {
      {1920, 1080, {0.0f, 0.0f, 1.0f, 1.0f}},     // exactly 16:9
      {1600, 1200, {0.0f, 0.125f, 1.0f, 0.75f}},  // taller (r = 0.75)
      {2000, 900, {0.1f, 0.0f, 0.8f, 1.0f}},      // wider (r = 0.45)
      {2340,
       1080,
       {(1.0f - (1080.0f / 2340.0f) / 0.5625f) / 2.0f, 0.0f, (1080.0f / 2340.0f) / 0.5625f,
        1.0f}},  // a phone held sideways
  };
  for (const Case& c : cases) {
    const auto v = startup::fitViewport(c.width, c.height);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5) << c.width;
    EXPECT_NEAR(v.y, c.expected.y, 1e-5) << c.width;
    EXPECT_NEAR(v.width, c.expected.width, 1e-5) << c.width;
    EXPECT_NEAR(v.height, c.expected.height, 1e-5) << c.width;
  }
  // The main camera gets it (as a centre and a size) with the orthographic size 4.5.
  BootSettings s;
  s.screenWidth = 1600;
  s.screenHeight = 1200;
  BootedGame b(s);
  ASSERT_NE(b.game.cam, nullptr);
  EXPECT_FLOAT_EQ(b.game.cam->orthographicSize, 4.5f);
  // The taller case from above: fitViewport gives y = 0.125 and height 0.75, so the centre is
  // 0.125 + 0.375 = 0.5.
  EXPECT_FLOAT_EQ(b.game.cam->viewport.y, 0.5f);
  EXPECT_FLOAT_EQ(b.game.cam->viewport.height, 0.75f);
  EXPECT_FLOAT_EQ(b.game.cam->viewport.width, 1.0f);
}

TEST(WebView, IsCreatedHiddenWithItsMarginsAndTheCallbackLogs) {
  BootSettings s;
  // The left and right margins expected below hold for this screen size.
  s.screenWidth = 1080;
  s.screenHeight = 720;
  BootedGame b(s);
  auto& view = b.webView();
  EXPECT_EQ(view.creates, 1);
  EXPECT_FALSE(view.visible());
  EXPECT_EQ(view.left, 67);
  EXPECT_EQ(view.right, 216);
  EXPECT_EQ(view.top, 0);
  EXPECT_EQ(view.bottom, 0);
  EXPECT_FALSE(view.options.transparent);
  EXPECT_TRUE(view.options.zoom);
  // The next line calls it, so the test has to stop here if no callback was set.
  ASSERT_TRUE(view.loaded);
  view.loaded("pages/rules.html");
  const auto& log = b.engine.log.lines();
  EXPECT_EQ(log.back(), "CallOnLoaded[pages/rules.html]");
}

// The view shows only the game's own pages; web addresses go to the system browser; anything
// else is refused.
TEST(WebView, ShowsOnlyTheGamesOwnPages) {
  // No boot is needed: the recorders note which pages were shown and which addresses went to the
  // browser.
  platform::AppRecorder app;
  platform::WebViewRecorder view(app);
  struct Case {
    const char* url;
    bool shown;
    bool browser;
  };
  // Two false flags mean refused. The refused rows cover a parent step, a doubled slash, an
  // absolute path, other schemes, a space after the #, a wrong extension, a missing or malformed
  // host and an empty address.
  const Case cases[] = {
      {"pages/rules.html", true, false},
      {"pages/yaku.html#pinfu", true, false},
      {"pages/en/rules.html", true, false},
      {"https://example.org/rules.html", false, true},
      {"http://example.org/", false, true},
      {"pages/../secret.html", false, false},
      {"pages//rules.html", false, false},
      {"/etc/passwd", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"pages/rules.html#a b", false, false},
      {"pages/rules.txt", false, false},
      {"https://", false, false},
      {"https://host name/", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    // Both lists grow from call to call; emptying them for each row makes the expected sizes 0 or
    // 1.
    view.pages.clear();
    app.openedUrls.clear();
    EXPECT_EQ(view.load(c.url), c.shown) << c.url;
    EXPECT_EQ(view.pages.size(), c.shown ? 1u : 0u) << c.url;
    EXPECT_EQ(app.openedUrls.size(), c.browser ? 1u : 0u) << c.url;
  }
  // A link followed on a page obeys the same rule.
  view.pages.clear();
  EXPECT_FALSE(view.navigate("https://example.org/"));
  EXPECT_TRUE(view.pages.empty());
}

TEST(ScreenMatrix, IsTheSixteenByNineDrawArea) {
  BootedGame b;
  GameController& g = b.game;
  struct Case {
    float w, h, rate;
    int x, y;
  };
  // The rate is pixels per unit of a 16 by 9 area, limited by the tighter side. At 2400 x 1080 the
  // height decides: 1080 / 9 = 120, the area is 1920 wide, and half of the spare 480 is the offset
  // 240. At 1000 x 1000 the width decides: 1000 / 16 = 62.5, the area is 562.5 high, and half of
  // the spare 437.5 is 218.75, expected as 219.
  const Case cases[] = {{1600, 900, 100, 0, 0},
                        {1920, 1080, 120, 0, 0},
                        {2400, 1080, 120, 240, 0},
                        {1000, 1000, 62.5f, 0, 219}};
  for (const Case& c : cases) {
    g.UpdateScreenMatrix(c.w, c.h);
    EXPECT_FLOAT_EQ(g.m_DrawScaleRate, c.rate) << c.w;
    EXPECT_EQ(g.m_DrawOffset_x, c.x) << c.w;
    EXPECT_EQ(g.m_DrawOffset_y, c.y) << c.w;
  }
  // The 1000 x 1000 case is still set, yet the point comes back unchanged: neither the rate nor
  // the offset is applied to it.
  const auto p = g.ScreenPosToDrawPos({12.5f, -3.0f});
  EXPECT_FLOAT_EQ(p.x, 12.5f);
  EXPECT_FLOAT_EQ(p.y, -3.0f);
}

// The developer switch starts an automatic match instead of the title; only a boot option (the
// headless tools and the tests) sets it.
TEST(DeveloperSwitch, StartsAnAutomaticMatchInsteadOfTheTitle) {
  BootSettings s;
  s.tocyu = 1;
  BootedGame automatic(s);
  const auto& log = automatic.engine.log.lines();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "start-up: developer switch tocyu set, starting an automatic match"),
            log.end());
  // The title line must be absent too, so the switch replaces the title and does not merely add a
  // match after it.
  EXPECT_EQ(std::find(log.begin(), log.end(), "start-up: title"), log.end());
  EXPECT_NE(automatic.game.SCREEN_PROCESS, automatic.game.SCREEN_TITLE);
  EXPECT_FALSE(automatic.game.title_back->image()->enabled);

  // The counterpart with default settings: the switch is off and the boot ends on the title
  // screen.
  BootedGame normal;
  EXPECT_EQ(normal.game.tocyu, 0);
  EXPECT_EQ(normal.game.SCREEN_PROCESS, normal.game.SCREEN_TITLE);
}

// A scene that lacks objects, tags and components: the start-up names each one and goes on.
TEST(MissingObjects, AreReportedByNameAndNeverDereferenced) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "mahjong_scene_missing";
  // Clears what an aborted earlier run may have left, since the loader would read those files too.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Copies the default scene line by line and damages chosen lines on the way. This relies on one
  // object per line and on the exact spacing of the keys searched for.
  for (const auto& entry : fs::directory_iterator(startup::defaultSceneDir())) {
    std::ifstream in(entry.path());
    std::ofstream out(dir / entry.path().filename());
    std::string line;
    while (std::getline(in, line)) {
      // Drop a 2D object, a listener's button, a face holder, a record and the pivot's tag.
      if (line.find("\"name\": \"kfan\"") != std::string::npos) continue;
      if (line.find("\"name\": \"tensu_dammy\"") != std::string::npos) continue;
      if (line.find("\"name\": \"goumsg\"") != std::string::npos) continue;
      if (line.find("\"name\": \"pai_dammy\"") != std::string::npos) continue;
      if (line.find("\"name\": \"16_9\"") != std::string::npos) {
        // Cuts the 16 characters of the button key with its leading comma, so the line stays valid
        // JSON and the object itself remains. If the key is not found in this form, replace
        // throws.
        line.replace(line.find(", \"button\": true"), 16, "");
      }
      if (line.find("PivotTag") != std::string::npos) {
        // Cuts 19 characters, the tag with its trailing comma and space, so another key has to
        // follow it on the line.
        line.replace(line.find("\"tag\": \"PivotTag\", "), 19, "");
      }
      out << line << "\n";
    }
  }
  BootSettings s;
  s.sceneDir = dir.string();
  BootedGame b(s);
  const auto& p = b.boot.problems;
  // Compares whole messages, so a change of wording in the start-up fails here.
  auto has = [&](const std::string& text) {
    return std::find(p.begin(), p.end(), text) != p.end();
  };
  EXPECT_TRUE(has("missing object \"kfan\""));
  EXPECT_TRUE(has("missing object \"tensu_dammy\""));
  EXPECT_TRUE(has("missing object \"goumsg\""));
  EXPECT_TRUE(has("missing object \"pai_dammy\""));
  EXPECT_TRUE(has("no object tagged \"PivotTag\""));
  EXPECT_TRUE(has("object \"16_9\" has no button for Click_button_tuginotaisen(1)"));
  EXPECT_FALSE(b.boot.ok());
  // The rest is bound as usual.
  EXPECT_NE(b.game.kfu, nullptr);
  // A field whose object is missing stays null, so code using such a field has to allow for that.
  EXPECT_EQ(b.game.goumsg, nullptr);
  // Its holder tensu_dammy is gone, yet the score digit object is still there.
  EXPECT_EQ(b.game.tensu[1][3]->name(), "tensu");
  const auto& log = b.engine.log.lines();
  // Each problem checked this way also reaches the log, with "start-up: " in front.
  EXPECT_NE(std::find(log.begin(), log.end(), "start-up: missing object \"kfan\""), log.end());
  fs::remove_all(dir);
}

// A folder read again gives the same objects in the new scene, and a changed file is read anew.
TEST(SceneData, AFolderReadAgainGivesTheSameSceneAndSeesChanges) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "mahjong_scene_again";
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load. Opening it also discards the old content, which the rewrite of 2.scene below
    // needs.
    std::ofstream(dir / name) << text;
  };
  write("1.scene", "{\"name\": \"P\", \"scripts\": [\"s\"]}\n");
  // The parent is in the other file, so names have to resolve across the folder. The second line
  // repeats the name c1 and carries an unknown key.
  write("2.scene",
        "{\"name\": \"c{i}\", \"family\": {\"i\": [1, 2]}, \"parent\": \"P\"}\n"
        "{\"name\": \"c1\", \"bad\": 1}\n");
  platform::Scene first;
  const platform::SceneLoad one = platform::loadScene(first, dir.string());
  platform::Scene second;
  // A P that exists before the load takes index 0. The loaded children must attach to the loaded P
  // at index 1, and this one must not make the parent name ambiguous.
  second.create("P");
  const platform::SceneLoad two = platform::loadScene(second, dir.string());
  EXPECT_EQ(two.problems, one.problems);
  EXPECT_EQ(two.problems, (std::vector<std::string>{"2.scene:2: unknown key \"bad\""}));
  EXPECT_EQ(two.nameCounts, one.nameCounts);
  // The five are the P made by hand, the loaded P, c1, c2 and the second c1: an unknown key is
  // reported, but its object is still created.
  ASSERT_EQ(second.size(), 5u);
  ASSERT_EQ(two.scripts.size(), 1u);
  EXPECT_EQ(two.scripts[0].object, &second.at(1));
  EXPECT_EQ(second.at(2).parent(), &second.at(1));
  EXPECT_EQ(second.at(1).children().size(), 2u);
  // Of two objects with one name, find gives the earlier.
  EXPECT_EQ(second.find("c1"), &second.at(2));

  // Only this file changes; P and its script come again from the untouched 1.scene.
  write("2.scene", "{\"name\": \"d\", \"parent\": \"P\"}\n");
  platform::Scene third;
  const platform::SceneLoad three = platform::loadScene(third, dir.string());
  EXPECT_TRUE(three.ok());
  ASSERT_EQ(third.size(), 2u);
  EXPECT_EQ(third.find("d")->parent(), third.find("P"));
  EXPECT_EQ(three.scripts[0].object, third.find("P"));
  fs::remove_all(dir);
}

TEST(SceneData, ReportsMalformedLines) {
  platform::Scene scene;
  platform::SceneLoad load;
  platform::loadSceneText(scene,
                          "# a comment\n"
                          "{\"name\": \"a\"}\n"
                          "not json\n"
                          "{\"nome\": \"b\"}\n"
                          "{\"name\": \"c\", \"parent\": \"nowhere\"}\n"
                          "{\"name\": \"d{i}\", \"family\": {\"i\": [3, 1]}}\n"
                          "{\"name\": \"e\", \"colour\": 1}\n"
                          "{\"name\": \"a\"}\n"
                          "{\"name\": \"f\", \"parent\": \"a\"}\n",
                          "t", load);
  ASSERT_EQ(load.problems.size(), 6u);
  // A prefix test; whatever follows this text in the message is left open.
  EXPECT_EQ(load.problems[0].rfind("t:3: not a JSON object", 0), 0u);
  EXPECT_EQ(load.problems[1], "t:4: an object needs a \"name\"");
  EXPECT_EQ(load.problems[2], "t:6: family range \"i\" must be [first, last]");
  EXPECT_EQ(load.problems[3], "t:7: unknown key \"colour\"");
  EXPECT_EQ(load.problems[4], "t:5: parent \"nowhere\" of \"c\" is not in the scene");
  EXPECT_EQ(load.problems[5], "t:9: parent \"a\" is not unique");
  EXPECT_EQ(load.nameCounts.at("a"), 2);
}

TEST(SceneData, FamiliesExpandNamesPlacesAndMaterials) {
  platform::Scene scene;
  platform::SceneLoad load;
  platform::loadSceneText(
      scene,
      "{\"name\": \"P\"}\n"
      "{\"name\": \"t{i}_{j}\", \"family\": {\"i\": [1, 3], \"j\": [1, 2]}, \"parent\": \"P\", "
      "\"at\": [10, 20], \"step\": [100, 0], \"step2\": [0, -5], \"image\": {\"sprite\": "
      "\"tile_{i+1}\", \"size\": [4, 6]}, \"scripts\": [\"s{j}\"]}\n"
      "{\"name\": \"g{i}\", \"family\": {\"i\": [0, 4]}, \"at\": [0, 0], \"step\": [1, 0], "
      "\"cols\": 2, \"row_step\": [0, 10], \"image\": {}}\n"
      "{\"name\": \"holder\", \"renderer\": {\"mesh\": \"tile\", \"materials\": {\"texture\": "
      "\"tile_{i}\", \"range\": [1, 37]}}}\n",
      "t", load);
  ASSERT_TRUE(load.ok()) << load.problems[0];
  // For i = 3 and j = 2, x is 10 + 2 * 100 = 210 and y is 20 + 1 * -5 = 15, since steps count from
  // the first value of each range. The sprite uses i + 1 = 4.
  const platform::GameObject* t32 = scene.find("t3_2");
  ASSERT_NE(t32, nullptr);
  EXPECT_EQ(t32->parent(), scene.find("P"));
  EXPECT_EQ(t32->image()->sprite, "tile_4");
  EXPECT_FLOAT_EQ(t32->image()->rect.x, 210.0f);
  EXPECT_FLOAT_EQ(t32->image()->rect.y, 15.0f);
  // Three values of i times two of j.
  EXPECT_EQ(scene.find("P")->children().size(), 6u);
  // With two columns, the fourth object (index 3) falls in column 1 of row 1: x = 1 and y = 10.
  EXPECT_FLOAT_EQ(scene.find("g3")->image()->rect.x, 1.0f);
  EXPECT_FLOAT_EQ(scene.find("g3")->image()->rect.y, 10.0f);
  const auto& mats = scene.find("holder")->renderer()->materials;
  ASSERT_EQ(mats.size(), 37u);
  // The range starts at 1 and the list at 0, so slot 19 holds tile_20.
  EXPECT_EQ(mats[19]->texture, "tile_20");
  EXPECT_EQ(scene.find("holder")->renderer()->mesh, "tile");
  EXPECT_EQ(load.scripts.size(), 6u);
  // The second entry is i = 1, j = 2: the later family variable runs fastest.
  EXPECT_EQ(load.scripts[1].type, "s2");
}

}  // namespace
}  // namespace mahjong::testing
