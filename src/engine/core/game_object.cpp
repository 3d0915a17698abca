/*
 * Keeps the tree of scene objects and carries activation through it. Ownership lies in the lists
 * of unique_ptr (a parent's children_ or the world's roots_), while parent_ is a plain back
 * pointer that has to change together with them. SetActive and SetParent both end in
 * UpdateActiveInHierarchy, which works out the effective flag, runs the component callbacks and
 * then descends. Callbacks may change the tree and the component list during a walk, so the loops
 * that run them go by index or over a snapshot.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then components, so a component never outlives the objects below it.
  children_.clear();
  components_.clear();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyPending_;
  // An unchanged result ends the walk, since this flag is the only thing the children take from
  // above.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) RunActivation(); else RunDeactivation();
  // Children may be re-parented by the callbacks: only visit those still below this object.
  std::vector<GameObject*> snapshot;
  snapshot.reserve(children_.size());
  for (auto& c : children_) snapshot.push_back(c.get());
  // Passes the current flag rather than `now`, because a callback may have switched this object
  // again.
  for (GameObject* c : snapshot)
    if (c->parent_ == this) c->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::RunActivation() {
  // Index walk: components added by these callbacks are woken by AddComponent itself.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    c->RunAwake();
    // Awake may have switched the object off, and then the component must not be enabled.
    if (activeInHierarchy_) c->RunEnable();
  }
}

void GameObject::RunDeactivation() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    c->RunDisable();
    // Comes after RunDisable, so coroutines the disable callback starts for this component are
    // stopped too.
    world_.coroutines().StopAllOf(c);
  }
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  return parent_ ? parent_->children_ : world_.roots_;
}

// Hands ownership to the caller, who must store the result or the object is deleted. Gives nullptr
// when the object is in no list, as before it has been placed.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& list = SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  if (it == list.end()) return nullptr;
  // Moved out before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
  if (newParent == parent_) return;
  // Read while the old parent still applies; after the move it would give a different point.
  const Vec3 worldPosition = rect_.position();
  // An object placed below itself would form a ring of owners cut off from the scene, so such a
  // move is ignored.
  if (newParent && (newParent == this || newParent->IsDescendantOf(this))) return;
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  parent_ = newParent;
  (newParent ? newParent->children_ : world_.roots_).push_back(std::move(self));
  // Needs the new parent_ in place, as SetPosition converts through it. Only the position is kept;
  // rotation and scale stay local.
  if (keepWorldPosition) rect_.SetPosition(worldPosition);
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::siblingIndex() const {
  const auto& list = const_cast<GameObject*>(this)->SiblingList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int from = siblingIndex();
  // siblingIndex also answers 0 for an object that is not in the list, so the slot is checked
  // before anything moves.
  if (list.empty() || list[static_cast<std::size_t>(from)].get() != this) return;
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  // `to` is the final index, counted after the removal: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D.
  list.insert(list.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Recurses up to the ancestor or the scene root, both of which add nothing. An ancestor that is
// not above this object therefore yields the path without the root's name.
std::string GameObject::PathBelow(const GameObject* ancestor) const {
  if (this == ancestor || !parent_) return "";
  const std::string above = parent_->PathBelow(ancestor);
  return above.empty() ? name_ : above + "/" + name_;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // Takes the first child of that name and never backtracks: with two children called "Back",
    // "Back/pot" looks only in the first.
    for (const auto& c : at->children_)
      if (c->name_ == part) { next = c.get(); break; }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves `at` on this object, which counts as not found.
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before registration and the callbacks, which may ask for the owner. On an inactive object
  // Awake waits for RunActivation.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  world_.Register(*raw);
  if (activeInHierarchy_) {
    raw->RunAwake();
    if (activeInHierarchy_) raw->RunEnable();
  }
  return raw;
}

bool GameObject::SendMessageImpl(std::string_view method, const EventArg& arg) const {
  bool handled = false;
  // Index walk: a handler may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // A handled message still goes on to the remaining components; those without type info are
    // passed over.
    if (c->typeInfo() && c->typeInfo()->Invoke(*c, method, arg)) handled = true;
  }
  return handled;
}

bool GameObject::SendMessage(std::string_view method) const { return SendMessageImpl(method, {}); }

}  // namespace engine
