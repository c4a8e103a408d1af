/*
 * Turns scene text, one JSON object per line, into game objects, and notes the assets, scripts and
 * problems met on the way. A Reader does the work: line() parses one line and makes one object or
 * a whole family, and finish() then links children to parents, so it has to run after the last
 * line. loadSceneText reads a single text straight into the caller's scene. loadScene joins a
 * folder's files, reads them into a scene kept per thread when their content has changed, and
 * appends a copy of that scene to the caller's.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

namespace platform {

namespace {

using nlohmann::json;

// Why a line is not JSON, in the reader's words, found without exceptions: the browser build
// has no exception handling (every call would pay for it).
class ParseError : public nlohmann::json_sax<json> {
 public:
  std::string message;

  // Values are of no interest here: each callback returns true so that the parser goes on until it
  // meets the syntax error.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // The text is copied because the exception is only lent for this call; returning false then
    // ends the parse.
    message = e.what();
    return false;
  }
};

// i and j are the numbers put into texts, while ki and kj count from 0 and drive the placement. In
// a family with "i": [5, 8], the object with i = 7 has ki = 2.
struct Index {
  int i = 0;
  int j = 0;
  int ki = 0;  // position of i in its range
  int kj = 0;
};

// Replaces {i}, {j}, {i+N} and {i-N} (and the same with j).
std::string expand(const std::string& text, const Index& at) {
  if (text.find('{') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 4);
  for (std::size_t p = 0; p < text.size(); ++p) {
    // Needs at least one character after the letter, so the shortest form that matches is "{i}".
    if (text[p] == '{' && p + 2 < text.size() && (text[p + 1] == 'i' || text[p + 1] == 'j')) {
      const std::size_t close = text.find('}', p);
      if (close != std::string::npos) {
        int value = text[p + 1] == 'i' ? at.i : at.j;
        // What stands between the letter and the brace: for "{i+12}" at p = 0, close is 5 and the
        // offset is the 3 characters "+12".
        const std::string offset = text.substr(p + 2, close - p - 2);
        bool valid = offset.empty();
        // Only a sign followed by digits counts. "{item}" or "{i+}" fails here and is copied to
        // the output as it stands.
        if (!valid && (offset[0] == '+' || offset[0] == '-') && offset.size() > 1 &&
            std::all_of(offset.begin() + 1, offset.end(), ::isdigit)) {
          const int n = std::stoi(offset.substr(1));
          value += offset[0] == '+' ? n : -n;
          valid = true;
        }
        if (valid) {
          out += std::to_string(value);
          // The loop's own ++p then steps past the closing brace.
          p = close;
          continue;
        }
      }
    }
    out += text[p];
  }
  return out;
}

// A missing key reaches this as a null json from the callers that use value(), so the fallback
// covers both missing and mistyped numbers.
float number(const json& j, float fallback) {
  return j.is_number() ? j.get<float>() : fallback;
}

// Channels the array does not reach keep the defaults of Color, so [r, g, b] leaves alpha alone;
// an entry that is present but not a number becomes 1.
Color color(const json& j) {
  Color c;
  if (!j.is_array()) return c;
  if (j.size() > 0) c.r = number(j[0], 1.0f);
  if (j.size() > 1) c.g = number(j[1], 1.0f);
  if (j.size() > 2) c.b = number(j[2], 1.0f);
  if (j.size() > 3) c.a = number(j[3], 1.0f);
  return c;
}

Vec2 vec2(const json& line, const char* key) {
  const auto it = line.find(key);
  if (it == line.end() || !it->is_array() || it->size() < 2) return {};
  return Vec2{number((*it)[0], 0.0f), number((*it)[1], 0.0f)};
}

// A single number goes to all three axes, so "scale": 0.7 means (0.7, 0.7, 0.7). A short array
// gives the whole fallback, but a non-number inside a full array becomes 0 on its axis.
Vec3 vec3(const json& j, Vec3 fallback) {
  if (j.is_number()) {
    const float s = j.get<float>();
    return Vec3{s, s, s};
  }
  if (!j.is_array() || j.size() < 3) return fallback;
  return Vec3{number(j[0], 0.0f), number(j[1], 0.0f), number(j[2], 0.0f)};
}

// A missing key or a value that is not a string gives an empty string, which the asset lists below
// leave out.
std::string text(const json& j, const char* key, const Index& at) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? expand(it->get<std::string>(), at) : std::string{};
}

// Holds what must outlast a single line: the objects made so far by name and the parent links
// still to be made. It keeps references to the scene and the load, which must outlive it.
class Reader {
 public:
  Reader(Scene& scene, SceneLoad& load) : scene_(scene), load_(load) {}

  void line(const std::string& where, const std::string& source) {
    // With exceptions switched off, a syntax error comes back as a discarded value.
    const json j = json::parse(source, nullptr, false);
    if (j.is_discarded()) {
      // The source is parsed a second time only on failure, to obtain the message that the first
      // parse does not give.
      ParseError error;
      json::sax_parse(source, &error);
      problem(where, "not a JSON object: " + error.message);
      return;
    }
    // The order matters: [] on a const json requires the key to exist, so contains() has to be
    // asked first.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
      problem(where, "an object needs a \"name\"");
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      // An unknown key is reported but does not stop the line; its objects are still made.
      if (!known(it.key())) problem(where, "unknown key \"" + it.key() + "\"");
    }
    std::vector<std::pair<int, int>> ranges;
    if (const auto f = j.find("family"); f != j.end()) {
      for (const char* var : {"i", "j"}) {
        const auto r = f->find(var);
        // A family without "i" stops here even if it has "j", and is then reported as lacking its
        // range.
        if (r == f->end()) break;
        // The size is checked before the elements are read. Equal ends such as [3, 3] are allowed
        // and give one object.
        if (!r->is_array() || r->size() != 2 || !(*r)[0].is_number_integer() ||
            !(*r)[1].is_number_integer() || (*r)[0].get<int>() > (*r)[1].get<int>()) {
          problem(where, std::string("family range \"") + var + "\" must be [first, last]");
          return;
        }
        ranges.emplace_back((*r)[0].get<int>(), (*r)[1].get<int>());
      }
      if (ranges.empty()) {
        problem(where, "a family needs a range \"i\"");
        return;
      }
    }
    // Only a line without "family" gets here with no ranges, since a family without one has
    // returned above.
    if (ranges.empty()) {
      make(j, Index{}, where);
      return;
    }
    const auto [i0, i1] = ranges[0];
    // Without "j" the second range is [0, 0], so the inner loop runs once and {j} expands to 0.
    const auto [j0, j1] = ranges.size() > 1 ? ranges[1] : std::pair<int, int>{0, 0};
    // Objects are created with j running fastest: "i": [1, 2] with "j": [0, 2] makes six, in the
    // order (1,0), (1,1), (1,2), (2,0), (2,1), (2,2).
    for (int i = i0; i <= i1; ++i) {
      for (int jj = j0; jj <= j1; ++jj) make(j, Index{i, jj, i - i0, jj - j0}, where);
    }
  }

  // Links the parents once every object exists, then tidies the asset lists. A child whose parent
  // is missing or ambiguous is reported and stays unlinked.
  void finish() {
    for (const auto& [object, parent, where] : parents_) {
      // Only objects made by this Reader are found here; those that were in the scene before it do
      // not count.
      const auto it = byName_.find(parent);
      if (it == byName_.end()) {
        problem(where,
                "parent \"" + parent + "\" of \"" + object->name() + "\" is not in the scene");
      } else if (load_.nameCounts[parent] > 1) {
        // The counts live in the SceneLoad, so names from earlier texts read into the same one
        // also make a parent ambiguous.
        problem(where, "parent \"" + parent + "\" is not unique");
      } else {
        object->setParent(it->second);
      }
    }
    parents_.clear();
    auto unique = [](std::vector<std::string>& v) {
      // std::unique drops only neighbouring duplicates, so the list has to be sorted first. A
      // family of 12 with one common sprite adds that name 12 times.
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unique(load_.sprites);
    unique(load_.meshes);
    unique(load_.clips);
  }

 private:
  // Checks the top-level keys only; those inside "image", "renderer" and the like are not compared
  // with a list.
  static bool known(const std::string& key) {
    static const std::set<std::string> keys = {
        "name",  "family", "tag",    "parent",   "active", "static", "at",
        "step",  "step2",  "cols",   "row_step", "pos",    "rot",    "scale",
        "image", "text",   "button", "renderer", "camera", "audio",  "scripts"};
    return keys.count(key) != 0;
  }

  // Recording a problem does not end the load; each caller decides whether to go on or return.
  void problem(const std::string& where, const std::string& what) {
    load_.problems.push_back(where + ": " + what);
  }

  // Makes the one object that `at` selects. A plain line comes with an Index of zeros, so its
  // placement is "at" itself.
  void make(const json& j, const Index& at, const std::string& where) {
    const std::string name = expand(j["name"].get<std::string>(), at);
    GameObject& object = scene_.create(name);
    ++load_.nameCounts[name];
    // emplace keeps the first object of a repeated name. The pointer is used again in finish(), so
    // objects must stay where they are while more are created.
    byName_.emplace(name, &object);
    if (j.contains("tag")) object.setTag(text(j, "tag", at));
    // When the key is there, anything but a JSON true switches the object off.
    if (j.contains("active")) object.setActive(j["active"].is_boolean() && j["active"].get<bool>());
    if (j.contains("static")) object.isStatic = j["static"].is_boolean() && j["static"].get<bool>();
    // The parent's name is expanded with the child's own numbers, so "slot{i}" can hang under
    // "row{i}", each under its partner.
    if (j.contains("parent")) parents_.push_back({&object, text(j, "parent", at), where});
    if (j.contains("pos")) object.localPosition = vec3(j["pos"], {});
    if (j.contains("rot")) object.localEulerAngles = vec3(j["rot"], {});
    if (j.contains("scale")) object.localScale = vec3(j["scale"], Vec3{1.0f, 1.0f, 1.0f});

    Vec2 centre = vec2(j, "at");
    const Vec2 step = vec2(j, "step");
    const Vec2 step2 = vec2(j, "step2");
    const Vec2 rowStep = vec2(j, "row_step");
    const int cols = j.contains("cols") && j["cols"].is_number_integer() ? j["cols"].get<int>() : 0;
    // With "cols": 4, the object with ki = 6 lands in column 2 of row 1. Without "cols" there is
    // no wrapping and ki itself is the column.
    const int col = cols > 0 ? at.ki % cols : at.ki;
    const int row = cols > 0 ? at.ki / cols : 0;
    // For "at": [-420, 150] and "step": [0, -52], the object with ki = 2 is centred on x = -420
    // and y = 150 - 104 = 46.
    centre.x += col * step.x + row * rowStep.x + at.kj * step2.x;
    centre.y += col * step.y + row * rowStep.y + at.kj * step2.y;

    if (const auto it = j.find("image"); it != j.end()) {
      Image& image = object.addImage();
      image.sprite = text(*it, "sprite", at);
      if (!image.sprite.empty()) load_.sprites.push_back(image.sprite);
      const Vec2 size = vec2(*it, "size");
      // The rect holds the centre and the size, not a corner.
      image.rect = Rect{centre.x, centre.y, size.x, size.y};
      if (it->contains("color")) image.color = color((*it)["color"]);
      if (it->contains("enabled")) image.enabled = (*it)["enabled"].get<bool>();
      if (it->contains("pivot")) {
        image.pivot = vec2(*it, "pivot");
      }
      if (it->contains("raycast")) image.raycastTarget = (*it)["raycast"].get<bool>();
    }
    if (const auto it = j.find("text"); it != j.end()) {
      Text& t = object.addText();
      t.text = text(*it, "text", at);
      if (it->contains("size")) t.fontSize = (*it)["size"].get<int>();
      if (it->contains("color")) t.color = color((*it)["color"]);
      if (it->contains("enabled")) t.enabled = (*it)["enabled"].get<bool>();
    }
    if (j.contains("button")) object.addButton();
    if (const auto it = j.find("renderer"); it != j.end()) renderer(object, *it, at, where);
    if (const auto it = j.find("camera"); it != j.end()) {
      Camera& c = object.addCamera();
      if (it->contains("orthographic")) c.orthographic = (*it)["orthographic"].get<bool>();
      // value() gives a null json for a missing key, and number() then hands back the component's
      // current value, so its defaults survive. The four lines below work the same way.
      c.orthographicSize = number(it->value("size", json()), c.orthographicSize);
      c.fieldOfView = number(it->value("fov", json()), c.fieldOfView);
      c.depth = number(it->value("depth", json()), c.depth);
      c.nearClip = number(it->value("near", json()), c.nearClip);
      c.farClip = number(it->value("far", json()), c.farClip);
    }
    if (const auto it = j.find("audio"); it != j.end()) {
      AudioSource& a = object.addAudio();
      a.clip = text(*it, "clip", at);
      if (!a.clip.empty()) load_.clips.push_back(a.clip);
      if (it->contains("loop")) a.loop = (*it)["loop"].get<bool>();
    }
    if (const auto it = j.find("scripts"); it != j.end()) {
      if (!it->is_array()) {
        problem(where, "\"scripts\" must be a list of names");
      } else {
        for (const auto& s : *it) {
          // Scripts are listed in the order written, across all objects; loadScene relies on that
          // order to match them with their objects' indices. Entries that are not strings are
          // passed over.
          if (s.is_string()) load_.scripts.push_back({&object, expand(s.get<std::string>(), at)});
        }
      }
    }
  }

  void renderer(GameObject& object, const json& j, const Index& at, const std::string& where) {
    Renderer& r = object.addRenderer();
    r.mesh = text(j, "mesh", at);
    if (!r.mesh.empty()) load_.meshes.push_back(r.mesh);
    if (j.contains("enabled")) r.enabled = j["enabled"].get<bool>();
    if (j.contains("color")) r.color = color(j["color"]);
    // Adds one material and notes its texture as a sprite to load. The order of calls is the order
    // of the renderer's materials.
    auto add = [&](const std::string& texture, const Color& c) {
      auto m = std::make_shared<Material>();
      m->texture = texture;
      m->name = texture;
      m->color = c;
      if (!texture.empty()) load_.sprites.push_back(texture);
      r.materials.push_back(std::move(m));
    };
    const auto mats = j.find("materials");
    if (mats == j.end()) return;
    if (mats->is_object()) {
      // {texture with {i} as the material's number, range [a, b]}: one material per number.
      const auto range = mats->find("range");
      if (range == mats->end() || !range->is_array() || range->size() != 2) {
        problem(where, "a material range needs \"range\": [first, last]");
        return;
      }
      const std::string texture = mats->value("texture", std::string());
      const Color c = color(mats->value("color", json()));
      for (int m = (*range)[0].get<int>(); m <= (*range)[1].get<int>(); ++m) {
        // Here {i} is the material's number and hides the family's i, while {j} is still the
        // family's. "wall_{i}" with the range [0, 2] adds wall_0, wall_1 and wall_2.
        add(expand(texture, Index{m, at.j, 0, 0}), c);
      }
      return;
    }
    for (const auto& m : *mats) {
      // In a plain list {i} and {j} both keep the family's numbers.
      add(expand(m.value("texture", std::string()), at), color(m.value("color", json())));
    }
  }

  // A link waiting for finish(). The parent's name is already expanded, and `where` is kept so
  // that a problem found later still names its line.
  struct PendingParent {
    GameObject* object;
    std::string parent;
    std::string where;
  };

  Scene& scene_;
  SceneLoad& load_;
  std::map<std::string, GameObject*> byName_;
  std::vector<PendingParent> parents_;
};

}  // namespace

void loadSceneText(Scene& scene, const std::string& body, const std::string& source,
                   SceneLoad& into) {
  // The Reader lasts for one call, so a parent has to be in the same text as its child.
  Reader reader(scene, into);
  std::istringstream in(body);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so that problems give the line's true
    // number.
    ++number;
    // The carriage return is in the set because getline leaves it on lines that end in "\r\n";
    // without it such a blank line would be parsed as JSON.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    reader.line(source + ":" + std::to_string(number), line);
  }
  reader.finish();
}

namespace {

struct SceneFile {
  std::size_t start;  // where the file's text starts in the joined text
  std::string name;
};

// Runs one Reader over the text of all files. It needs at least one entry in `files`, ordered by
// start.
void readJoined(Scene& scene, SceneLoad& load, const std::string& all,
                const std::vector<SceneFile>& files) {
  Reader reader(scene, load);
  std::size_t fileIndex = 0;
  int number = 0;
  std::size_t pos = 0;
  while (pos < all.size()) {
    // A loop rather than a test, because an empty file has the same start as the next one and both
    // must be passed at once.
    while (fileIndex + 1 < files.size() && pos >= files[fileIndex + 1].start) {
      ++fileIndex;
      number = 0;
    }
    // loadScene ends the joined text with a newline, so one is found each time. With npos, end + 1
    // would wrap to 0 and the reading would start over.
    const std::size_t end = all.find('\n', pos);
    const std::string line = all.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    reader.line(files[fileIndex].name + ":" + std::to_string(number), line);
  }
  reader.finish();
}

// The last folder read on this thread, as it loaded: a scene of its own, what the load found,
// and the creation index of each script's object. A folder whose files are unchanged is
// copied from it rather than read again (the simulator boots the same scene every match).
struct LoadedScene {
  std::string key;  // every file's name and text
  Scene scene;
  // Its script pointers lead into the scene above, so callers must not get them unchanged.
  SceneLoad load;
  // Runs parallel to load.scripts: entry k belongs to script k.
  std::vector<std::size_t> scriptObjects;
};

}  // namespace

// Adds to what the scene already holds. If the folder cannot be listed or has no scene files, the
// scene is left untouched and one problem is returned.
SceneLoad loadScene(Scene& scene, const std::string& folder) {
  SceneLoad load;
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".scene")
      paths.push_back(entry.path());
  }
  if (error || paths.empty()) {
    load.problems.push_back(folder + ": no scene files (*.scene)");
    return load;
  }
  // The order of a directory listing is not specified; sorting fixes both the order of creation
  // and the key.
  std::sort(paths.begin(), paths.end());
  // One text, so that a parent may sit in an earlier file.
  std::string all;
  std::vector<SceneFile> files;
  std::string key;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    files.push_back({all.size(), path.filename().string()});
    all += buffer.str();
    // Keeps the last line of one file from running into the first line of the next.
    if (!all.empty() && all.back() != '\n') all += '\n';
    key += files.back().name;
    key += '\0';
    // The start offsets make the file boundaries part of the key, so a line moved from the end of
    // one file to the top of the next causes a new read.
    key += std::to_string(files.back().start);
    key += '\0';
  }
  key += all;

  // One per thread, so no lock is needed. It holds a single result, so two folders with different
  // content loaded in turn are read anew each time.
  thread_local std::unique_ptr<LoadedScene> last;
  if (last == nullptr || last->key != key) {
    auto fresh = std::make_unique<LoadedScene>();
    fresh->key = std::move(key);
    readJoined(fresh->scene, fresh->load, all, files);
    // Pointers into the kept scene mean nothing in a copy, so each script's object is remembered
    // by its index.
    std::unordered_map<const GameObject*, std::size_t> order;
    for (std::size_t i = 0; i < fresh->scene.size(); ++i) order[&fresh->scene.at(i)] = i;
    for (const auto& script : fresh->load.scripts) {
      fresh->scriptObjects.push_back(order.at(script.object));
    }
    last = std::move(fresh);
  }
  const std::size_t first = scene.append(last->scene);
  load = last->load;
  for (std::size_t k = 0; k < load.scripts.size(); ++k) {
    // The copied load still points into the kept scene until this runs. If the copy begins at
    // index 10, a script on object 3 of the kept scene now points to object 13.
    load.scripts[k].object = &scene.at(first + last->scriptObjects[k]);
  }
  return load;
}

}  // namespace platform
