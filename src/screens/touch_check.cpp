/*
 * Checks the buttons on screen for touch areas that are too small or run into each other, and
 * returns the number tested with one text per fault. The input's areas are first reduced to acting
 * buttons that can be reached at their centre. Those are then measured against the minimum size
 * and compared in pairs.
 */
#include "screens/touch_check.h"

#include <cmath>
#include <cstdio>

#include "client/touch_components.h"
#include "platform/input.h"
#include "screens/script_view.h"

namespace mahjong::screens {

namespace {

// A touch type missing from the table counts as an ordinary button.
bool catchesAnywhere(const platform::GameObject& object) {
  const ButtonTouch* touch = object.getComponent<ButtonTouch>();
  if (touch == nullptr) return false;
  for (const auto& t : buttonTouchTypes()) {
    if (t.type == touch->type()) return t.objects.empty() || t.type == "cancel_back_click";
  }
  return false;
}

// A shared edge is no overlap.
bool overlap(const platform::Rect& a, const platform::Rect& b) {
  // x and y are centres, so twice their distance is compared with the summed sizes: two areas 100
  // wide and 100 apart give 200 < 199.99, no overlap.
  return std::abs(a.x - b.x) * 2 < a.width + b.width - 0.01f &&
         std::abs(a.y - b.y) * 2 < a.height + b.height - 0.01f;
}

bool contains(const platform::Rect& r, platform::Vec2 p) {
  return std::fabs(p.x - r.x) <= r.width / 2.0f && std::fabs(p.y - r.y) <= r.height / 2.0f;
}

std::string size(const platform::Rect& r) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f x %.1f", static_cast<double>(r.width),
                static_cast<double>(r.height));
  return text;
}

}  // namespace

TouchCheck checkTouchAreas(const platform::Platform& engine, const GameController& game) {
  // The areas once, in drawing order; the top-most at a point is the last that holds it, as
  // Input::hit finds it.
  const std::vector<platform::TouchArea> areas = engine.input.touchAreas();
  std::vector<platform::TouchArea> buttons;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const platform::GameObject& object = *areas[i].object;
    const platform::Rect& rect = areas[i].rect;
    const bool acts =
        object.button() != nullptr || object.getComponent<platform::PointerHandler>() != nullptr;
    if (!acts || catchesAnywhere(object) || std::fabs(rect.x) >= 640.0f ||
        std::fabs(rect.y) >= 360.0f || areas[i].hidden) {
      continue;
    }
    bool onTop = true;
    // Later areas cover this one even if they were filtered out above, such as a catch-all. Only
    // the centre is tested, so a partly covered button stays in.
    for (std::size_t j = i + 1; j < areas.size() && onTop; ++j) {
      onTop = !contains(areas[j].rect, {rect.x, rect.y});
    }
    if (onTop) buttons.push_back(areas[i]);
  }
  // The margin lets an area of exactly the minimum size pass despite float rounding.
  const float least = platform::Input::kMinimumTouch - 0.01f;
  TouchCheck check;
  check.buttons = static_cast<int>(buttons.size());
  std::vector<std::string>& faults = check.faults;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const platform::Rect& rect = buttons[i].rect;
    const std::string name = scriptName(game, *buttons[i].object);
    if (rect.width < least || rect.height < least) {
      faults.push_back(name + " takes touches over " + size(rect) + " canvas units only");
    }
    // The picture's own area is kept apart from the touch area, so that only overlaps the pictures
    // do not already have are reported.
    const platform::Rect picture = platform::Input::area(*buttons[i].object);
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      // Where the layout sets the pictures over each other the drawing order decides.
      if (overlap(picture, platform::Input::area(*buttons[j].object))) continue;
      if (overlap(rect, buttons[j].rect)) {
        faults.push_back("the touch areas of " + name + " and " +
                         scriptName(game, *buttons[j].object) + " overlap");
      }
    }
  }
  return check;
}

}  // namespace mahjong::screens
