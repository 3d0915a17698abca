#pragma once
// Settings for a subtree: its alpha multiplies into everything drawn below, `interactable`
// off makes controls below ignore the pointer, `blocksRaycasts` off lets the pointer pass
// through the subtree's graphics.

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Describe(TypeBuilder<CanvasGroup>& t);

  // The product of the alphas of the enabled groups on `object` and above it.
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
