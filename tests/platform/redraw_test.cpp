#include "platform/scene/redraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// A small scene with one of everything the renderer draws: a camera, a 3D object with a
// material, a canvas picture with a labelled child (centred on its own hidden picture's place),
// an inactive object, and objects that draw nothing yet: one with every component switched off,
// one with an empty text and one with no components.
struct DrawnScene {
  Scene scene;
  GameObject& camera = scene.create("camera");
  GameObject& tile = scene.create("tile");
  GameObject& panel = scene.create("panel");
  GameObject& label = scene.create("label", &panel);
  GameObject& badge = scene.create("badge", &panel);
  GameObject& hidden = scene.create("hidden");
  GameObject& unlit = scene.create("unlit");
  GameObject& blank = scene.create("blank");
  GameObject& bare = scene.create("bare");
  std::shared_ptr<Material> face = std::make_shared<Material>();

  DrawnScene() {
    camera.addCamera();
    camera.localPosition = Vec3{0.0f, 10.0f, -10.0f};
    Renderer& r = tile.addRenderer();
    r.mesh = "tile";
    face->texture = "face_1";
    r.materials.push_back(face);
    panel.addImage().sprite = "panel";
    label.addText().text = "東";
    label.addImage().enabled = false;
    badge.addImage().sprite = "badge";
    hidden.addImage().sprite = "hidden";
    hidden.setActive(false);
    panel.addButton();
    panel.addAudio();
    unlit.addImage().enabled = false;
    unlit.addText().text = "off";
    unlit.text()->enabled = false;
    unlit.addRenderer().enabled = false;
    unlit.addCamera().enabled = false;
    blank.addText();
  }
};

TEST(RedrawCheck, TheFirstFrameAfterEachKindOfChangeIsDrawnAndTheNextSkipped) {
  struct Change {
    std::string what;
    std::function<void(DrawnScene&)> apply;
  };
  const std::vector<Change> changes = {
      {"position", [](DrawnScene& s) { s.tile.localPosition.x += 0.5f; }},
      {"turn", [](DrawnScene& s) { s.tile.localEulerAngles.z = 180.0f; }},
      {"scale", [](DrawnScene& s) { s.label.localScale.y = 2.0f; }},
      {"parent's position", [](DrawnScene& s) { s.panel.localPosition.y = 40.0f; }},
      {"deactivated", [](DrawnScene& s) { s.badge.setActive(false); }},
      {"activated", [](DrawnScene& s) { s.hidden.setActive(true); }},
      {"image hidden", [](DrawnScene& s) { s.panel.image()->enabled = false; }},
      {"image colour", [](DrawnScene& s) { s.panel.image()->color.a = 0.5f; }},
      {"image rect", [](DrawnScene& s) { s.panel.image()->rect.width = 90.0f; }},
      {"image pivot", [](DrawnScene& s) { s.panel.image()->pivot.x = 0.0f; }},
      {"sprite", [](DrawnScene& s) { s.badge.image()->sprite = "badge_lit"; }},
      {"text", [](DrawnScene& s) { s.label.text()->text = "南"; }},
      {"text far longer", [](DrawnScene& s) { s.label.text()->text = std::string(5000, 'x'); }},
      {"text colour", [](DrawnScene& s) { s.label.text()->color.r = 0.0f; }},
      {"text size", [](DrawnScene& s) { s.label.text()->fontSize = 30; }},
      {"text hidden", [](DrawnScene& s) { s.label.text()->enabled = false; }},
      {"text's place", [](DrawnScene& s) { s.label.image()->rect.y = -20.0f; }},
      {"3D hidden", [](DrawnScene& s) { s.tile.renderer()->enabled = false; }},
      {"mesh", [](DrawnScene& s) { s.tile.renderer()->mesh = "stick"; }},
      {"3D tint", [](DrawnScene& s) { s.tile.renderer()->color.g = 0.2f; }},
      {"material colour", [](DrawnScene& s) { s.face->color.b = 0.0f; }},
      {"material picture", [](DrawnScene& s) { s.face->texture = "face_2"; }},
      {"material swapped",
       [](DrawnScene& s) { s.tile.renderer()->materials[0] = std::make_shared<Material>(); }},
      {"material added",
       [](DrawnScene& s) { s.tile.renderer()->materials.push_back(std::make_shared<Material>()); }},
      {"camera moved", [](DrawnScene& s) { s.camera.localEulerAngles.x = 30.0f; }},
      {"camera off", [](DrawnScene& s) { s.camera.camera()->enabled = false; }},
      {"field of view", [](DrawnScene& s) { s.camera.camera()->fieldOfView = 40.0f; }},
      {"orthographic", [](DrawnScene& s) { s.camera.camera()->orthographic = true; }},
      {"background", [](DrawnScene& s) { s.camera.camera()->background.r = 0.3f; }},
      {"camera order", [](DrawnScene& s) { s.camera.camera()->depth = 2.0f; }},
      {"culling", [](DrawnScene& s) { s.camera.camera()->cullingMask = 0; }},
      {"clearing", [](DrawnScene& s) { s.camera.camera()->clearFlags = 3; }},
      {"sibling order", [](DrawnScene& s) { s.badge.setAsFirstSibling(); }},
      {"new parent", [](DrawnScene& s) { s.badge.setParent(nullptr); }},
      {"created", [](DrawnScene& s) { s.scene.create("new", &s.panel).addImage(); }},
      {"cloned", [](DrawnScene& s) { s.scene.clone(s.panel); }},
      // What drew nothing starts drawing.
      {"image switched on", [](DrawnScene& s) { s.unlit.image()->enabled = true; }},
      {"text switched on", [](DrawnScene& s) { s.unlit.text()->enabled = true; }},
      {"3D switched on", [](DrawnScene& s) { s.unlit.renderer()->enabled = true; }},
      {"camera switched on", [](DrawnScene& s) { s.unlit.camera()->enabled = true; }},
      {"empty text filled", [](DrawnScene& s) { s.blank.text()->text = "西"; }},
      {"image added", [](DrawnScene& s) { s.bare.addImage(); }},
      {"text added", [](DrawnScene& s) { s.bare.addText().text = "白"; }},
      {"3D added", [](DrawnScene& s) { s.bare.addRenderer(); }},
      {"camera added", [](DrawnScene& s) { s.bare.addCamera(); }},
      {"inactive parent activated",
       [](DrawnScene& s) {
         s.hidden.setActive(true);
         s.badge.setParent(&s.hidden);
         s.hidden.setActive(false);
         s.hidden.setActive(true);
       }},
  };
  for (const Change& change : changes) {
    DrawnScene s;
    RedrawCheck check;
    EXPECT_TRUE(check.needed(s.scene, 1280, 720)) << "first frame";
    EXPECT_FALSE(check.needed(s.scene, 1280, 720)) << "unchanged";
    change.apply(s);
    EXPECT_TRUE(check.needed(s.scene, 1280, 720)) << change.what;
    EXPECT_FALSE(check.needed(s.scene, 1280, 720)) << change.what << ", then unchanged";
    EXPECT_EQ(check.drawn(), 2u);
    EXPECT_EQ(check.skipped(), 2u);
  }
}

TEST(RedrawCheck, OneLetterChangedInALongTextOrName) {
  // Texts and names are compared whole: one letter anywhere in a long one, at the same
  // length, is drawn.
  const std::string body(300, 'a');
  for (std::size_t at : {std::size_t{0}, std::size_t{150}, std::size_t{299}}) {
    DrawnScene s;
    s.label.text()->text = body;
    s.face->texture = body;
    RedrawCheck check;
    EXPECT_TRUE(check.needed(s.scene, 1280, 720));
    EXPECT_FALSE(check.needed(s.scene, 1280, 720));
    s.label.text()->text[at] = 'b';
    EXPECT_TRUE(check.needed(s.scene, 1280, 720)) << "text, letter " << at;
    EXPECT_FALSE(check.needed(s.scene, 1280, 720));
    s.face->texture[at] = 'b';
    EXPECT_TRUE(check.needed(s.scene, 1280, 720)) << "material picture, letter " << at;
    EXPECT_FALSE(check.needed(s.scene, 1280, 720));
  }
}

TEST(RedrawCheck, WhatIsNotDrawnChangesNothingAndARestoreOrResizeRedraws) {
  DrawnScene s;
  GameObject& off = s.scene.create("switched off");
  off.addImage().enabled = false;
  off.addRenderer().enabled = false;
  off.addCamera().enabled = false;
  Text& empty = s.scene.create("empty label", &s.panel).addText();
  empty.text.clear();
  RedrawCheck check;
  ASSERT_TRUE(check.needed(s.scene, 1280, 720));
  // Names, tags, listeners, sounds, raycast flags, values written again as they were, anything
  // under an inactive object, and the fields of a disabled picture, 3D object or camera or of an
  // empty text: the picture stays as it is.
  s.tile.setName("tile renamed");
  s.panel.image()->enabled = false;  // switched off and on again before the frame
  s.panel.image()->enabled = true;
  s.bare.addButton();
  s.bare.addAudio();
  s.tile.setTag("Tile");
  s.panel.button()->addListener([] {});
  s.panel.audio()->play();
  s.panel.image()->raycastTarget = false;
  s.tile.localPosition = Vec3{};
  s.hidden.localPosition.x = 300.0f;
  s.hidden.image()->sprite = "other";
  s.face->name = "renamed material";
  s.label.image()->sprite = "unseen";
  s.label.image()->rect.width = 500.0f;
  s.label.image()->color.a = 0.2f;
  off.localPosition.x = 40.0f;
  off.image()->sprite = "unseen";
  off.renderer()->mesh = "stick";
  off.camera()->depth = 9.0f;
  empty.color.g = 0.0f;
  empty.fontSize = 60;
  EXPECT_FALSE(check.needed(s.scene, 1280, 720));

  // A restore puts back an earlier state, which is not the one on screen.
  const SceneState before = s.scene.save();
  s.label.text()->text = "北";
  EXPECT_TRUE(check.needed(s.scene, 1280, 720));
  s.scene.restore(before);
  EXPECT_TRUE(check.needed(s.scene, 1280, 720));
  EXPECT_FALSE(check.needed(s.scene, 1280, 720));

  // A new drawable size, or a picture lost (an uncovered window), is drawn again.
  EXPECT_TRUE(check.needed(s.scene, 1920, 1080));
  EXPECT_FALSE(check.needed(s.scene, 1920, 1080));
  check.invalidate();
  EXPECT_TRUE(check.needed(s.scene, 1920, 1080));
  EXPECT_FALSE(check.needed(s.scene, 1920, 1080));
}

// A component copied into the scene (a clone's, an append's from another scene, one put back by
// a restore) is switched on like any other: the frame after shows it.
TEST(RedrawCheck, ASwitchOfACopiedComponentIsSeen) {
  const auto shownAfter = [](DrawnScene& s, RedrawCheck& check,
                             const std::function<void()>& apply) {
    EXPECT_FALSE(check.needed(s.scene, 1280, 720));
    apply();
    const bool drawn = check.needed(s.scene, 1280, 720);
    EXPECT_FALSE(check.needed(s.scene, 1280, 720));
    return drawn;
  };
  DrawnScene s;
  RedrawCheck check;
  check.needed(s.scene, 1280, 720);
  GameObject& copy = s.scene.clone(s.unlit);
  check.needed(s.scene, 1280, 720);
  EXPECT_TRUE(shownAfter(s, check, [&] { copy.image()->enabled = true; })) << "clone";

  Scene other;
  other.create("elsewhere").addImage().enabled = false;
  GameObject& appended = s.scene.at(s.scene.append(other));
  check.needed(s.scene, 1280, 720);
  EXPECT_FALSE(shownAfter(s, check, [&] { other.at(0).image()->enabled = true; })) << "source";
  EXPECT_TRUE(shownAfter(s, check, [&] { appended.image()->enabled = true; })) << "appended";

  // The bare object without a picture, then with a switched-off one: a restore of the second
  // state makes the picture anew.
  const SceneState without = s.scene.save();
  s.bare.addImage().enabled = false;
  const SceneState with = s.scene.save();
  s.scene.restore(without);
  s.scene.restore(with);
  check.needed(s.scene, 1280, 720);
  EXPECT_TRUE(shownAfter(s, check, [&] { s.bare.image()->enabled = true; })) << "restored";
}

TEST(RedrawCheck, TheRecordFollowsWhatIsDrawnNotTheObjectsAddresses) {
  DrawnScene a;
  DrawnScene b;
  DrawnState record;
  EXPECT_TRUE(record.update(a.scene, 640, 360));
  EXPECT_FALSE(record.update(b.scene, 640, 360));
  // Texts short enough to be kept whole and long enough to be kept as a hash; a longer and a
  // shorter record.
  for (const std::string text : {"東 ", "a label long enough to be hashed, not copied", "東"}) {
    b.label.text()->text = text;
    EXPECT_TRUE(record.update(b.scene, 640, 360)) << text;
  }
  b.scene.create("more").addImage();
  EXPECT_TRUE(record.update(b.scene, 640, 360));
  EXPECT_TRUE(record.update(a.scene, 640, 360));
  EXPECT_FALSE(record.update(a.scene, 640, 360));
}

}  // namespace
}  // namespace platform
