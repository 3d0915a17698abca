/*
 * Creates components by type and looks them up across the hierarchy. Lookups test with
 * dynamic_cast, so asking for a base class or interface also finds derived components. Searches
 * downwards take an object's own components before its children, depth-first, and the search
 * upwards begins at the object itself.
 */
#pragma once
// Template members of GameObject.

#include "engine/core/component.hpp"
#include "engine/core/event_arg.hpp"

namespace engine {

const TypeInfo* FindTypeInfo(const std::type_info& type);
void AttachTypeInfo(Component& component, const TypeInfo* info);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  // Attached before the other overload takes over, because that may run Awake at once, and
  // SendMessageImpl skips a component without type info.
  AttachTypeInfo(*raw, FindTypeInfo(typeid(T)));
  AddComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // Cuts off the whole subtree, as nothing below an inactive object is active in the hierarchy.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* own : GetComponents<T>()) out.push_back(own);
  for (const auto& child : children_)
    for (T* found : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(found);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Active flags play no part here: components on inactive objects are found too.
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* found = o->GetComponent<T>()) return found;
  return nullptr;
}

template <class Arg>
bool GameObject::SendMessage(std::string_view method, const Arg& arg) const {
  return SendMessageImpl(method, EventArg(arg));
}

}  // namespace engine
