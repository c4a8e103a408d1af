#pragma once

// The button listeners the start-up registers: each is a bound call (controller, handler,
// argument values) on a button's click event, kept for the life of the scene.

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/scene.h"

namespace mahjong {
class GameController;
}

namespace mahjong::startup {

class Binder;

enum class Handler {
  Click_button_decide,
  Click_button_hikyun,
  Click_button_kakunin_hikyun_complete,
  Click_button_sinki,
  Click_button_title,
  Click_Member,
  RANDOM_MEMBER,
  Click_button_yohaku,
  Click_cume0_button,
  Click_homebar_button,
  Click_right_button,
  Click_kyoku_taku_button,
  Click_button_config,
  Click_button_syoukaku_tojiru,
  Click_button_firework_tojiru,
  Click_config_tojiru,
  Click_button_jyoken_kakunin,
  Click_button_rconfig,
  Click_button_econfig,
  Click_button_dconfig,
  Click_record_option,
  Click_button_reward,
  Click_button_tuginotaisen,
};

std::string_view handlerName(Handler h);
// How many int arguments the handler takes (0, 1 or 2).
int handlerArity(Handler h);

// The listener record: the controller and the values the single-button listeners pass,
// read when their button is clicked.
struct ListenerRecord {
  GameController* game = nullptr;
  int titleClose = 0;   // "title_tojiru"
  int cameraValue = 1;  // "camera0"
  int pauseValue = 1;   // "right_button1"
  // Told of every call a listener makes, before the handler runs (tests and tools).
  std::function<void(Handler, int, int)> observer;

  void call(Handler h, int a, int b) const;
};

// The label a listener carries on its button: "Click_button_decide(5)", "Click_Member(3, 1)".
std::string listenerLabel(Handler h, int a, int b);

// Adds a listener passing constant values (a loop element's own index, or a constant).
void listen(Binder& binder, ListenerRecord& record, platform::GameObject* object, Handler h,
            int a = 0, int b = 0);
// Adds a listener that reads its value from the record's field when clicked.
void listenRecord(Binder& binder, ListenerRecord& record, platform::GameObject* object, Handler h,
                  int ListenerRecord::*field);

}  // namespace mahjong::startup
