/*
 * Clicks and SetIsOn share one path that stores the state, shows or hides the graphic and then
 * notifies listeners, who therefore see the finished change.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
  t.Field("isOn", &Toggle::isOn_).Field("interactable", &Toggle::interactable).Field("graphic", &Toggle::graphic);
}
ENGINE_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on) {
  // Setting the current state again notifies nobody.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
