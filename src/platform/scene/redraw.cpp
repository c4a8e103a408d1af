#include "platform/scene/redraw.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// Writes a record over the one before, word by word, noting whether any word differs: an
// unchanged frame costs one read and one compare a word, and no copy.
class Writer {
 public:
  explicit Writer(std::vector<std::uint32_t>& words) : words_(words) {}
  // Ends the record (a longer or shorter one differs too); true when it differs.
  bool finish() {
    if (size_ != words_.size()) {
      changed_ = true;
      words_.resize(size_);  // keeps the room
    }
    return changed_;
  }

  void add(std::uint32_t v) {
    if (size_ == words_.size()) words_.resize(words_.size() * 2 + 256);
    changed_ |= words_[size_] != v;
    words_[size_++] = v;
  }
  void add(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);  // the browser's library has no std::bit_cast
    add(bits);
  }
  void add(bool b) { add(b ? 1u : 0u); }
  void add(int i) { add(static_cast<std::uint32_t>(i)); }
  void add(const std::string& s) {
    add(static_cast<std::uint32_t>(s.size()));
    if (s.size() <= kInlineBytes) {
      std::uint32_t chunk[kInlineBytes / 4] = {};
      std::memcpy(chunk, s.data(), s.size());
      for (std::size_t i = 0; i < (s.size() + 3) / 4; ++i) add(chunk[i]);
      return;
    }
    const std::uint64_t h = std::hash<std::string_view>{}(s);
    add(static_cast<std::uint32_t>(h));
    add(static_cast<std::uint32_t>(h >> 32));
  }
  void add(const Vec2& v) {
    add(v.x);
    add(v.y);
  }
  void add(const Vec3& v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
  void add(const Color& c) {
    add(c.r);
    add(c.g);
    add(c.b);
    add(c.a);
  }
  void add(const Rect& r) {
    add(r.x);
    add(r.y);
    add(r.width);
    add(r.height);
  }

 private:
  static constexpr std::size_t kInlineBytes = 24;
  // The record before, and past it room grown for a longer one.
  std::vector<std::uint32_t>& words_;
  std::size_t size_ = 0;
  bool changed_ = false;
};

// Component markers, so that (say) an image and a text with equal fields differ.
enum Marker : std::uint32_t {
  kInactive = 1,
  kActive,
  kImage,
  kText,
  kRenderer,
  kMaterial,
  kNoMaterial,
  kCamera,
  kChildren,
};

void addObject(Writer& d, const GameObject& object) {
  if (!object.activeSelf()) {
    d.add(std::uint32_t{kInactive});
    return;
  }
  d.add(std::uint32_t{kActive});
  d.add(object.localPosition);
  d.add(object.localEulerAngles);
  d.add(object.localScale);
  if (const Image* image = object.image()) {
    d.add(std::uint32_t{kImage});
    d.add(image->enabled);
    d.add(image->color);
    d.add(image->rect);
    d.add(image->pivot);
    d.add(image->sprite);
  }
  if (const Text* text = object.text()) {
    d.add(std::uint32_t{kText});
    d.add(text->enabled);
    d.add(text->text);
    d.add(text->color);
    d.add(text->fontSize);
  }
  if (const Renderer* r = object.renderer()) {
    d.add(std::uint32_t{kRenderer});
    d.add(r->enabled);
    d.add(r->mesh);
    d.add(r->color);
    d.add(static_cast<std::uint32_t>(r->materials.size()));
    for (const auto& material : r->materials) {
      if (material == nullptr) {
        d.add(std::uint32_t{kNoMaterial});
        continue;
      }
      d.add(std::uint32_t{kMaterial});
      d.add(material->texture);
      d.add(material->color);
    }
  }
  if (const Camera* c = object.camera()) {
    d.add(std::uint32_t{kCamera});
    d.add(c->enabled);
    d.add(c->orthographic);
    d.add(c->orthographicSize);
    d.add(c->nearClip);
    d.add(c->farClip);
    d.add(c->fieldOfView);
    d.add(c->viewport);
    d.add(c->clearFlags);
    d.add(c->cullingMask);
    d.add(c->depth);
    d.add(c->background);
  }
  const std::vector<GameObject*>& children = object.children();
  d.add(std::uint32_t{kChildren});
  d.add(static_cast<std::uint32_t>(children.size()));
  for (const GameObject* child : children) addObject(d, *child);
}

}  // namespace

bool DrawnState::update(const Scene& scene, int drawableWidth, int drawableHeight) {
  Writer w(words_);
  w.add(drawableWidth);
  w.add(drawableHeight);
  for (std::size_t i = 0; i < scene.size(); ++i) {
    const GameObject& object = scene.at(i);
    if (object.parent() == nullptr) addObject(w, object);
  }
  return w.finish();
}

bool RedrawCheck::needed(const Scene& scene, int drawableWidth, int drawableHeight) {
  if (!shown_.update(scene, drawableWidth, drawableHeight) && valid_) {
    ++skipped_;
    ++still_;
    return false;
  }
  valid_ = true;
  ++drawn_;
  still_ = 0;
  return true;
}

}  // namespace platform
