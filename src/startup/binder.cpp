/*
 * Looks up scene objects by name or tag, records each request, reports what is missing and puts
 * found objects into their start state. Binding runs find() and then apply(), and copies take the
 * same apply() after clone(). A missing object travels on as nullptr, which apply() and clone()
 * accept, so one gap in the scene does not stop the start-up.
 */
#include "startup/binder.h"

#include "state/game_controller.h"

namespace mahjong::startup {

Binder::Binder(GameController& game, platform::Scene& scene) : game_(game), scene_(scene) {}

// The log line gets a prefix, while the list keeps the bare text for boot() to collect. The move
// comes last because the logging still needs the string.
void Binder::problem(std::string line) {
  game_.engine.log.error("start-up: " + line);
  game_.startupProblems.push_back(std::move(line));
}

// The request is recorded before the search, so failed lookups are listed too. Only a missing
// object gives nullptr; one that lacks a component is reported and still returned.
platform::GameObject* Binder::find(const std::string& name, unsigned needs, std::size_t materials) {
  lookups_.push_back(Lookup{name, needs, materials, false});
  platform::GameObject* object = scene_.find(name);
  if (object == nullptr) {
    problem("missing object \"" + name + "\"");
    return nullptr;
  }
  if (authored != nullptr) {
    const auto it = authored->find(name);
    // A name absent from the map counts as 0 and passes; only 2 or more is reported.
    const int count = it == authored->end() ? 0 : it->second;
    if (count > 1)
      problem("object \"" + name + "\" is in the scene " + std::to_string(count) + " times");
  }
  auto lacks = [&](unsigned need, bool has, const char* what) {
    if ((needs & need) != 0 && !has) problem("object \"" + name + "\" has no " + what);
  };
  lacks(kImage, object->image() != nullptr, "image");
  lacks(kButton, object->button() != nullptr, "button");
  lacks(kText, object->text() != nullptr, "text");
  lacks(kRenderer, object->renderer() != nullptr, "renderer");
  lacks(kCamera, object->camera() != nullptr, "camera");
  lacks(kAudio, object->audio() != nullptr, "audio source");
  if (materials > 0 && object->renderer() != nullptr &&
      object->renderer()->materials.size() < materials) {
    problem("object \"" + name + "\" has " + std::to_string(object->renderer()->materials.size()) +
            " materials, needs " + std::to_string(materials));
  }
  return object;
}

platform::GameObject* Binder::findWithTag(const std::string& tag) {
  lookups_.push_back(Lookup{tag, kNone, 0, true});
  platform::GameObject* object = scene_.findWithTag(tag);
  if (object == nullptr) problem("no object tagged \"" + tag + "\"");
  return object;
}

platform::GameObject* Binder::canvas() {
  // A separate flag is kept because canvas_ is also null after a failed search; without it a
  // missing Canvas would be reported again for every bound object.
  if (!canvasLooked_) {
    canvas_ = find("Canvas");
    canvasLooked_ = true;
  }
  return canvas_;
}

platform::GameObject* Binder::bind(const std::string& name, float scale, unsigned departures,
                                   unsigned needs) {
  return bind(name, platform::Vec3{scale, scale, scale}, departures, needs);
}

platform::GameObject* Binder::bind(const std::string& name, platform::Vec3 scale,
                                   unsigned departures, unsigned needs) {
  platform::GameObject* object = find(name, needs | kImage);
  apply(object, scale, departures);
  return object;
}

void Binder::apply(platform::GameObject* object, platform::Vec3 scale, unsigned departures) {
  if (object == nullptr) return;
  if ((departures & kImageOn) == 0 && object->image() != nullptr) object->image()->enabled = false;
  if ((departures & kNotReparented) == 0) {
    // Without a Canvas the object keeps its present parent and is still scaled.
    if (platform::GameObject* c = canvas()) object->setParent(c);
  }
  if ((departures & kNoScale) == 0) object->localScale = scale;
}

platform::GameObject* Binder::clone(platform::GameObject* source) {
  return source != nullptr ? &scene_.clone(*source) : nullptr;
}

}  // namespace mahjong::startup
