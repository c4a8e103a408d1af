/*
 * Checks how files that arrive after the start are tracked: which files a scene would draw,
 * whether each is still to come, and how sounds are held back for theirs. NamingScene supplies the
 * scene, and Disk a set of file names behind a lookup function, so a test puts a file in place by
 * inserting its name. LaterAssets asks that lookup, and both the scene check and WaitingAudio rest
 * on its answer. A call of arrive() ends the waiting, whatever the disk holds.
 */
#include "platform/later_assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/drawn_assets.h"

namespace platform {
namespace {

// A scene with one of each thing that names a file, drawn or not.
struct NamingScene {
  // Must stay the first member: members are built in order, and each reference below is bound to
  // an object this scene creates.
  Scene scene;
  GameObject& panel = scene.create("panel");
  GameObject& badge = scene.create("badge", &panel);
  GameObject& off = scene.create("off", &panel);
  GameObject& underOff = scene.create("under off", &off);
  GameObject& disabled = scene.create("disabled");
  GameObject& tile = scene.create("tile");
  GameObject& box = scene.create("box");
  GameObject& hiddenTile = scene.create("hidden tile");
  GameObject& again = scene.create("again");

  NamingScene() {
    panel.addImage().sprite = "panel";
    badge.addImage().sprite = "badge";
    off.addImage().sprite = "off";
    off.setActive(false);
    underOff.addImage().sprite = "under_off";
    disabled.addImage().sprite = "disabled";
    disabled.image()->enabled = false;
    scene.create("white").addImage();  // no sprite: plain white, no file
    Renderer& r = tile.addRenderer();
    r.mesh = "tile";
    // One named texture and one empty one, then a null material below: just the first gives a
    // file, sprites/face.png.
    for (const char* texture : {"face", ""}) {
      auto material = std::make_shared<Material>();
      material->texture = texture;
      r.materials.push_back(material);
    }
    r.materials.push_back(nullptr);
    box.addRenderer();  // the unit box: no mesh file
    hiddenTile.addRenderer().mesh = "hidden";
    hiddenTile.renderer()->enabled = false;
    // The same sprite as the panel's, so its file must still be listed once, at the panel's place.
    again.addImage().sprite = "panel";
  }
};

TEST(DrawnAssets, NamesEachFileOfWhatIsActiveAndEnabledOnceInDrawingOrder) {
  NamingScene s;
  EXPECT_EQ(drawnAssets(s.scene),
            (std::vector<std::string>{"sprites/panel.png", "sprites/badge.png", "meshes/tile.obj",
                                      "sprites/face.png"}));
  // This also brings in the child underOff, which was inactive only through its parent.
  s.off.setActive(true);
  s.disabled.image()->enabled = true;
  EXPECT_EQ(drawnAssets(s.scene),
            (std::vector<std::string>{"sprites/panel.png", "sprites/badge.png", "sprites/off.png",
                                      "sprites/under_off.png", "sprites/disabled.png",
                                      "meshes/tile.obj", "sprites/face.png"}));
}

// Files in place on a pretend disk, counting the looks.
struct Disk {
  std::set<std::string> files;
  int looks = 0;
  // The returned function keeps a pointer to this Disk, so the Disk must outlive the LaterAssets
  // that holds it. Files inserted later are seen at the next look.
  LaterAssets::Exists exists() {
    return [this](const std::string& file) {
      ++looks;
      return files.count(file) != 0;
    };
  }
};

TEST(LaterAssets, AFileIsPendingUntilItIsInPlaceOrEverythingHasCome) {
  Disk disk;
  disk.files = {"sprites/panel.png"};
  LaterAssets later(disk.exists());
  EXPECT_FALSE(later.pending("sprites/panel.png"));
  EXPECT_FALSE(later.pending("sprites/panel.png"));
  EXPECT_EQ(disk.looks, 1) << "a file found is not looked for again";
  // Unlike a file found, an absent one is not remembered: the next call looks again and sees the
  // insertion.
  EXPECT_TRUE(later.pending("sprites/badge.png"));
  disk.files.insert("sprites/badge.png");
  EXPECT_FALSE(later.pending("sprites/badge.png"));
  // Once everything has come, a file that is not there is missing, not pending.
  EXPECT_TRUE(later.pending("sprites/gone.png"));
  later.arrive();
  EXPECT_FALSE(later.pending("sprites/gone.png"));
}

TEST(LaterAssets, TheSceneWaitsForTheFirstFileItWouldDrawThatIsStillToCome) {
  NamingScene s;
  Disk disk;
  disk.files = {"sprites/panel.png", "sprites/badge.png", "meshes/tile.obj", "sprites/face.png"};
  LaterAssets later(disk.exists());
  EXPECT_EQ(later.waitingFile(s.scene), "");
  s.off.setActive(true);
  // under_off.png is missing as well, but off.png comes first in drawing order.
  EXPECT_EQ(later.waitingFile(s.scene), "sprites/off.png");
  // Neither file is on the disk even now; arrive() alone ends the wait.
  later.arrive();
  EXPECT_EQ(later.waitingFile(s.scene), "");
}

TEST(WaitingAudio, APlayOfAClipToComeWaitsWithWhatFollowsItUntilTheClipIsIn) {
  Disk disk;
  disk.files = {"sounds/click.wav", "sounds/bgm_1.ogg"};
  LaterAssets later(disk.exists());
  auto recording = std::make_unique<RecordingAudio>();
  // Taken before the move: audio then owns the recording, but the object itself does not move, so
  // the reference holds while audio lives.
  RecordingAudio& out = *recording;
  WaitingAudio audio(std::move(recording), later);

  audio.playOnce("click", 0.5f);
  audio.playLoop("bgm_1", 1.0f);
  EXPECT_FALSE(audio.waiting());
  EXPECT_EQ(out.events().size(), 2u) << "clips in place play at once";

  audio.playOnce("ron", 1.0f);  // still to come
  audio.playOnce("click", 1.0f);
  audio.stopLoop("bgm_1");
  audio.playLoop("bgm_2", 0.8f);  // still to come
  EXPECT_TRUE(audio.waiting());
  EXPECT_EQ(out.events().size(), 2u) << "what follows a waiting play waits too, in order";
  // looping() answers as if the held calls had been made: the stop of bgm_1 and the loop of bgm_2
  // have not reached the output yet.
  EXPECT_FALSE(audio.looping("bgm_1"));
  EXPECT_TRUE(audio.looping("bgm_2"));

  // Released while a clip is still to come, nothing plays.
  audio.release();
  EXPECT_TRUE(audio.waiting());
  EXPECT_EQ(out.events().size(), 2u);

  disk.files.insert("sounds/ron.wav");
  // bgm_2 never gets a file; its play is let through because nothing more is to come.
  later.arrive();
  audio.release();
  EXPECT_FALSE(audio.waiting());
  ASSERT_EQ(out.events().size(), 6u);
  using Kind = RecordingAudio::Kind;
  const std::vector<std::pair<Kind, std::string>> played = {
      {Kind::Once, "ron"}, {Kind::Once, "click"}, {Kind::Stop, "bgm_1"}, {Kind::Loop, "bgm_2"}};
  for (std::size_t i = 0; i < played.size(); ++i) {
    // Skips the two events played at the start, so the four held calls are events 2 to 5.
    EXPECT_EQ(out.events()[2 + i].kind, played[i].first) << i;
    EXPECT_EQ(out.events()[2 + i].clip, played[i].second) << i;
  }
  EXPECT_FLOAT_EQ(out.events()[5].volume, 0.8f);
  EXPECT_TRUE(audio.looping("bgm_2"));
}

}  // namespace
}  // namespace platform
