#pragma once
// A two-state control: a click flips it. Its optional graphic object is shown only while on.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/pointer_control.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class Toggle : public Behaviour, public IPointerClickHandler {
 public:
  bool interactable = true;
  Ref<GameObject> graphic;
  ControlEvent<bool> onValueChanged;

  static void Describe(TypeBuilder<Toggle>& t);

  bool isOn() const { return isOn_; }
  // Calls onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  bool IsInteractable() const { return ControlInteractable(*this, interactable); }
  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace engine
