#pragma once
// A scene object: name, active flag, place in the hierarchy, rectangle and components.
// The world owns root objects; an object owns its children and its components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"

namespace engine {

class Component;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  bool surviveSceneChange() const { return surviveSceneChange_; }
  void SetSurviveSceneChange(bool v) { surviveSceneChange_ = v; }
  bool hiddenFromHierarchy() const { return hidden_; }
  void SetHiddenFromHierarchy(bool v) { hidden_ = v; }

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // Activation. Becoming active in the hierarchy wakes components and runs OnEnable, top-down;
  // becoming inactive runs OnDisable and stops the coroutines of the objects it affects.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  // Moves under `newParent` (nullptr: the scene root) at the end of its children. The local
  // placement is kept unless `keepWorldPosition` asks to keep the world position instead.
  void SetParent(GameObject* newParent, bool keepWorldPosition = false);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsDescendantOf(const GameObject* ancestor) const;
  // Slash path from the scene root ("Canvas/Level_1/Back").
  std::string path() const;
  // Path below `ancestor` ("Back/pot"); empty for the ancestor itself.
  std::string PathBelow(const GameObject* ancestor) const;

  // A direct child by name, or a slash path of children; inactive objects included.
  GameObject* Find(std::string_view path) const;
  // The first descendant with this name, depth-first, inactive included (not this object).
  GameObject* FindDeep(std::string_view name) const;

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = true) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const;
  template <class T>
  T* GetComponentInParent() const;

  // Calls the method registered under `method` on every component that has it.
  // Returns whether some component handled it.
  bool SendMessage(std::string_view method) const;
  template <class Arg>
  bool SendMessage(std::string_view method, const Arg& arg) const;

  bool destroyPending() const { return destroyPending_; }

 private:
  friend class World;
  friend class Component;
  void UpdateActiveInHierarchy(bool parentActive);
  void RunActivation();
  void RunDeactivation();
  std::unique_ptr<GameObject> DetachFromParent();
  std::vector<std::unique_ptr<GameObject>>& SiblingList();
  bool SendMessageImpl(std::string_view method, const struct EventArg& arg) const;

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool surviveSceneChange_ = false;
  bool hidden_ = false;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_{*this};
};

}  // namespace engine

#include "engine/core/game_object_inl.hpp"
