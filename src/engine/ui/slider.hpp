#pragma once
// A value from 0 to 1 set along a horizontal track, left to right. The track is the parent of
// the handle (else of the fill, else the slider itself): the handle's anchors sit at the value
// and the fill stretches from the track's left edge to it. Pressing puts the value under the
// pointer and dragging follows it, from the first pixel moved.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/pointer_control.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class Slider : public Behaviour,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
 public:
  bool interactable = true;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  ControlEvent<float> onValueChanged;

  static void Describe(TypeBuilder<Slider>& t);

  float value() const { return value_; }
  // Clamped to 0..1; calls onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  bool IsInteractable() const { return ControlInteractable(*this, interactable); }
  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { SetValueWithoutNotify(value_); }  // a template value may be out of range

 private:
  RectTransform& Track() const;
  void SetValueFromPointer(Vec2 screen);
  void UpdatePlacement();
  float value_ = 0;
};

}  // namespace engine
