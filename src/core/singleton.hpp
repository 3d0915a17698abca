#pragma once
// The three singleton bases the managers use.
//
//   class GameController : public SingletonMono<GameController> { ... };  // a component
//   class DataManage : public Singleton<DataManage> { ... };              // DataManage::Instance()
//   class AdsUtils : public Orvek::OVSingleton<AdsUtils> { ... };         // AdsUtils::SP()
//
// Singleton and OVSingleton build T with its parameterless constructor: make it public, or keep it
// protected and befriend the base (friend class Singleton<DataManage>; / friend class
// Orvek::OVSingleton<AdsUtils>;).

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

// The short name of a type: its registered component name, else its C++ name without namespaces.
std::string SingletonTypeName(const std::type_info& type);

// Finds or makes the object that holds singleton components created on demand.
engine::GameObject* SingletonMonoHolder();

template <class T>
class SingletonMono : public engine::Behaviour {
 public:
  // The registered instance; when there is none (or it was destroyed) a new "[TypeName]" object is
  // made under the "SingletonMono" object, which survives scene changes. nullptr without a world.
  static T* Instance();
  // True when no instance is registered or the registered one was destroyed.
  static bool IsNull() { return !instance_; }

 protected:
  // The last one created wins.
  void Awake() final {
    instance_ = static_cast<T*>(this);
    OnAwake();
  }
  void Start() override { OnStart(); }
  virtual void OnAwake() {}
  virtual void OnStart() {}

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) instance_.reset(new T());
    return *instance_;
  }
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

namespace Orvek {

template <class T>
class OVSingleton {
 public:
  static T& SP() { return SingleNested::Get(); }
  OVSingleton(const OVSingleton&) = delete;
  OVSingleton& operator=(const OVSingleton&) = delete;

 protected:
  OVSingleton() = default;
  virtual ~OVSingleton() = default;

 private:
  // Made on the first call of SP, not at program start.
  class SingleNested {
   public:
    static T& Get() {
      static const std::unique_ptr<T> instance(Create());
      return *instance;
    }
  };
  static T* Create() { return new T(); }
};

}  // namespace Orvek

template <class T>
T* SingletonMono<T>::Instance() {
  if (instance_) return instance_.get();
  engine::GameObject* holder = SingletonMonoHolder();
  if (!holder) return nullptr;
  engine::GameObject* object =
      holder->world().CreateObject("[" + SingletonTypeName(typeid(T)) + "]", holder, /*active=*/true);
  T* component = object->AddComponent<T>();
  instance_ = component;
  return component;
}
