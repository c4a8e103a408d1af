/*
 * Turns the live scene and game state into JSON for scripts, and script names back into scene
 * objects. The full view takes one snapshot of the controller's field names and one of the touch
 * areas, walks the scene tree from its roots, then adds the hand slots and turn flags. The
 * single-object view resolves one name and describes it through the same touch helper, so both
 * report touch data alike. Nothing is cached between calls.
 */
#include "screens/script_view.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/input.h"
#include "screens/screen_names.h"

namespace mahjong::screens {

namespace {

// The touch areas of the screen now, looked up by object.
class TouchAreas {
 public:
  // emplace keeps the first area if an object is listed more than once.
  explicit TouchAreas(const platform::Input& input) {
    for (const platform::TouchArea& t : input.touchAreas()) areas_.emplace(t.object, t);
  }
  platform::TouchArea of(const platform::GameObject& object) const {
    const auto it = areas_.find(&object);
    // An object the input does not list still gets an answer: its own picture area.
    return it != areas_.end() ? it->second
                              : platform::TouchArea{&object, platform::Input::area(object)};
  }

 private:
  std::unordered_map<const platform::GameObject*, platform::TouchArea> areas_;
};

// The centre and size come from the touch area, while "picture" is always the object's own area,
// so the two can differ.
nlohmann::json touchOf(const platform::GameObject& object, const TouchAreas& areas) {
  const platform::TouchArea touch = areas.of(object);
  const platform::Rect& area = touch.rect;
  const platform::Rect picture = platform::Input::area(object);
  // A button or a touch component acts on a touch; other images only catch it.
  const bool acts =
      object.button() != nullptr || object.getComponent<platform::PointerHandler>() != nullptr;
  return {{"touch", platform::Input::takesPointer(object)},
          {"acts", acts},
          {"hidden", touch.hidden},
          {"cx", area.x},
          {"cy", area.y},
          {"cw", area.width},
          {"ch", area.height},
          {"picture", {picture.x, picture.y, picture.width, picture.height}}};
}

// An inactive object ends the walk for its whole subtree, but a disabled image or text only drops
// its own entry and the children are still visited. Parents are added before their children.
void collect(const platform::GameObject& object, const ScreenNames& names, const TouchAreas& areas,
             nlohmann::json& images, nlohmann::json& texts) {
  if (!object.activeSelf()) return;
  const auto field = names.names.find(&object);
  const bool named = field != names.names.end();
  const std::string& name = named ? field->second : object.name();
  if (const platform::Image* image = object.image(); image != nullptr && image->enabled) {
    nlohmann::json entry = {
        {"name", name}, {"field", named}, {"x", image->rect.x}, {"y", image->rect.y}};
    entry.update(touchOf(object, areas));
    images.push_back(std::move(entry));
  }
  if (const platform::Text* text = object.text(); text != nullptr && text->enabled) {
    const platform::Image* image = object.image();
    // A text is placed by its object's image rect when there is an image, even a disabled one, and
    // by the local position otherwise.
    texts.push_back({{"name", name},
                     {"text", text->text},
                     {"x", image != nullptr ? image->rect.x : object.localPosition.x},
                     {"y", image != nullptr ? image->rect.y : object.localPosition.y}});
  }
  for (const platform::GameObject* child : object.children()) {
    collect(*child, names, areas, images, texts);
  }
}

}  // namespace

// The input state must be 1 here and 2 for an offered call, so a view never reports both.
bool humanMayDiscard(const GameController& g) {
  return g.SCREEN_PROCESS == g.SCREEN_JONG && g.Nyuryoku == 1 && g.cinopai != 1 && g.knp != 1;
}

bool callOffered(const GameController& g) {
  return g.SCREEN_PROCESS == g.SCREEN_JONG && g.Nyuryoku == 2;
}

int drawnSlot(const GameController& g) {
  return drawSlot(g.furokazu[0]);
}

// Controller fields are tried first, so a field name wins over a scene object with the same name.
platform::GameObject* scriptObject(platform::Scene& scene, const GameController& game,
                                   const std::string& name) {
  const ScreenNames names = screenNames(game);
  if (const auto it = names.objects.find(name); it != names.objects.end()) return it->second;
  return scene.find(name);
}

// For an object without a field, the scene name need not lead back to it: scriptObject returns the
// first object of that name.
std::string scriptName(const GameController& game, const platform::GameObject& object) {
  const ScreenNames names = screenNames(game);
  const auto field = names.names.find(&object);
  return field != names.names.end() ? field->second : object.name();
}

// Slots count from 1. The slot's k picks the row of tehaikun and its u the entry in it: k = 5 and
// u = 2 give tehaikun[5][2]. Values below 1, a k above 37 or a u past the row's end give nullptr,
// as does an empty table entry.
platform::GameObject* handSlotObject(const GameController& g, int slot) {
  if (slot < 1 || slot > 14) return nullptr;
  const auto& p = g.poin0[static_cast<std::size_t>(slot)];
  if (p.k < 1 || p.k > 37 || p.u < 1) return nullptr;
  const auto& row = g.tehaikun[static_cast<std::size_t>(p.k)];
  return static_cast<std::size_t>(p.u) < row.size() ? row[static_cast<std::size_t>(p.u)] : nullptr;
}

std::string scriptView(const platform::Platform& engine, const GameController& g) {
  nlohmann::json images = nlohmann::json::array();
  nlohmann::json texts = nlohmann::json::array();
  const ScreenNames names = screenNames(g);
  const TouchAreas areas(engine.input);
  for (const platform::GameObject* root : engine.scene.roots()) {
    collect(*root, names, areas, images, texts);
  }
  nlohmann::json hand = nlohmann::json::array();
  for (int slot = 1; slot <= 14; ++slot) {
    const platform::GameObject* object = handSlotObject(g, slot);
    // An empty slot adds a null instead of being skipped, so the array has 14 entries and slot n
    // is at index n - 1.
    hand.push_back(object != nullptr ? touchOf(*object, areas) : nlohmann::json());
  }
  const nlohmann::json view = {{"time", engine.routines.now()},
                               {"screen", g.SCREEN_PROCESS},
                               {"over", g.SCREEN_OVER},
                               {"paused", g.cyudan_flag},
                               {"turn", humanMayDiscard(g)},
                               {"offer", callOffered(g)},
                               {"drawn", drawnSlot(g)},
                               {"tapStyle", g.rule[RULE_TAP_STYLE]},
                               {"images", images},
                               {"texts", texts},
                               {"hand", hand}};
  // dump() throws on strings that are not valid UTF-8, so names and texts must be.
  return view.dump();
}

std::string scriptObjectView(platform::Platform& engine, const GameController& game,
                             const std::string& name) {
  // Unlike the full view, this does not check whether the object is active or its image enabled:
  // "found" means only that the name resolved.
  const platform::GameObject* object = scriptObject(engine.scene, game, name);
  if (object == nullptr) return nlohmann::json{{"found", false}}.dump();
  nlohmann::json answer = {{"found", true}};
  answer.update(touchOf(*object, TouchAreas(engine.input)));
  return answer.dump();
}

}  // namespace mahjong::screens
