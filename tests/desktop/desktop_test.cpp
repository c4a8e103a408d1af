// The desktop backend's pieces that need no window: window-to-canvas mapping, mesh files,
// the settings file and the command line.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/gl/mesh_data.h"
#include "platform/gl/viewport.h"
#include "platform/sdl/file_store.h"
#include "shell/app_options.h"

namespace {

using platform::Vec2;
using platform::gl::letterbox;
using platform::gl::PixelBox;
using platform::gl::windowToCanvas;

TEST(Viewport, LetterboxKeepsSixteenByNineWithCentredBars) {
  EXPECT_EQ(letterbox(1280, 720), (PixelBox{0, 0, 1280, 720}));
  // The box takes the full width here: 800 * 9 / 16 = 450 rows, and the 150 left over split into
  // 75 above and 75 below. In the 2520x1080 case the height decides instead: 1080 * 16 / 9 = 1920
  // columns, leaving 300 at each side.
  EXPECT_EQ(letterbox(800, 600), (PixelBox{0, 75, 800, 450}));       // 4:3: bars above, below
  EXPECT_EQ(letterbox(2520, 1080), (PixelBox{300, 0, 1920, 1080}));  // 21:9: bars at the sides
  // A window with no width gives the default box.
  EXPECT_EQ(letterbox(0, 720), PixelBox{});
}

TEST(Viewport, WindowPositionsMapToTheCanvasThroughTheLetterbox) {
  struct Case {
    int w, h;
    Vec2 window;
    Vec2 canvas;
  };
  // Canvas coordinates span 1280x720 with the origin in the centre and y pointing up, whatever the
  // window's size. In the 800x600 window one pixel is 1280 / 800 = 1.6 canvas units, so y = 20,
  // which is 55 pixels above the box's top edge at 75, maps to 360 + 55 * 1.6 = 448. Positions on
  // a bar are not clamped to the canvas.
  for (const Case& c : {
           Case{1280, 720, {640, 360}, {0, 0}}, Case{1280, 720, {0, 0}, {-640, 360}},
           Case{640, 360, {640, 360}, {640, -360}},
           Case{800, 600, {400, 75}, {0, 360}},      // top edge of the 4:3 box
           Case{800, 600, {400, 20}, {0, 448}},      // on the bar: outside the canvas
           Case{2520, 1080, {300, 540}, {-640, 0}},  // left edge of the 21:9 box
       }) {
    const Vec2 p = windowToCanvas(c.window, c.w, c.h);
    EXPECT_NEAR(p.x, c.canvas.x, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(p.y, c.canvas.y, 0.01f) << c.w << "x" << c.h;
  }
}

// The text names slot1 before slot0, yet the groups come out in slot order, so the quad's indices
// precede the triangle's.
TEST(MeshFile, ReadsSlotsPolygonsAndSharedCorners) {
  const char* obj =
      "# a tile\n"
      "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nv 0 0 1\n"
      "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
      "vn 0 0 -1\n"
      "usemtl slot1\n"
      "f 1/1/1 2/2/1 5/3/1\n"
      "usemtl slot0\n"
      "f 1/1/1 2/2/1 3/3/1 4/4/1\n";
  platform::gl::MeshData mesh;
  std::string error;
  ASSERT_TRUE(platform::gl::parseObj(obj, mesh, error)) << error;
  // The size check must stop the test, since the lines below index both groups.
  ASSERT_EQ(mesh.groups.size(), 2u);
  EXPECT_EQ(mesh.groups[0].slot, 0);
  EXPECT_EQ(mesh.groups[0].count, 6u);  // the quad as two triangles
  EXPECT_EQ(mesh.groups[1].slot, 1);
  EXPECT_EQ(mesh.groups[1].first, 6u);
  // A vertex is a distinct position/texture/normal triple: the triangle reuses 1/1/1 and 2/2/1
  // from the quad, but 5/3/1 and 3/3/1 differ in position, which makes 3 + 4 - 2 = 5.
  EXPECT_EQ(mesh.vertexCount(), 5u);  // corners shared between the faces
}

TEST(MeshFile, RefusesBrokenTextWithoutCrashing) {
  for (const char* bad : {
           "",                                        // nothing
           "v 0 0 0\nv 1 0 0\nv 0 1 0\n",             // no faces
           "v 0 0 0\nf 1 2 3\n",                      // index past the vertices
           "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n",      // two corners
           "v 0 zero 0\nf 1 1 1\n",                   // not a number
           "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/9 2 3\n",  // texture index out of range
           "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 -4 3\n",   // zero and negative out of range
           "v 0 0 0\nusemtl slotX\n",
       }) {
    platform::gl::MeshData mesh;
    std::string error;
    EXPECT_FALSE(platform::gl::parseObj(bad, mesh, error)) << bad;
    EXPECT_FALSE(error.empty());
    // A refused file must leave no indices behind, even when the fault comes after lines that
    // parsed.
    EXPECT_TRUE(mesh.indices.empty());
  }
}

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's files.
    folder = std::filesystem::temp_directory_path() /
             ("mahjong-store-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    // The data folder is deliberately not created here, so a store's first save has to make it.
    path = (folder / "data" / "settings.txt").string();
  }
  void TearDown() override {
    std::error_code ec;
    // Entries cannot be deleted from a folder without write permission, which one test takes away.
    // The error code keeps a missing data folder from throwing during cleanup.
    std::filesystem::permissions(folder / "data", std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(folder, ec);
  }
  std::filesystem::path folder;
  std::string path;
};

TEST_F(FileStoreTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
  {
    // The inner scope destroys this store before the next one opens, so what is read back can come
    // from the file alone, and a destructor that saved would be caught by rule1.
    platform::sdl::FileStore store(path);
    EXPECT_FALSE(store.has("rule0"));
    store.set("rule0", 3);
    store.set("ykun12", -250);
    store.save();
    EXPECT_TRUE(store.lastSaveSucceeded());
    store.set("rule1", 9);  // never saved
  }
  platform::sdl::FileStore again(path);
  EXPECT_EQ(again.get("rule0"), 3);
  EXPECT_EQ(again.get("ykun12"), -250);
  EXPECT_FALSE(again.has("rule1"));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileStoreTest, DamagedOrTruncatedLinesReadAsNoValue) {
  {
    platform::sdl::FileStore store(path);
    store.set("rule0", 12);
    store.set("rule1", 345);
    store.set("rule2", 6);
    store.save();
  }
  std::string text;
  {
    std::ifstream in(path);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // rule1's value changed behind the checksum, then the file cut inside rule2's line.
  const std::size_t at = text.find("rule1=345");
  // The replacement has the same length, so the value is all that changes. If the saved format no
  // longer held this text, find would return npos and replace would throw.
  text.replace(at, 9, "rule1=346");
  text.resize(text.size() - 4);
  // The leading newline ends the cut rule2 line, so the garbage counts as a line of its own.
  text += "\n\x01\xff garbage ===;;\n";
  // The temporary stream closes at the end of the statement, so the damaged text is on disk before
  // the store opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

  platform::Log log;
  platform::sdl::FileStore store(path, &log);
  EXPECT_EQ(store.get("rule0", -1), 12);
  EXPECT_FALSE(store.has("rule1"));
  EXPECT_FALSE(store.has("rule2"));
  // The altered rule1, the cut rule2 and the garbage line make three, reported together in a
  // single log line.
  EXPECT_EQ(store.rejectedLines(), 3);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FileStoreTest, AReadOnlyFolderKeepsValuesInMemory) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes through read-only permissions";
  std::filesystem::create_directories(folder / "data");
  // Read and execute let the folder be listed and entered, but no file can be created in it.
  std::filesystem::permissions(
      folder / "data", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  platform::Log log;
  platform::sdl::FileStore store(path, &log);
  store.set("rule0", 5);
  store.save();
  EXPECT_FALSE(store.lastSaveSucceeded());
  EXPECT_EQ(store.get("rule0"), 5);
  EXPECT_FALSE(log.lines().empty());
}

TEST_F(FileStoreTest, AFileInPlaceOfTheFolderFailsTheSaveOnly) {
  std::filesystem::create_directories(folder);
  // A plain file holds the folder's name, so the settings path cannot be created. This needs no
  // permissions, so the case also runs as root.
  std::ofstream(folder / "data") << "not a folder";
  platform::sdl::FileStore store(path);
  store.set("rule0", 5);
  store.save();
  EXPECT_FALSE(store.lastSaveSucceeded());
  EXPECT_EQ(store.get("rule0"), 5);
}

TEST(AppOptions, ReadsEveryOptionAndRefusesBadOnes) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(parseAppOptions(
      {"--auto", "--frames", "3000", "--screenshot", "t.png", "--seed", "7", "--size", "800x600"},
      o, error))
      << error;
  EXPECT_TRUE(o.autoPlay);
  EXPECT_EQ(o.frames, 3000);
  EXPECT_EQ(o.screenshot, "t.png");
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  // The same options object is parsed into again, so the verbose check below also covers the
  // earlier call.
  ASSERT_TRUE(parseAppOptions(
      {"--version-url", "https://a.example/v.txt", "--certificates", "c.pem", "--matches", "20"}, o,
      error));
  EXPECT_EQ(o.versionUrl, "https://a.example/v.txt");
  EXPECT_EQ(o.matches, 20);
  EXPECT_EQ(o.certificates, "c.pem");
  EXPECT_FALSE(o.verbose);
  ASSERT_TRUE(parseAppOptions({"--verbose", "--log", "game.log"}, o, error));
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.logFile, "game.log");
  // Each entry breaks one rule: a missing or empty value, a zero count, trailing characters, a
  // malformed or negative size, a negative seed, a URL that is not https, or an unknown option.
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"--frames"},
                                             {"--frames", "0"},
                                             {"--frames", "12x"},
                                             {"--size", "800"},
                                             {"--size", "800x-1"},
                                             {"--seed", "-3"},
                                             {"--matches", "0"},
                                             {"--log"},
                                             {"--log", ""},
                                             {"--version-url", "http://plain.example/v.txt"},
                                             {"--ad-level-url", "file:///etc/passwd"},
                                             {"--fly"}}) {
    AppOptions fresh;
    // The failure message prints just the option's name, so the three --frames entries look alike
    // in it.
    EXPECT_FALSE(parseAppOptions(bad, fresh, error)) << bad[0];
  }
}

}  // namespace
