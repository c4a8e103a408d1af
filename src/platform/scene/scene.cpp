/*
 * Keeps a tree of objects owned by one list in creation order, where an object's order_ is its
 * index; appending, saving and restoring match objects by that index. Each child also knows its
 * slot in its parent's list, so leaving a parent only blanks one entry, and the gaps are closed
 * when the list is next read through children(). Edits to the tree, to components and to their
 * switches move the scene's changes_ on, which tells a reader that its list of drawn objects is
 * out of date. The name index is updated on creation and renaming, so find needs no scan.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace platform {

void Button::addListener(std::function<void()> listener, std::string label) {
  listeners_.push_back(std::move(listener));
  labels_.push_back(std::move(label));
}

void Button::removeAllListeners() {
  listeners_.clear();
  labels_.clear();
}

void Button::click() {
  // A listener may add listeners; run the ones present at the click.
  const auto current = listeners_;
  // The copy also keeps each closure alive if a listener clears the button's list; the listeners
  // removed that way still run for this click.
  for (const auto& listener : current) listener();
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

// The new name is in place before the scene is told, because renamed() files the object under
// name_ and needs the old name only to find its former entry.
void GameObject::setName(std::string name) {
  std::string old = std::exchange(name_, std::move(name));
  if (scene_ != nullptr && old != name_) scene_->renamed(*this, old);
}

void GameObject::changed() const {
  if (scene_ != nullptr) ++scene_->changes_;
}

void Switch::switched() const {
  owner_->switched();
}

// A copied or new Switch has no owner, so this must run whenever a component is made or replaced;
// otherwise turning it on or off would leave switchedOn_ stale and go uncounted.
void GameObject::componentsChanged() {
  if (image_) image_->enabled.owner_ = this;
  if (text_) text_->enabled.owner_ = this;
  if (renderer_) renderer_->enabled.owner_ = this;
  if (camera_) camera_->enabled.owner_ = this;
  switched();
}

void GameObject::switched() {
  switchedOn_ = (image_ && image_->enabled) || (text_ && text_->enabled) ||
                (renderer_ && renderer_->enabled) || (camera_ && camera_->enabled);
  changed();
}

// Giving the parent it already has moves the object to the end of the list. The release must come
// before slot_ is overwritten, since it finds the old entry by that slot.
void GameObject::setParent(GameObject* parent) {
  for (GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  changed();
  if (parent_ != nullptr) parent_->release(*this);
  parent_ = parent;
  if (parent_ != nullptr) {
    slot_ = parent_->children_.size();
    parent_->children_.push_back(this);
  }
}

// The other children keep their slots: taking B from [A, B, C] leaves [A, nullptr, C] with C still
// at 2. Taking C next trims both empty entries from the end, leaving [A] and no gaps, so the last
// entry is never nullptr.
void GameObject::release(GameObject& child) {
  children_[child.slot_] = nullptr;
  ++gaps_;
  while (!children_.empty() && children_.back() == nullptr) {
    children_.pop_back();
    --gaps_;
  }
  // A list that is seldom read must not fill up with gaps. With 100 entries the 65th gap closes
  // them; with 200 it takes 101, so the cost of closing is spread over many moves.
  if (gaps_ > 64 && 2 * gaps_ > children_.size()) compact();
}

void GameObject::compact() const {
  if (gaps_ == 0) return;
  children_.erase(std::remove(children_.begin(), children_.end(), nullptr), children_.end());
  gaps_ = 0;
  renumberChildren();
}

// Every entry is dereferenced, so the gaps must be closed first.
void GameObject::renumberChildren() const {
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
}

std::size_t GameObject::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  parent_->compact();
  return slot_;
}

void GameObject::setSiblingIndex(std::size_t index) {
  if (parent_ == nullptr) return;
  // Until the gaps are closed, slot_ may be larger than the number of children before this one, so
  // it is read only afterwards. The list holds at least this object, so the clamp below cannot
  // wrap around.
  parent_->compact();
  auto& siblings = parent_->children_;
  const std::size_t from = slot_;
  index = std::min(index, siblings.size() - 1);
  if (index != from) changed();
  // Only the children between the old place and the new one move.
  const auto at = [&](std::size_t i) { return siblings.begin() + static_cast<std::ptrdiff_t>(i); };
  // In [A, B, C, D], moving D to 1 rotates entries 1 to 3 into [A, D, B, C]; moving A to 2 rotates
  // entries 0 to 2 into [B, C, A, D]. Only the slots in that range need renumbering.
  if (index < from) {
    std::rotate(at(index), at(from), at(from + 1));
  } else if (index > from) {
    std::rotate(at(from), at(from + 1), at(index + 1));
  }
  for (std::size_t i = std::min(from, index); i <= std::max(from, index); ++i) {
    siblings[i]->slot_ = i;
  }
}

void GameObject::setAsLastSibling() {
  if (parent_ != nullptr) setSiblingIndex(parent_->children().size());
}

// All direct children are tried before any deeper object, so a direct child wins over a grandchild
// of the same name that stands earlier in the tree. The call to children() closes the gaps, which
// lets the second loop read children_ without meeting nullptr.
GameObject* GameObject::findChild(const std::string& name) const {
  for (GameObject* child : children()) {
    if (child->name_ == name) return child;
  }
  for (GameObject* child : children_) {
    if (GameObject* found = child->findChild(name)) return found;
  }
  return nullptr;
}

namespace {
// True only when the component was made just now, so asking again for one that exists returns it
// unchanged and counts nothing.
template <class T>
bool ensure(std::unique_ptr<T>& slot) {
  if (slot) return false;
  slot = std::make_unique<T>();
  return true;
}
template <class T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& slot) {
  return slot ? std::make_unique<T>(*slot) : nullptr;
}
}  // namespace

Image& GameObject::addImage() {
  if (ensure(image_)) componentsChanged();
  return *image_;
}
Text& GameObject::addText() {
  if (ensure(text_)) componentsChanged();
  return *text_;
}
Button& GameObject::addButton() {
  if (ensure(button_)) componentsChanged();
  return *button_;
}
Renderer& GameObject::addRenderer() {
  if (ensure(renderer_)) componentsChanged();
  return *renderer_;
}
Camera& GameObject::addCamera() {
  if (ensure(camera_)) componentsChanged();
  return *camera_;
}
AudioSource& GameObject::addAudio() {
  if (ensure(audio_)) componentsChanged();
  return *audio_;
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(std::move(name)));
  GameObject& object = *objects_.back();
  object.scene_ = this;
  object.order_ = objects_.size() - 1;
  ++changes_;
  // An earlier object of the same name keeps the entry, and names_ then stays put because the
  // index did not change.
  if (firstByName_.try_emplace(object.name_, &object).second) ++names_;
  if (parent != nullptr) object.setParent(parent);
  return object;
}

// With objects 0 "A", 1 "B" and 2 "A", renaming 0 to "B" passes "A" on to object 2 and takes "B"
// over from object 1, which was created later. The scan can start after the object because its
// entry proves that none before it had the old name.
void Scene::renamed(GameObject& object, const std::string& old) {
  ++names_;
  if (const auto it = firstByName_.find(old); it != firstByName_.end() && it->second == &object) {
    // The next object of the old name takes its place.
    GameObject* next = nullptr;
    for (std::size_t i = object.order_ + 1; i < objects_.size() && next == nullptr; ++i) {
      if (objects_[i]->name_ == old) next = objects_[i].get();
    }
    if (next != nullptr) {
      it->second = next;
    } else {
      firstByName_.erase(it);
    }
  }
  const auto [it, added] = firstByName_.try_emplace(object.name_, &object);
  if (!added && it->second->order_ > object.order_) it->second = &object;
}

GameObject* Scene::find(const std::string& name) const {
  const auto it = firstByName_.find(name);
  return it != firstByName_.end() ? it->second : nullptr;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
  for (const auto& object : objects_) {
    if (object->tag_ == tag) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->tag_ == tag) found.push_back(object.get());
  }
  return found;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->parent_ == nullptr) found.push_back(object.get());
  }
  return found;
}

GameObject& Scene::clone(const GameObject& original) {
  return cloneInto(original, nullptr);
}

void Scene::copyData(const GameObject& original, GameObject& copy) {
  copy.tag_ = original.tag_;
  copy.active_ = original.active_;
  copy.localPosition = original.localPosition;
  copy.localEulerAngles = original.localEulerAngles;
  copy.localScale = original.localScale;
  copy.isStatic = original.isStatic;
  copy.image_ = copyOf(original.image_);
  copy.text_ = copyOf(original.text_);
  // Copying the whole button would bring its listeners along, so a new one takes over the flag
  // alone.
  if (original.button_) {
    copy.button_ = std::make_unique<Button>();
    copy.button_->interactable = original.button_->interactable;
  }
  if (original.renderer_) {
    // Each clone gets materials of its own, so recolouring one leaves the template alone.
    copy.renderer_ = std::make_unique<Renderer>(*original.renderer_);
    for (auto& material : copy.renderer_->materials) {
      if (material) material = std::make_shared<Material>(*material);
    }
  }
  copy.camera_ = copyOf(original.camera_);
  copy.audio_ = copyOf(original.audio_);
  copy.componentsChanged();
}

// The first pass makes every copy as a root, since a parent may have been created after its child;
// the second links them by index. Appended to 10 objects, the source's object 2 under its object 0
// becomes object 12 under object 10.
std::size_t Scene::append(const Scene& source) {
  const std::size_t first = objects_.size();
  objects_.reserve(first + source.objects_.size());
  for (const auto& original : source.objects_) copyData(*original, create(original->name_));
  for (std::size_t k = 0; k < source.objects_.size(); ++k) {
    const GameObject& original = *source.objects_[k];
    GameObject& copy = *objects_[first + k];
    if (original.parent_ != nullptr)
      copy.parent_ = objects_[first + original.parent_->order_].get();
    // Calling children() here closes the source's gaps, so the loop below can dereference every
    // entry of children_.
    copy.children_.reserve(original.children().size());
    for (const GameObject* child : original.children_) {
      GameObject& childCopy = *objects_[first + child->order_];
      childCopy.slot_ = copy.children_.size();
      copy.children_.push_back(&childCopy);
    }
  }
  return first;
}

namespace {
// Puts a kept copy of a component back: assigned in place when both are there.
template <class T>
void putBack(std::unique_ptr<T>& slot, const std::unique_ptr<T>& kept) {
  // Assigning in place keeps the component's address, so pointers to it stay good, and its switch
  // keeps its owner. A component added since the save is destroyed.
  if (!kept) {
    slot.reset();
  } else if (slot) {
    *slot = *kept;
  } else {
    slot = std::make_unique<T>(*kept);
  }
}
}  // namespace

SceneState Scene::save() const {
  SceneState state;
  state.objects.reserve(objects_.size());
  for (const auto& o : objects_) {
    SceneState::Object& kept = state.objects.emplace_back();
    kept.name = o->name_;
    kept.tag = o->tag_;
    kept.active = o->active_;
    kept.localPosition = o->localPosition;
    kept.localEulerAngles = o->localEulerAngles;
    kept.localScale = o->localScale;
    kept.isStatic = o->isStatic;
    kept.parent = o->parent_;
    // The list is kept with its gaps, so it must go together with the gap count and the slots
    // saved beside it.
    kept.children = o->children_;
    kept.gaps = o->gaps_;
    kept.slot = o->slot_;
    kept.image = copyOf(o->image_);
    kept.text = copyOf(o->text_);
    kept.button = copyOf(o->button_);
    kept.renderer = copyOf(o->renderer_);
    kept.camera = copyOf(o->camera_);
    kept.audio = copyOf(o->audio_);
    kept.behaviours = o->behaviours_.size();
  }
  state.firstByName = firstByName_;
  state.names = names_;
  return state;
}

void Scene::restore(const SceneState& state) {
  // The count moves on and is never set back: a list made at an earlier count could otherwise pass
  // as current while naming objects destroyed here.
  ++changes_;
  // Objects are only ever added at the end, so cutting the tail removes the later ones and index i
  // still means the same object. Links to the removed ones are overwritten below without being
  // followed.
  if (objects_.size() > state.objects.size()) objects_.resize(state.objects.size());
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject& o = *objects_[i];
    const SceneState::Object& kept = state.objects[i];
    if (o.name_ != kept.name) o.name_ = kept.name;
    if (o.tag_ != kept.tag) o.tag_ = kept.tag;
    o.active_ = kept.active;
    o.localPosition = kept.localPosition;
    o.localEulerAngles = kept.localEulerAngles;
    o.localScale = kept.localScale;
    o.isStatic = kept.isStatic;
    o.parent_ = kept.parent;
    if (o.children_ != kept.children) o.children_ = kept.children;
    o.gaps_ = kept.gaps;
    o.slot_ = kept.slot;
    putBack(o.image_, kept.image);
    putBack(o.text_, kept.text);
    putBack(o.button_, kept.button);
    putBack(o.renderer_, kept.renderer);
    putBack(o.camera_, kept.camera);
    putBack(o.audio_, kept.audio);
    o.componentsChanged();
    if (o.behaviours_.size() > kept.behaviours) o.behaviours_.resize(kept.behaviours);
  }
  if (names_ != state.names) {
    firstByName_ = state.firstByName;
    names_ = state.names;
  }
}

// Numbers start at 1, so 0 is no scene's id; the atomic keeps them distinct across threads.
std::uint64_t Scene::nextId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

// Each copy is created under its parent's copy in sibling order, so the order among children
// carries over.
GameObject& Scene::cloneInto(const GameObject& original, GameObject* parent) {
  GameObject& copy = create(original.name_, parent);
  copyData(original, copy);
  // Copy the children list first: cloning adds objects to the scene.
  const std::vector<GameObject*> children = original.children();
  for (const GameObject* child : children) cloneInto(*child, &copy);
  return copy;
}

}  // namespace platform
