#pragma once
// Hides its object before its first frame: for objects that are laid out visible in a template
// but must start hidden.

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

class HideSceneObjectScript : public engine::Behaviour {
 protected:
  void Start() override;
};
