#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace platform {

class GameObject;
class Scene;

// Base of the game's own components (the controller, the table model, the message
// records, touch and sound components), attached to scene objects and found
// through them. The object owns them.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  GameObject* gameObject() const { return gameObject_; }

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

// A component's on/off flag, read and written as a bool. Turning it over tells the object that
// holds the component, which counts it as a change of what its scene draws
// (Scene::drawnChanges); a copy of a component is a flag alone, tied to no object until one
// takes it.
class Switch {
 public:
  Switch(bool on = true) : on_(on) {}  // implicit both ways: a bool's stand-in
  Switch(const Switch& other) : on_(other.on_) {}
  Switch& operator=(const Switch& other) { return *this = other.on_; }
  Switch& operator=(bool on) {
    if (on != on_) {
      on_ = on;
      if (owner_ != nullptr) switched();
    }
    return *this;
  }
  operator bool() const { return on_; }

 private:
  friend class GameObject;
  void switched() const;
  bool on_;
  GameObject* owner_ = nullptr;
};

// A material: the picture it draws and the colour it tints it with.
struct Material {
  std::string name;
  std::string texture;
  Color color;
};

// A 2D picture on the canvas. Only an enabled image of an active object is drawn
// and takes pointer input.
struct Image {
  Switch enabled = true;
  Color color;
  Rect rect;
  // The point of the picture that sits at (rect.x, rect.y), as fractions of its size from the
  // bottom left: the centre unless the scene says otherwise.
  Vec2 pivot{0.5f, 0.5f};
  std::string sprite;
  bool raycastTarget = true;
};

struct Text {
  Switch enabled = true;
  std::string text;
  Color color;
  int fontSize = 24;
};

// A clickable button. Listeners run in the order they were added. Each may carry a label
// saying what it calls (for example "Click_button_decide(5)"), which tools and tests read.
class Button {
 public:
  bool interactable = true;

  void addListener(std::function<void()> listener, std::string label = {});
  void removeAllListeners();
  std::size_t listenerCount() const { return listeners_.size(); }
  const std::vector<std::string>& listenerLabels() const { return labels_; }
  // Runs every listener, as a click on the button does.
  void click();

 private:
  std::vector<std::function<void()>> listeners_;
  std::vector<std::string> labels_;
};

// Draws a 3D object: the named mesh (meshes/<mesh>.obj, one group per material slot) with
// its list of materials, tinted with `color`.
struct Renderer {
  Switch enabled = true;
  std::string mesh;  // the mesh's name; empty for a unit box
  std::vector<std::shared_ptr<Material>> materials;
  Color color;
};

struct Camera {
  Switch enabled = true;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float fieldOfView = 60.0f;
  Rect viewport{0.5f, 0.5f, 1.0f, 1.0f};  // normalised, centre and size
  int clearFlags = 1;
  int cullingMask = -1;
  float depth = 0.0f;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};
};

// Plays one clip, once or looped. The backend does the sound; the scene only
// keeps what was asked, so tests can read it.
struct AudioSource {
  std::string clip;
  bool loop = false;
  bool playing = false;
  float volume = 1.0f;
  int playCount = 0;

  void play() {
    playing = true;
    ++playCount;
  }
  void stop() { playing = false; }
};

// One object of the scene: a name, a tag, an active flag, a local transform,
// a parent with an ordered list of children, and optional components.
class GameObject {
  // Read by every walk over the scene, so kept together at the front of the object.
  bool active_ = true;
  bool switchedOn_ = false;
  mutable std::size_t gaps_ = 0;
  // The children in order, with gaps (nullptr) where children moved away since the list was
  // last read: moving a child costs no shift of the others.
  mutable std::vector<GameObject*> children_;

 public:
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  // Active in the hierarchy: this object and every ancestor are active.
  bool activeInHierarchy() const;
  void setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    changed();
  }
  // Whether the object has a component that draws (image, text, 3D renderer or camera) and
  // switched on.
  bool switchedOn() const { return switchedOn_; }

  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees, applied z, then x, then y
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  // Marks an object that never moves (the table), so a renderer may batch it.
  bool isStatic = false;

  // The object's place in its scene's creation order (0 for an object made on its own).
  std::size_t creationIndex() const { return order_; }
  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (or to the root with nullptr), as its last child.
  void setParent(GameObject* parent);
  const std::vector<GameObject*>& children() const {
    if (gaps_ != 0) compact();  // read every frame by the redraw check: no call when closed
    return children_;
  }
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  void setAsLastSibling();
  void setAsFirstSibling() { setSiblingIndex(0); }
  // The first child (direct or deeper) with this exact name, or nullptr.
  GameObject* findChild(const std::string& name) const;

  Image* image() const { return image_.get(); }
  Text* text() const { return text_.get(); }
  Button* button() const { return button_.get(); }
  Renderer* renderer() const { return renderer_.get(); }
  Camera* camera() const { return camera_.get(); }
  AudioSource* audio() const { return audio_.get(); }

  // Attaches a new component of type T, built from `args`, and returns it.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->gameObject_ = this;
    behaviours_.push_back(std::move(component));
    return ref;
  }
  // Every attached game component, in the order attached.
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  // The first attached component of type T (or derived from it), or nullptr.
  template <class T>
  T* getComponent() const {
    for (const auto& b : behaviours_) {
      if (auto* found = dynamic_cast<T*>(b.get())) return found;
    }
    return nullptr;
  }

  Image& addImage();
  Text& addText();
  Button& addButton();
  Renderer& addRenderer();
  Camera& addCamera();
  AudioSource& addAudio();

 private:
  friend class Scene;
  friend class Switch;

  std::string name_;
  // The scene that made this object and its place in the scene's creation order (none for an
  // object made on its own).
  Scene* scene_ = nullptr;
  std::size_t order_ = 0;
  std::string tag_;
  // Counts a change of what the scene draws (Scene::drawnChanges).
  void changed() const;
  // After components were added or replaced: ties their on/off flags to this object, and
  // counts the change.
  void componentsChanged();
  // After a component was switched on or off.
  void switched();
  // Takes a child out of the list, leaving a gap that the next read of the list closes.
  void release(GameObject& child);
  void compact() const;
  void renumberChildren() const;

  GameObject* parent_ = nullptr;
  std::size_t slot_ = 0;  // this object's index in its parent's children_
  std::unique_ptr<Image> image_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<AudioSource> audio_;
  // Game components are not cloned: a clone is a copy of the scene data only.
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

// Everything the objects of a scene hold at one moment, bar their game components: kept by
// Scene::save and put back by Scene::restore.
struct SceneState {
  struct Object {
    std::string name, tag;
    bool active = true;
    Vec3 localPosition, localEulerAngles, localScale;
    bool isStatic = false;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::size_t gaps = 0;
    std::size_t slot = 0;
    std::unique_ptr<Image> image;
    std::unique_ptr<Text> text;
    std::unique_ptr<Button> button;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<AudioSource> audio;
    std::size_t behaviours = 0;
  };
  std::vector<Object> objects;
  std::unordered_map<std::string, GameObject*> firstByName;
  std::uint64_t names = 0;
};

// Owns every object. Objects live as long as the scene; nothing is destroyed
// during play, so pointers to objects stay valid.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // The first object (in creation order) with exactly this name, or nullptr.
  GameObject* find(const std::string& name) const;
  // Appends a copy of every object of `source`, in its creation order, with the same parents
  // and children order among the copies (the source's roots stay roots). Components are
  // copied as `clone` copies them. Returns the number of objects before the copy: the copy
  // of the source's k-th object is at(returned + k).
  std::size_t append(const Scene& source);
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  // A copy of the template's current state and of its children, with no parent.
  // Button listeners are not copied. The copy keeps the template's name.
  GameObject& clone(const GameObject& original);
  // The root objects in order.
  std::vector<GameObject*> roots() const;
  std::size_t size() const { return objects_.size(); }
  // The object created `index`-th (0-based), for walks that must not allocate.
  GameObject& at(std::size_t index) const { return *objects_[index]; }

  // Which scene this is: no two scenes of a run share it, so a record of one scene's walk is
  // never taken for another's.
  std::uint64_t id() const { return id_; }
  // Moves on every change that can alter which objects a frame draws or in which order: an
  // object created, activated or deactivated, given another parent or place among its siblings,
  // given a component, a component switched on or off (Switch), a clone, an append and every
  // restore. The fields of what is drawn (transforms, colours, pictures, texts) are not counted:
  // a walk reads them each frame.
  std::uint64_t drawnChanges() const { return changes_; }

  // What every object holds now: name, tag, flags, transform, parent and children in order,
  // and a copy of each component's data (button listeners included; materials are kept by
  // pointer). Game components are not copied, only counted.
  SceneState save() const;
  // Puts the objects back as `state` had them: every object made since goes, and so do game
  // components attached since; the objects themselves (and pointers to them) stay.
  void restore(const SceneState& state);

 private:
  friend class GameObject;
  GameObject& cloneInto(const GameObject& original, GameObject* parent);
  static void copyData(const GameObject& original, GameObject& copy);
  void renamed(GameObject& object, const std::string& old);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::uint64_t id_ = nextId();
  std::uint64_t changes_ = 0;
  static std::uint64_t nextId();
  // The first object in creation order of each name, kept up to date on creation and renaming.
  std::unordered_map<std::string, GameObject*> firstByName_;
  // Moves on each change of firstByName_, so a restore copies the names back only when needed.
  std::uint64_t names_ = 0;
};

}  // namespace platform
