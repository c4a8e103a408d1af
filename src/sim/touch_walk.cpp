#include "sim/touch_walk.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/input.h"
#include "screens/screen_names.h"
#include "screens/script_view.h"
#include "screens/touch_check.h"

namespace mahjong::sim {

namespace {

// How many of the views seen last count as seen lately.
constexpr std::size_t kRecentViews = 16;

// The waits a walk picks from, in seconds: a frame or two up to a long look away.
constexpr double kWaits[] = {0.05, 0.2, 0.5, 1.0, 2.0, 5.0, 15.0};

// Every object a player might touch now: active, its image enabled, acting on a touch (a
// button or a touch component), the middle of its touch area on the screen. Whether it lies
// on top there, and whether a script can name it, is asked only of the one picked (a hit test
// walks the whole scene).
void candidates(const platform::GameObject& object,
                std::vector<const platform::GameObject*>& found) {
  if (!object.activeSelf()) return;
  if (const platform::Image* image = object.image(); image != nullptr && image->enabled) {
    const bool acts =
        object.button() != nullptr || object.getComponent<platform::PointerHandler>() != nullptr;
    if (acts && platform::Input::takesPointer(object)) {
      const platform::Rect area = platform::Input::area(object);
      if (area.x > -640.0f && area.x < 640.0f && area.y > -360.0f && area.y < 360.0f) {
        found.push_back(&object);
      }
    }
  }
  for (const platform::GameObject* child : object.children()) candidates(*child, found);
}

// The script's name for the object when a touch there reaches it and the name finds it again;
// empty otherwise.
std::string touchName(const platform::GameObject& object, const platform::Platform& engine,
                      const screens::ScreenNames& names) {
  const platform::Rect area = platform::Input::area(object);
  if (engine.input.hit({area.x, area.y}) != &object) return {};
  if (const auto field = names.names.find(&object); field != names.names.end()) {
    return field->second;
  }
  if (names.objects.contains(object.name()) || engine.scene.find(object.name()) != &object) {
    return {};
  }
  return object.name();
}

}  // namespace

TouchWalkSetup touchWalkSetup(std::uint64_t seed) {
  // Four modes, then two table sizes, then two tap styles: 16 seeds in a row play them all.
  TouchWalkSetup setup;
  setup.mode = 9 + static_cast<int>(seed % 4);
  setup.fourPlayers = (seed / 4) % 2 == 0;
  setup.tapStyle = static_cast<int>((seed / 8) % 2);
  return setup;
}

std::vector<std::string> setupActions(const TouchWalkSetup& setup) {
  // A new install taps once; two taps are chosen on the environment page from the title,
  // where entry 3 of the tap style's row is the two-tap answer.
  std::vector<std::string> actions;
  if (setup.tapStyle == 1) {
    actions = {"click title_button[6]", "click rconfig9_button[3]", "click button_decide"};
  }
  actions.push_back(setup.fourPlayers ? "click title_button[1]" : "click title_button[2]");
  actions.push_back("click title_button[" + std::to_string(setup.mode) + "]");
  return actions;
}

TouchWalk::TouchWalk(ScriptRunner& runner, platform::Platform& engine, GameController& game,
                     std::uint64_t seed)
    : runner_(runner), engine_(engine), game_(game), seed_(seed), random_(seed ^ 0x70c4e5ull) {}

std::uint64_t TouchWalk::viewPrint() const {
  // FNV-1a over what the script view tells, named by object rather than by its script name:
  // the screen ids, the pause, the turn and offer, every enabled image's place and touch,
  // every enabled text and its place, and the hand slots.
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
  };
  const auto value = [&mix](const auto& v) { mix(&v, sizeof v); };
  // An object is told by its address: the same object, the same number, for the whole walk.
  const auto identity = [](const platform::GameObject& object) {
    return reinterpret_cast<std::uintptr_t>(&object);
  };
  const int header[] = {game_.SCREEN_PROCESS,
                        game_.SCREEN_OVER,
                        game_.cyudan_flag ? 1 : 0,
                        screens::humanMayDiscard(game_) ? 1 : 0,
                        screens::callOffered(game_) ? 1 : 0,
                        screens::drawnSlot(game_),
                        game_.rule[RULE_TAP_STYLE]};
  value(header);
  const std::function<void(const platform::GameObject&)> visit =
      [&](const platform::GameObject& object) {
        if (!object.activeSelf()) return;
        const platform::Image* image = object.image();
        if (image != nullptr && image->enabled) {
          value(identity(object));
          value(image->rect.x);
          value(image->rect.y);
          value(platform::Input::takesPointer(object));
        }
        if (const platform::Text* text = object.text(); text != nullptr && text->enabled) {
          value(identity(object));
          mix(text->text.data(), text->text.size());
          value(object.localPosition.x);
          value(object.localPosition.y);
        }
        for (const platform::GameObject* child : object.children()) visit(*child);
      };
  for (const platform::GameObject* root : engine_.scene.roots()) visit(*root);
  for (int slot = 1; slot <= 14; ++slot) {
    const platform::GameObject* tile = screens::handSlotObject(game_, slot);
    value(tile != nullptr ? identity(*tile) : std::uintptr_t{0});
    if (tile != nullptr) value(platform::Input::takesPointer(*tile));
  }
  return hash;
}

std::string TouchWalk::nextAction() {
  std::vector<const platform::GameObject*> found;
  for (const platform::GameObject* root : engine_.scene.roots()) candidates(*root, found);
  // Objects of one kind (a row of tiles, the portraits, a page's option buttons: the same
  // scene name but for its numbers) are one choice between them, so that a lone button is
  // as likely to be touched as a row of fourteen tiles.
  std::map<std::string, std::vector<const platform::GameObject*>> kinds;
  for (const platform::GameObject* object : found) {
    std::string kind = object->name();
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    kinds[kind].push_back(object);
  }
  std::vector<std::vector<const platform::GameObject*>> objects;
  for (auto& [kind, members] : kinds) objects.push_back(std::move(members));
  std::optional<screens::ScreenNames> names;
  std::vector<int> slots;
  for (int slot = 1; slot <= 14; ++slot) {
    const platform::GameObject* tile = screens::handSlotObject(game_, slot);
    if (tile != nullptr && platform::Input::takesPointer(*tile)) slots.push_back(slot);
  }
  const bool adOnScreen = advertisementShows();
  if (adOnScreen) {
    objects.clear();
    slots.clear();
  }
  // until-turn only where the turn can come: on the table, in play, not already his turn.
  const bool turnCanCome = !adOnScreen && game_.SCREEN_PROCESS == game_.SCREEN_JONG &&
                           !game_.cyudan_flag && !screens::humanMayDiscard(game_) &&
                           !screens::callOffered(game_);
  // Weights: touches first, then the hand, waits and the wait for the turn.
  const int slotWeight = slots.empty() ? 0 : 25;
  const int waitWeight = 20;
  const int turnWeight = turnCanCome ? 10 : 0;
  for (;;) {
    const int clickWeight = objects.empty() ? 0 : 45;
    int pick = random_.range(0, clickWeight + slotWeight + waitWeight + turnWeight);
    if (pick < clickWeight) {
      // A kind, then one of its objects on top at their middle: a picked object under
      // another image is dropped (its kind with its last one) and the pick made again.
      const auto kind =
          static_cast<std::size_t>(random_.range(0, static_cast<int>(objects.size())));
      auto& members = objects[kind];
      const auto index =
          static_cast<std::size_t>(random_.range(0, static_cast<int>(members.size())));
      if (!names) names = screens::screenNames(game_);
      if (std::string name = touchName(*members[index], engine_, *names); !name.empty()) {
        return "click " + name;
      }
      members.erase(members.begin() + static_cast<std::ptrdiff_t>(index));
      if (members.empty()) objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(kind));
      continue;
    }
    pick -= clickWeight;
    if (pick < slotWeight) {
      return "tap " +
             std::to_string(
                 slots[static_cast<std::size_t>(random_.range(0, static_cast<int>(slots.size())))]);
    }
    pick -= slotWeight;
    if (pick < waitWeight) {
      const double seconds = kWaits[random_.range(0, static_cast<int>(std::size(kWaits)))];
      std::string text = std::to_string(seconds);
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
      return "wait " + text;
    }
    return "until-turn";
  }
}

bool TouchWalk::advertisementShows() const {
  const auto& ads = engine_.ads().created();
  return std::any_of(ads.begin(), ads.end(), [](const auto& ad) {
    return ad->showing() && ad->kind() != platform::AdKind::Banner;
  });
}

bool TouchWalk::run(int steps, int stallLimit, const ActionHook& onAction, std::string& error) {
  return setUp(onAction, error) && walk(steps, stallLimit, onAction, error);
}

bool TouchWalk::setUp(const ActionHook& onAction, std::string& error) {
  for (const std::string& action : setupActions(touchWalkSetup(seed_))) {
    onAction(action);
    if (!runner_.step(action, error)) {
      error = "the set-up action '" + action + "' was refused: " + error;
      return false;
    }
  }
  return true;
}

bool TouchWalk::walk(int steps, int stallLimit, const ActionHook& onAction, std::string& error) {
  // The views seen lately. An action leads on when it shows the player a view not among
  // them: a touch that changes nothing, a tile blinking on and off while the game waits for
  // an answer, a toggle pressed back and forth all lead nowhere.
  std::deque<std::uint64_t> recent{viewPrint()};
  int nowhere = 0;
  // A walk that ends while it is going nowhere goes on until it leads on or is a dead end.
  for (int step = 0; step < steps || nowhere > 0; ++step) {
    const std::string action = nextAction();
    onAction(action);
    std::string refused;
    runner_.step(action, refused);  // a refused until-turn or tap is play as usual
    const std::uint64_t now = viewPrint();
    if (std::find(recent.begin(), recent.end(), now) == recent.end()) {
      // A view new lately: its buttons' touch areas are checked (a view seen lately was).
      if (const screens::TouchCheck check = screens::checkTouchAreas(engine_, game_);
          !check.faults.empty()) {
        error = "after '" + action + "' on screen " + std::to_string(game_.SCREEN_PROCESS) + ": " +
                check.faults.front();
        return false;
      }
      recent.push_back(now);
      if (recent.size() > kRecentViews) recent.pop_front();
      nowhere = 0;
      continue;
    }
    if (++nowhere >= stallLimit) {
      error = "a dead end: " + std::to_string(stallLimit) +
              " actions in a row showed only views seen lately (screen " +
              std::to_string(game_.SCREEN_PROCESS) + ", over " + std::to_string(game_.SCREEN_OVER) +
              (game_.cyudan_flag ? ", paused)" : ")");
      return false;
    }
  }
  return true;
}

}  // namespace mahjong::sim
