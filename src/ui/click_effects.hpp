#pragma once
// One click burst, made of two size tweens that play when their objects are activated: `anim`
// (the first part, on a child) hides itself when its size tween ends, and the end of `anim1`'s
// size tween ends the effect, which then waits inactive to be shown again.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "ui/common_animation.hpp"

class ClickEffects : public engine::Behaviour {
 public:
  engine::Ref<CommonAnimation> anim;
  engine::Ref<CommonAnimation> anim1;
  bool isPlaying = false;  // true once finished, free to be shown again

  static void Describe(engine::TypeBuilder<ClickEffects>& t);

  void Play();
  void AnimEnd();
  void PlayEnd();

 protected:
  // Hooks the end handlers, leaving any size-end action a tween already has.
  void Awake() override;
};
