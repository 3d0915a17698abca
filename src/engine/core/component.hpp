#pragma once
// Components live on a game object. A Behaviour adds the enabled flag and the per-frame hooks.

#include <coroutine>
#include <cstdint>

#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class RectTransform;
class Routine;
struct TypeInfo;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  RectTransform& rect() const;
  // The registered type (set by the registry's factory; nullptr for unregistered classes).
  const TypeInfo* typeInfo() const { return typeInfo_; }
  bool awoken() const { return awoken_; }

 protected:
  virtual void Awake() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  friend struct TypeInfo;
  friend class TemplateInstantiator;
  friend void AttachTypeInfo(Component&, const TypeInfo*);
  void RunAwake();
  virtual void RunEnable() {}
  virtual void RunDisable() {}

  GameObject* gameObject_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  bool awoken_ = false;
  bool destroyPending_ = false;
};

using CoroutineId = std::uint64_t;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a coroutine owned by this behaviour: it runs at once up to its first wait and then
  // resumes on the world's schedule. It stops when the object is deactivated or destroyed.
  CoroutineId StartCoroutine(Routine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}

 private:
  friend class World;
  void RunEnable() override;
  void RunDisable() override;

  bool enabled_ = true;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  std::size_t worldSlot_ = static_cast<std::size_t>(-1);  // index in the world's behaviour list
};

}  // namespace engine
