/*
 * Turns a Handler value and up to two ints into a click listener that calls the matching
 * GameController method. listen and listenRecord check that the object and its button exist, then
 * give the button a lambda that holds the address of the ListenerRecord. A click runs
 * ListenerRecord::call, which tells the observer and then switches to the controller method.
 * Labels and problem texts take the handler's name and argument count from the switch in info. The
 * record must outlive the listeners, because they keep its address and no share in its ownership.
 */
#include "startup/listeners.h"

#include "startup/binder.h"
#include "state/game_controller.h"

namespace mahjong::startup {

namespace {

// The name views a string literal, so it stays valid after the struct is copied or gone.
struct HandlerInfo {
  std::string_view name;
  int arity;
};

// There is no default case, so a compiler with switch warnings on can point out a new Handler that
// has no entry here.
HandlerInfo info(Handler h) {
  switch (h) {
    case Handler::Click_button_decide:
      return {"Click_button_decide", 1};
    case Handler::Click_button_hikyun:
      return {"Click_button_hikyun", 1};
    case Handler::Click_button_kakunin_hikyun_complete:
      return {"Click_button_kakunin_hikyun_complete", 0};
    case Handler::Click_button_sinki:
      return {"Click_button_sinki", 1};
    case Handler::Click_button_title:
      return {"Click_button_title", 1};
    case Handler::Click_Member:
      return {"Click_Member", 2};
    case Handler::RANDOM_MEMBER:
      return {"RANDOM_MEMBER", 1};
    case Handler::Click_button_yohaku:
      return {"Click_button_yohaku", 1};
    case Handler::Click_cume0_button:
      return {"Click_cume0_button", 1};
    case Handler::Click_homebar_button:
      return {"Click_homebar_button", 1};
    case Handler::Click_right_button:
      return {"Click_right_button", 1};
    case Handler::Click_kyoku_taku_button:
      return {"Click_kyoku_taku_button", 1};
    case Handler::Click_button_config:
      return {"Click_button_config", 1};
    case Handler::Click_button_syoukaku_tojiru:
      return {"Click_button_syoukaku_tojiru", 1};
    case Handler::Click_button_firework_tojiru:
      return {"Click_button_firework_tojiru", 1};
    case Handler::Click_config_tojiru:
      return {"Click_config_tojiru", 0};
    case Handler::Click_button_jyoken_kakunin:
      return {"Click_button_jyoken_kakunin", 1};
    case Handler::Click_button_rconfig:
      return {"Click_button_rconfig", 2};
    case Handler::Click_button_econfig:
      return {"Click_button_econfig", 2};
    case Handler::Click_button_dconfig:
      return {"Click_button_dconfig", 2};
    case Handler::Click_record_option:
      return {"Click_record_option", 1};
    case Handler::Click_button_reward:
      return {"Click_button_reward", 1};
    case Handler::Click_button_tuginotaisen:
      return {"Click_button_tuginotaisen", 1};
  }
  // Reached only by a value that matches no enumerator, such as a cast int; its label then reads
  // "?()".
  return {"?", 0};
}

}  // namespace

std::string_view handlerName(Handler h) {
  return info(h).name;
}

int handlerArity(Handler h) {
  return info(h).arity;
}

// The argument count decides which values appear: Click_button_rconfig with 2 and 1 gives
// "Click_button_rconfig(2, 1)", while Click_config_tojiru gives "Click_config_tojiru()" whatever a
// and b are.
std::string listenerLabel(Handler h, int a, int b) {
  std::string label(handlerName(h));
  const int arity = handlerArity(h);
  label += "(";
  if (arity >= 1) label += std::to_string(a);
  if (arity >= 2) label += ", " + std::to_string(b);
  return label + ")";
}

void ListenerRecord::call(Handler h, int a, int b) const {
  // The observer comes before the null test, so a record without a controller still reports its
  // clicks. It receives both ints as passed, even for a handler that takes fewer.
  if (observer) observer(h, a, b);
  if (game == nullptr) return;
  GameController& g = *game;
  // The argument counts here must agree with those in info. Nothing compares the two, so a handler
  // that gains an argument has to be changed in both switches or its label will be wrong.
  switch (h) {
    case Handler::Click_button_decide:
      g.Click_button_decide(a);
      break;
    case Handler::Click_button_hikyun:
      g.Click_button_hikyun(a);
      break;
    case Handler::Click_button_kakunin_hikyun_complete:
      g.Click_button_kakunin_hikyun_complete();
      break;
    case Handler::Click_button_sinki:
      g.Click_button_sinki(a);
      break;
    case Handler::Click_button_title:
      g.Click_button_title(a);
      break;
    case Handler::Click_Member:
      g.Click_Member(a, b);
      break;
    case Handler::RANDOM_MEMBER:
      g.RANDOM_MEMBER(a);
      break;
    case Handler::Click_button_yohaku:
      g.Click_button_yohaku(a);
      break;
    case Handler::Click_cume0_button:
      g.Click_cume0_button(a);
      break;
    case Handler::Click_homebar_button:
      g.Click_homebar_button(a);
      break;
    case Handler::Click_right_button:
      g.Click_right_button(a);
      break;
    case Handler::Click_kyoku_taku_button:
      g.Click_kyoku_taku_button(a);
      break;
    case Handler::Click_button_config:
      g.Click_button_config(a);
      break;
    case Handler::Click_button_syoukaku_tojiru:
      g.Click_button_syoukaku_tojiru(a);
      break;
    case Handler::Click_button_firework_tojiru:
      g.Click_button_firework_tojiru(a);
      break;
    case Handler::Click_config_tojiru:
      g.Click_config_tojiru();
      break;
    case Handler::Click_button_jyoken_kakunin:
      g.Click_button_jyoken_kakunin(a);
      break;
    case Handler::Click_button_rconfig:
      g.Click_button_rconfig(a, b);
      break;
    case Handler::Click_button_econfig:
      g.Click_button_econfig(a, b);
      break;
    case Handler::Click_button_dconfig:
      g.Click_button_dconfig(a, b);
      break;
    case Handler::Click_record_option:
      g.Click_record_option(a);
      break;
    case Handler::Click_button_reward:
      g.Click_button_reward(a);
      break;
    case Handler::Click_button_tuginotaisen:
      g.Click_button_tuginotaisen(a);
      break;
  }
}

// The values are copied into the lambda at registration, so a loop may pass its index and each
// button keeps its own number.
void listen(Binder& binder, ListenerRecord& record, platform::GameObject* object, Handler h, int a,
            int b) {
  if (object == nullptr) return;  // already reported by the lookup
  platform::Button* button = object->button();
  if (button == nullptr) {
    // A missing button becomes a reported problem and the start-up goes on; the label in the text
    // tells which binding was left out.
    binder.problem("object \"" + object->name() + "\" has no button for " + listenerLabel(h, a, b));
    return;
  }
  // Only the address is captured, so an observer or controller set on the record later still takes
  // effect at the next click.
  const ListenerRecord* rec = &record;
  button->addListener([rec, h, a, b] { rec->call(h, a, b); }, listenerLabel(h, a, b));
}

// Takes a pointer to a member instead of a value, which lets the number passed change between
// clicks. The second argument is fixed at 0, so this suits handlers of one argument.
void listenRecord(Binder& binder, ListenerRecord& record, platform::GameObject* object, Handler h,
                  int ListenerRecord::*field) {
  if (object == nullptr) return;
  platform::Button* button = object->button();
  if (button == nullptr) {
    binder.problem("object \"" + object->name() + "\" has no button for " +
                   listenerLabel(h, record.*field, 0));
    return;
  }
  const ListenerRecord* rec = &record;
  // The lambda reads the field at the click, but the label is built now. If cameraValue is 1 here
  // and 2 later, the click passes 2 while the label still shows 1.
  button->addListener([rec, h, field] { rec->call(h, rec->*field, 0); },
                      listenerLabel(h, record.*field, 0));
}

}  // namespace mahjong::startup
