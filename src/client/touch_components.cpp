/*
 * Carries pointer events from scene objects to the controller's operations. placeTouchComponents
 * attaches the components by object name and starts them, and starting stores the object that
 * holds the controller. Later events go through controllerOf to Mousedown, Mouseup or the
 * operation bound to the button's type. One table of button types serves both the automatic
 * placing and the placing by type name.
 */
#include "client/touch_components.h"

#include "state/game_controller.h"

namespace mahjong {

namespace {

// Gives nullptr when Start has not run, found no object, or the object carries no controller; the
// callers then drop the event.
GameController* controllerOf(platform::GameObject* refObj) {
  return refObj != nullptr ? refObj->getComponent<GameController>() : nullptr;
}

}  // namespace

// placeTouchComponents searches the scene by this exact text, so the format must match the object
// names: code 15, copy 2 is "tehaikun15_2".
std::string HandTileTouch::nameFor(int code, int copy) {
  return "tehaikun" + std::to_string(code) + "_" + std::to_string(copy);
}

void HandTileTouch::Pointdown() {
  if (GameController* g = controllerOf(refObj)) g->Mousedown(code_, copy_);
}

void HandTileTouch::Pointup() {
  if (GameController* g = controllerOf(refObj)) g->Mouseup(code_, copy_);
}

// The target is called unchecked and an empty std::function would throw, so each type in the table
// needs an operation.
void ButtonTouch::forward() {
  if (GameController* g = controllerOf(refObj)) target_(*g);
}

void ButtonTouch::ClickTest() {
  forward();
}
void ButtonTouch::Pointdown() {
  forward();
}

const std::vector<ButtonTouchType>& buttonTouchTypes() {
  using E = ButtonTouch::Event;
  using G = GameController;
  // Built once on the first call and kept until the program ends, so the returned reference stays
  // valid. The names are views of string literals, which live as long.
  static const std::vector<ButtonTouchType> types = {
      {"tentou0_click", E::Click, [](G& g) { g.button_click_ten0(); }, {"button_ten0"}},
      {"tentou1_click", E::Click, [](G& g) { g.button_click_ten1(); }, {"button_ten1"}},
      {"tentou2_click", E::Click, [](G& g) { g.button_click_ten2(); }, {"button_ten2"}},
      {"tentou3_click", E::Click, [](G& g) { g.button_click_ten3(); }, {"button_ten3"}},
      {"tentou4_click", E::Click, [](G& g) { g.button_click_ten4(); }, {"button_ten4"}},
      {"tentou5_click", E::Click, [](G& g) { g.button_click_ten5(); }, {"button_ten5"}},
      {"tentou6_click", E::Click, [](G& g) { g.button_click_ten6(); }, {"button_ten6"}},
      {"tentou7_click", E::Click, [](G& g) { g.button_click_ten7(); }, {"button_ten7"}},
      {"tentou8_click", E::Click, [](G& g) { g.button_click_ten8(); }, {"button_ten8"}},
      {"cancel_back_click", E::PointerDown, [](G& g) { g.cancel_back_click(); }, {"cancel_back"}},
      {"longplace_click", E::Click, [](G& g) { g.button_click_longplace(); }, {}},
      // The areas around the hand go through a guard that keeps an open choice or call
      // question, and the greying after a call, intact.
      {"tehai0_click", E::Click, [](G& g) { g.button_click_tehai(0); }, {}},
      {"tehai1_click", E::Click, [](G& g) { g.button_click_tehai(1); }, {}},
      {"tehai2_click", E::Click, [](G& g) { g.button_click_tehai(2); }, {}},
      {"tehai3_click", E::Click, [](G& g) { g.button_click_tehai(3); }, {}},
      {"tehai4_click", E::Click, [](G& g) { g.button_click_tehai(4); }, {}},
      {"tentou_kakunin_click",
       E::Click,
       [](G& g) { g.Click_button_kakunin(); },
       {"button_ok", "button_kakunin"}},
      {"tentou_kakunin_dialog_click",
       E::Click,
       [](G& g) { g.Click_button_kakunin_dialog(); },
       {"button_kakunin_dialog"}},
  };
  return types;
}

ButtonTouch* placeButtonTouch(platform::Scene& scene, platform::GameObject& object,
                              std::string_view type) {
  // Does not look for a ButtonTouch already on the object; placeTouchComponents checks that before
  // calling.
  for (const auto& t : buttonTouchTypes()) {
    if (t.type != type) continue;
    auto& component = object.addComponent<ButtonTouch>(std::string(t.type), t.event, t.target);
    component.Start(scene);
    return &component;
  }
  return nullptr;
}

void placeTouchComponents(platform::Scene& scene) {
  for (int code = 1; code <= 37; ++code) {
    for (int copy = 1; copy <= 4; ++copy) {
      platform::GameObject* object = scene.find(HandTileTouch::nameFor(code, copy));
      // Skipping objects that already have the component makes a repeated call harmless: no tile
      // gets two and forwards a press twice.
      if (object == nullptr || object->getComponent<HandTileTouch>() != nullptr) continue;
      object->addComponent<HandTileTouch>(code, copy).Start(scene);
    }
  }
  // Types with an empty object list pass through without placing anything.
  for (const auto& t : buttonTouchTypes()) {
    for (std::string_view name : t.objects) {
      platform::GameObject* object = scene.find(std::string(name));
      // An object holds one button component from here, so if two types named the same object, the
      // earlier in the table would win.
      if (object == nullptr || object->getComponent<ButtonTouch>() != nullptr) continue;
      placeButtonTouch(scene, *object, t.type);
    }
  }
}

}  // namespace mahjong
