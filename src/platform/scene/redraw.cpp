#include "platform/scene/redraw.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// Writes a record over the one before, word by word, noting whether any word differs: an
// unchanged frame costs one read and one compare a word, and no copy. The write position is
// a plain pointer into the record, grown ahead of each object so that a word's write checks
// no bounds; strings are kept whole and compared by size and bytes, never by a hash.
class Writer {
 public:
  // `size` is the length of the record before; `words` holds it and room past it.
  Writer(std::vector<std::uint32_t>& words, std::size_t& size)
      : words_(words), size_(size), at_(words.data()), end_(words.data() + words.size()) {}
  // Ends the record (a longer or shorter one differs too); true when it differs.
  bool finish() {
    const std::size_t size = static_cast<std::size_t>(at_ - words_.data());
    if (size != size_) {
      changed_ = true;
      size_ = size;
    }
    return changed_;
  }

  // Room for `n` more words past the write position.
  void reserve(std::size_t n) {
    if (static_cast<std::size_t>(end_ - at_) >= n) return;
    const std::size_t used = static_cast<std::size_t>(at_ - words_.data());
    words_.resize(words_.size() * 2 + n + 256);
    at_ = words_.data() + used;
    end_ = words_.data() + words_.size();
  }

  // Each of these writes into room already reserved.
  void add(std::uint32_t v) {
    changed_ |= *at_ != v;
    *at_++ = v;
  }
  void add(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);  // the browser's library has no std::bit_cast
    add(bits);
  }
  void add(bool b) { add(b ? 1u : 0u); }
  void add(int i) { add(static_cast<std::uint32_t>(i)); }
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
  // Reserves its own room: the size, then the bytes in whole words. Where everything before
  // matched, the words here held the same string's place in the record before, so equal sizes
  // and bytes mean the same string; the padding past the bytes is never read.
  void add(const std::string& s) {
    const std::size_t n = s.size();
    reserve(1 + (n + 3) / 4);
    add(static_cast<std::uint32_t>(n));
    if (n != 0 && (changed_ || std::memcmp(at_, s.data(), n) != 0)) {
      changed_ = true;
      std::memcpy(at_, s.data(), n);
    }
    at_ += (n + 3) / 4;
  }

 private:
  std::vector<std::uint32_t>& words_;
  std::size_t& size_;
  std::uint32_t* at_;
  std::uint32_t* end_;
  bool changed_ = false;
};

// Markers, so that (say) an image and a text with equal fields differ, and the record reads
// one way only: an object with its parent's entry, then its components in this order.
enum Marker : std::uint32_t {
  kObject = 1,
  kImage,
  kTextCentre,
  kText,
  kRenderer,
  kMaterial,
  kNoMaterial,
  kCamera,
};

// Lists the object when it may draw something (a component switched on) or holds children;
// then its children likewise.
void listObject(std::vector<DrawnObject>& objects, const GameObject& object, std::uint32_t parent) {
  if (!object.activeSelf()) return;
  const std::vector<GameObject*>& children = object.children();
  if (!object.switchedOn() && children.empty()) return;
  const auto index = static_cast<std::uint32_t>(objects.size());
  objects.push_back(DrawnObject{&object, parent});
  for (const GameObject* child : children) listObject(objects, *child, index);
}

// Records a listed object and what it draws; an object that draws nothing after all (an empty
// text) and holds no children is left out.
void addObject(Writer& d, const DrawnObject& entry) {
  const GameObject& object = *entry.object;
  const Image* image = object.image();
  const bool drawsImage = image != nullptr && image->enabled;
  const Text* text = object.text();
  const bool drawsText = text != nullptr && text->enabled && !text->text.empty();
  const Renderer* r = object.renderer();
  const bool drawsMesh = r != nullptr && r->enabled;
  const Camera* c = object.camera();
  const bool films = c != nullptr && c->enabled;
  if (!drawsImage && !drawsText && !drawsMesh && !films && object.children().empty()) return;

  // The words written between two reserves are counted beside each reserve.
  d.reserve(2 + 9 + 12);
  d.add(std::uint32_t{kObject});
  d.add(entry.parent);
  d.add(object.localPosition);
  d.add(object.localEulerAngles);
  d.add(object.localScale);
  if (drawsImage) {
    d.add(std::uint32_t{kImage});
    d.add(image->color);
    d.add(image->rect);
    d.add(image->pivot);
    d.add(image->sprite);
  } else if (drawsText && image != nullptr) {
    // A text is centred on its object's picture, drawn or not.
    d.add(std::uint32_t{kTextCentre});
    d.add(image->rect.x);
    d.add(image->rect.y);
  }
  if (drawsText) {
    d.reserve(1);
    d.add(std::uint32_t{kText});
    d.add(text->text);
    d.reserve(5);
    d.add(text->color);
    d.add(text->fontSize);
  }
  if (drawsMesh) {
    d.reserve(1);
    d.add(std::uint32_t{kRenderer});
    d.add(r->mesh);
    d.reserve(5);
    d.add(r->color);
    d.add(static_cast<std::uint32_t>(r->materials.size()));
    for (const auto& material : r->materials) {
      d.reserve(1);
      if (material == nullptr) {
        d.add(std::uint32_t{kNoMaterial});
        continue;
      }
      d.add(std::uint32_t{kMaterial});
      d.add(material->texture);
      d.reserve(4);
      d.add(material->color);
    }
  }
  if (films) {
    d.reserve(17);
    d.add(std::uint32_t{kCamera});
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
}

}  // namespace

bool DrawnState::update(const Scene& scene, int drawableWidth, int drawableHeight) {
  // The list is walked again only after a change of which objects may draw; a frame that
  // changed none reads the listed objects alone.
  if (!listed_ || scene.id() != sceneId_ || scene.drawnChanges() != listedAt_) {
    objects_.clear();
    for (std::size_t i = 0; i < scene.size(); ++i) {
      const GameObject& object = scene.at(i);
      if (object.parent() == nullptr) listObject(objects_, object, DrawnObject::kNoParent);
    }
    listed_ = true;
    sceneId_ = scene.id();
    listedAt_ = scene.drawnChanges();
  }
  Writer w(words_, size_);
  w.reserve(2);
  w.add(drawableWidth);
  w.add(drawableHeight);
  for (const DrawnObject& entry : objects_) addObject(w, entry);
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
