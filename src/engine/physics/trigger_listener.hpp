#pragma once
// Implemented by components that want to hear about trigger contacts of the colliders on their
// object. Mix it into a component:
//
//   class Zone : public engine::Behaviour, public engine::TriggerListener {
//     void OnTriggerEnter2D(engine::GameObject& other) override { ... }
//   };
//
// Contacts belong to colliders, not listeners: a disabled listener still hears them, and so does
// an object that was just deactivated (its contacts stop).

namespace engine {

class GameObject;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  // The first frame the two boxes overlap.
  virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
  // Every later frame they still overlap.
  virtual void OnTriggerStay2D(GameObject& /*other*/) {}
  // The first frame they no longer do, or one of the colliders was disabled, deactivated or
  // destroyed. `other` is null when the other object is gone.
  virtual void OnTriggerExit2D(GameObject* /*other*/) {}
};

}  // namespace engine
