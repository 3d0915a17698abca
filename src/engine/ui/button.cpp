/*
 * Passes a click on to onClick, checking whether the button is interactable at that moment.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::Describe(TypeBuilder<Button>& t) { t.Field("interactable", &Button::interactable); }
ENGINE_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
