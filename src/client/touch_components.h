#pragma once

// The touch components on the human's hand-tile images and on the action buttons: each
// forwards one pointer event of its object to one operation of the controller, which it
// finds through the scene object named "GameController" at every event.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/scene/scene.h"

namespace mahjong {

class GameController;

// On the hand-tile image "tehaikun<N>_<M>": the press calls Mousedown(N, M), its release
// Mouseup(N, M). N is the display code (10, 20, 30 the red fives), M the copy 1..4.
class HandTileTouch : public platform::Behaviour, public platform::PointerHandler {
 public:
  HandTileTouch(int code, int copy) : code_(code), copy_(copy) {}

  // When the scene starts: finds the object that carries the controller.
  void Start(const platform::Scene& scene) { refObj = scene.find("GameController"); }
  void Pointdown();
  void Pointup();

  void onPointerDown() override { Pointdown(); }
  void onPointerUp() override { Pointup(); }

  int code() const { return code_; }
  int copy() const { return copy_; }
  // "tehaikun<N>_<M>", the name of the component and of the object that carries it.
  static std::string nameFor(int code, int copy);

  platform::GameObject* refObj = nullptr;

 private:
  int code_;
  int copy_;
};

// On an action button, the pass area, an OK button or a touch area around the hand: one
// event (the click, or for the pass area the press) calls one operation of the controller.
class ButtonTouch : public platform::Behaviour, public platform::PointerHandler {
 public:
  enum class Event { Click, PointerDown };
  using Target = std::function<void(GameController&)>;

  ButtonTouch(std::string type, Event event, Target target)
      : type_(std::move(type)), event_(event), target_(std::move(target)) {}

  void Start(const platform::Scene& scene) { refObj = scene.find("GameController"); }
  void ClickTest();
  void Pointdown();

  void onPointerDown() override {
    if (event_ == Event::PointerDown) Pointdown();
  }
  void onPointerClick() override {
    if (event_ == Event::Click) ClickTest();
  }

  // The component type's name, e.g. "tentou2_click".
  const std::string& type() const { return type_; }

  platform::GameObject* refObj = nullptr;

 private:
  void forward();

  std::string type_;
  Event event_;
  Target target_;
};

// One button component type: its name, the event it takes, the operation it calls and the
// scene objects it sits on (none for the touch areas whose place the scene chooses).
struct ButtonTouchType {
  std::string_view type;
  ButtonTouch::Event event;
  ButtonTouch::Target target;
  std::vector<std::string_view> objects;
};

// The 18 button component types.
const std::vector<ButtonTouchType>& buttonTouchTypes();

// Places a button component of the named type on an object and starts it; nullptr for a
// name that is no button component type.
ButtonTouch* placeButtonTouch(platform::Scene& scene, platform::GameObject& object,
                              std::string_view type);

// Places the 148 hand-tile components on the objects "tehaikun1_1" .. "tehaikun37_4" and
// the button components on their objects, those present in the scene, and starts them.
void placeTouchComponents(platform::Scene& scene);

}  // namespace mahjong
