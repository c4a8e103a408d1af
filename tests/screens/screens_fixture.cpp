/*
 * Looks up the objects that tests name in the booted game, then presses, inspects or shows them.
 * The other helpers all go through find(), which asks for the name table on each call instead of
 * keeping pointers. A name that finds nothing gives false, a zero position or no effect.
 */
#include "screens_fixture.h"

#include <cctype>

#include "screens/screen_names.h"
#include "screens/script_view.h"

namespace mahjong::testing {

ScreensFixture::ScreensFixture() {
  // The title as start-up leaves it, with the saved settings of an empty store.
  EXPECT_TRUE(booted.boot.ok());
}

platform::GameObject* ScreensFixture::find(const std::string& name) const {
  const screens::ScreenNames names = screens::screenNames(game);
  if (const auto it = names.objects.find(name); it != names.objects.end()) return it->second;
  // "title_button9" for "title_button[9]": the digits at the end are the index.
  for (std::size_t split = name.size(); split > 0; --split) {
    // The shortest index is tried first: "title_button12" is looked up as title_button1[2], then
    // as title_button[12], and the first entry found wins.
    if (!std::isdigit(static_cast<unsigned char>(name[split - 1]))) break;
    const std::string index = name.substr(split - 1);
    // A lone 0 is a valid index, but "05" is passed over and the search goes on with one more
    // digit.
    if (index.size() > 1 && index[0] == '0') continue;
    const auto it = names.objects.find(name.substr(0, split - 1) + "[" + index + "]");
    if (it != names.objects.end()) return it->second;
  }
  return engine.scene.find(name);
}

bool ScreensFixture::click(const std::string& name) {
  platform::GameObject* object = find(name);
  if (object == nullptr || !platform::Input::takesPointer(*object)) return false;
  const platform::Rect area = platform::Input::area(*object);
  const platform::GameObject* top = engine.input.hit({area.x, area.y});
  // A covered object fails the test here besides returning false; a missing or disabled one only
  // returns false, so a test may expect that refusal.
  EXPECT_EQ(top, object) << name << " lies under "
                         << (top != nullptr ? screens::scriptName(game, *top) : "nothing");
  return top == object && engine.tapObject(*object);
}

bool ScreensFixture::visible(const std::string& name) const {
  const platform::GameObject* object = find(name);
  return object != nullptr && object->activeInHierarchy() && object->image() != nullptr &&
         object->image()->enabled;
}

void ScreensFixture::show(const std::string& name) {
  platform::GameObject* object = find(name);
  if (object != nullptr && object->image() != nullptr) object->image()->enabled = true;
}

platform::Vec2 ScreensFixture::where(const std::string& name) const {
  const platform::GameObject* object = find(name);
  if (object == nullptr || object->image() == nullptr) return {};
  return {object->image()->rect.x, object->image()->rect.y};
}

}  // namespace mahjong::testing
