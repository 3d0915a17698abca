#pragma once
// A plain click target: a click on it (or on a child without a click handler of its own) calls
// onClick while it is interactable.

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/pointer_control.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
 public:
  bool interactable = true;
  ControlEvent<> onClick;

  static void Describe(TypeBuilder<Button>& t);

  bool IsInteractable() const { return ControlInteractable(*this, interactable); }
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
