#include "platform/web/test_hook.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/gl/matrix.h"
#include "platform/input.h"

namespace platform::web {

namespace {

WebPlatform* g_platform = nullptr;
GameProbe g_probe;
std::string g_answer;

void escape(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", c);
      out += code;
    } else {
      out += c;
    }
  }
  out += '"';
}

void number(std::string& out, const char* name, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "\"%s\":%.4f,", name, value);
  out += text;
}

// One object as JSON: name, whether it is active in the hierarchy, its world position, and
// its image (canvas rectangle, touch area, enabled, sprite, alpha) and text when it has them.
void describe(std::string& out, const GameObject& object) {
  out += "{\"name\":";
  escape(out, object.name());
  out += ",\"active\":";
  out += object.activeInHierarchy() ? "true" : "false";
  out += ",";
  const Vec3 world = gl::worldMatrix(object).transformPoint(Vec3{});
  number(out, "x", world.x);
  number(out, "y", world.y);
  number(out, "z", world.z);
  out += "\"children\":" + std::to_string(object.children().size());
  if (const Image* image = object.image()) {
    out += ",\"image\":{";
    number(out, "x", image->rect.x);
    number(out, "y", image->rect.y);
    number(out, "width", image->rect.width);
    number(out, "height", image->rect.height);
    // The area a touch finds it in, its middle and size (its picture may stand on another
    // pivot, and a small button's area is larger than its picture).
    const Rect touch = g_platform->input.touchArea(object);
    number(out, "cx", touch.x);
    number(out, "cy", touch.y);
    number(out, "cw", touch.width);
    number(out, "ch", touch.height);
    number(out, "alpha", image->color.a);
    out += "\"enabled\":";
    out += image->enabled ? "true" : "false";
    out += ",\"sprite\":";
    escape(out, image->sprite);
    out += "}";
  }
  if (const Text* text = object.text()) {
    out += ",\"text\":";
    escape(out, text->text);
  }
  out += "}";
}

}  // namespace

void exposeTestHook(WebPlatform& platform) {
  g_platform = &platform;
}

void exposeGameProbe(GameProbe probe) {
  g_probe = std::move(probe);
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mahjong_test_object(const char* name) {
  using namespace platform::web;
  g_answer = "null";
  if (g_platform == nullptr || name == nullptr) return g_answer.c_str();
  const platform::GameObject* object = g_platform->scene.find(name);
  if (object == nullptr) return g_answer.c_str();
  g_answer.clear();
  describe(g_answer, *object);
  return g_answer.c_str();
}

// Every object active in the hierarchy whose name starts with `prefix`, as a JSON array.
EMSCRIPTEN_KEEPALIVE const char* mahjong_test_list(const char* prefix) {
  using namespace platform::web;
  g_answer = "[";
  if (g_platform != nullptr && prefix != nullptr) {
    const std::string start(prefix);
    bool first = true;
    for (std::size_t i = 0; i < g_platform->scene.size(); ++i) {
      const platform::GameObject& object = g_platform->scene.at(i);
      if (object.name().compare(0, start.size(), start) != 0 || !object.activeInHierarchy()) {
        continue;
      }
      if (!first) g_answer += ",";
      first = false;
      describe(g_answer, object);
    }
  }
  g_answer += "]";
  return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mahjong_test_game() {
  using namespace platform::web;
  g_answer = g_probe.view ? g_probe.view() : "null";
  return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mahjong_test_find(const char* name) {
  using namespace platform::web;
  g_answer = g_probe.find && name != nullptr ? g_probe.find(name) : "null";
  return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void mahjong_test_clock_rate(int framesPerDraw) {
  using namespace platform::web;
  if (g_platform != nullptr) g_platform->setClockRate(framesPerDraw);
}

// Seeds the random streams again, as `mahjong --seed` seeds them at start: the deals and the
// computer players' choices from then on repeat from run to run. A seed that is no whole
// number from 0 to 2^53 leaves the streams as they are.
EMSCRIPTEN_KEEPALIVE void mahjong_test_seed(double seed) {
  using namespace platform::web;
  if (g_platform == nullptr || !(seed >= 0.0 && seed <= 9007199254740992.0) ||
      seed != static_cast<double>(static_cast<std::uint64_t>(seed))) {
    return;
  }
  g_platform->seed(static_cast<std::uint64_t>(seed));
}

// Whether the assets after the title's are in, how many times the game waited for them, and
// the pictures the renderer was asked for and found no file for.
EMSCRIPTEN_KEEPALIVE const char* mahjong_test_assets() {
  using namespace platform::web;
  g_answer = "null";
  if (g_platform == nullptr) return g_answer.c_str();
  g_answer = "{\"in\":";
  g_answer += g_platform->laterAssetsIn() ? "true" : "false";
  g_answer += ",\"waits\":" + std::to_string(g_platform->waits()) + ",\"missing\":[";
  bool first = true;
  platform::gl::Renderer& renderer = g_platform->renderer();
  for (const platform::gl::TextureCache* cache :
       {&renderer.textures(), &renderer.materialTextures(), &renderer.materialAtlas()}) {
    for (const std::string& name : cache->missing()) {
      if (!first) g_answer += ",";
      first = false;
      escape(g_answer, name);
    }
  }
  g_answer += "]}";
  return g_answer.c_str();
}

EMSCRIPTEN_KEEPALIVE double mahjong_test_frames() {
  using namespace platform::web;
  return g_platform == nullptr ? 0.0 : static_cast<double>(g_platform->frame.count());
}

EMSCRIPTEN_KEEPALIVE double mahjong_test_drawn() {
  using namespace platform::web;
  return g_platform == nullptr ? 0.0 : static_cast<double>(g_platform->redraws().drawn());
}
}
