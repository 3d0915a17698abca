/*
 * Keeps the scene tree and drives one frame of it. Objects live in a tree of owning pointers
 * starting at roots_, while behaviours_ is a flat list of raw pointers that fixes update order.
 * RunFrame alternates registered system steps with passes over that list, and destroys are queued
 * along the way and carried out at its end. Callbacks can change the scene at nearly any point, so
 * the loops here work on snapshots, swapped-out queues or indices.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/component.hpp"

namespace engine {
namespace {
World* g_current = nullptr;

}  // namespace

// Worlds stack: each remembers the one that was current before it, and its destructor puts that
// one back.
World::World() : previousCurrent_(g_current) { g_current = this; }

// DestroyNow takes the root out of roots_, which is what ends this loop.
World::~World() {
  while (!roots_.empty()) DestroyNow(roots_.back().get());
  coroutines_.StopAll();
  if (g_current == this) g_current = previousCurrent_;
}

World* World::Current() { return g_current; }

GameObject* World::CreateObject(std::string name, GameObject* parent, bool active) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  // The object is linked into the tree before its active state is worked out, because that state
  // depends on the parent's. An active child of an inactive parent starts inactive in the
  // hierarchy.
  raw->activeSelf_ = active;
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
  return raw;
}

void World::Destroy(GameObject* object) {
  // The pending mark keeps an object from being queued twice.
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingObjectDestroys_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingComponentDestroys_.emplace_back(component);
}

void World::FlushDestroys() {
  // Destroy callbacks may ask for more destroys: keep going until none are left.
  while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    // The queue is moved out first, so a destroy requested by a callback lands in an empty queue
    // and is handled in the next round. A Ref tests false once its target is gone, as when a
    // parent destroyed earlier in the batch took the child with it.
    auto components = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (auto& c : components)
      if (c) DestroyNow(c.get());
    auto objects = std::move(pendingObjectDestroys_);
    pendingObjectDestroys_.clear();
    for (auto& o : objects)
      if (o) DestroyNow(o.get());
  }
}

void World::ClearScene() {
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->surviveSceneChange()) doomed.push_back(r.get());
  // Destroy only queues, so nothing is torn down during this walk.
  for (GameObject* o : doomed) Destroy(o);
}

namespace {
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (std::size_t i = 0; i < o->childCount(); ++i) CollectSubtree(o->child(i), out);
}
}  // namespace

void World::DestroyNow(GameObject* object) {
  // Callbacks below may destroy this very object; the guard then reads as null and the rest is
  // skipped.
  Ref<GameObject> guard(object);
  object->destroyPending_ = true;
  object->UpdateActiveInHierarchy(false);  // OnDisable for what was active
  if (!guard) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    // Indexed rather than iterated, since OnDestroy may add components and reallocate the vector.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) c->OnDestroy();
    }
  }
  if (!guard) return;
  // Collected again because the OnDestroy callbacks may have changed the subtree. Everything is
  // unregistered before the memory goes, so behaviours_ keeps no dangling pointers.
  subtree.clear();
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree)
    for (auto& c : o->components_) Unregister(*c);
  std::unique_ptr<GameObject> owned = object->DetachFromParent();
  owned.reset();
}

void World::DestroyNow(Component* component) {
  // Fetched first: the erase at the end frees the component, but the owner is still needed for its
  // list.
  GameObject& owner = component->gameObject();
  component->RunDisable();
  coroutines_.StopAllOf(component);
  if (component->awoken_) component->OnDestroy();
  Unregister(*component);
  auto& list = owner.components_;
  std::erase_if(list, [component](const auto& p) { return p.get() == component; });
}

void World::Register(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->worldSlot_ = behaviours_.size();
    behaviours_.push_back(b);
  }
}

void World::Unregister(Component& component) {
  coroutines_.StopAllOf(&component);
  auto* b = dynamic_cast<Behaviour*>(&component);
  // kNoSlot is larger than any index, so a behaviour already removed stops here and a second call
  // is harmless.
  if (!b || b->worldSlot_ >= behaviours_.size() || behaviours_[b->worldSlot_] != b) return;
  // A hole, not an erase: a scene of a million behaviours is torn down in linear time, and the
  // others keep their update order. Holes are squeezed out once they are the majority.
  behaviours_[b->worldSlot_] = nullptr;
  b->worldSlot_ = kNoSlot;
  // With 65 holes in 129 slots, 130 > 129 squeezes the list to 64; with 65 in 130 it waits. Slots
  // must be renumbered afterwards, as each behaviour finds itself by index.
  if (++behaviourHoles_ > 64 && behaviourHoles_ * 2 > behaviours_.size()) {
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->worldSlot_ = i;
    behaviourHoles_ = 0;
  }
}

GameObject* World::Find(std::string_view nameOrPath) const {
  // "Canvas/Level_1" looks for "Level_1" under each root named "Canvas", moving on to the next
  // such root when the match is missing or inactive.
  if (nameOrPath.find('/') != std::string_view::npos) {
    const std::size_t slash = nameOrPath.find('/');
    for (const auto& r : roots_) {
      if (r->name() != nameOrPath.substr(0, slash)) continue;
      GameObject* found = r->Find(nameOrPath.substr(slash + 1));
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  for (const auto& r : roots_) {
    if (!r->activeInHierarchy()) continue;
    if (r->name() == nameOrPath) return r.get();
    std::vector<GameObject*> all;
    CollectSubtree(r.get(), all);
    for (GameObject* o : all)
      if (o->activeInHierarchy() && o->name() == nameOrPath) return o;
  }
  return nullptr;
}

GameObject* World::FindDeep(std::string_view name) const {
  for (const auto& r : roots_) {
    if (r->name() == name) return r.get();
    if (GameObject* found = r->FindDeep(name)) return found;
  }
  return nullptr;
}

World::SystemId World::AddSystem(FramePhase phase, std::function<void()> step) {
  // Steps of one phase run in the order they were added.
  systems_.push_back({nextSystemId_, phase, std::move(step)});
  return nextSystemId_++;
}

void World::RemoveSystem(SystemId id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(FramePhase phase) {
  // Snapshot: a step may add or remove systems.
  std::vector<std::function<void()>> steps;
  for (const auto& s : systems_)
    if (s.phase == phase) steps.push_back(s.step);
  // A step removed by an earlier one still runs this time, and a new one waits for the phase's
  // next run.
  for (auto& step : steps) step();
}

void World::RunStartsAndUpdates() {
  // Behaviours created during this pass start next frame; destroyed ones stay allocated
  // until the end of the frame, so the snapshot's pointers stay valid.
  behaviourSnapshot_ = behaviours_;
  for (Behaviour* b : behaviourSnapshot_) {
    if (b && !b->started_ && b->isActiveAndEnabled()) {
      // Set before the call, so Start runs once. A behaviour that is inactive now stays unstarted
      // and is tried again next frame.
      b->started_ = true;
      b->Start();
    }
  }
  // A separate loop, so every Start of this pass comes before the first Update.
  for (Behaviour* b : behaviourSnapshot_)
    if (b && b->started_ && b->isActiveAndEnabled()) b->Update();
}

void World::RunLateUpdates() {
  behaviourSnapshot_ = behaviours_;
  for (Behaviour* b : behaviourSnapshot_)
    if (b && b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
}

void World::RunFrame(double realDeltaSeconds) {
  time_.BeginFrame(realDeltaSeconds);
  RunSystems(FramePhase::Input);
  RunSystems(FramePhase::PointerEvents);
  RunStartsAndUpdates();
  coroutines_.RunFramePhase();
  RunSystems(FramePhase::Animation);
  RunSystems(FramePhase::Triggers);
  RunLateUpdates();
  // Decided after LateUpdate, so the gate sees the state that would be drawn.
  lastFrameDrawn_ = drawGate_ ? drawGate_(drawing_) : drawing_;
  lastDrawSeconds_ = 0;
  if (lastFrameDrawn_) {
    const auto start = std::chrono::steady_clock::now();
    RunSystems(FramePhase::Draw);
    lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++drawnFrames_;
  }
  coroutines_.RunEndOfFramePhase();
  FlushDestroys();
}

}  // namespace engine
