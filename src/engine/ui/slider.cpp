/*
 * SetValue, the pointer handlers and OnEnable all store the value through SetValueWithoutNotify,
 * which clamps it and then moves the anchors of fill and handle. Pointer input goes through
 * SetValue, so it notifies listeners just as a call from code does.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& t) {
  t.Field("value", &Slider::value_)
      .Field("interactable", &Slider::interactable)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect);
}
ENGINE_REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: at 1, a request for 1.5 changes nothing and calls no listener.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  UpdatePlacement();
}

RectTransform& Slider::Track() const {
  if (handleRect && handleRect->parent()) return handleRect->parent()->rect();
  if (fillRect && fillRect->parent()) return fillRect->parent()->rect();
  return rect();
}

void Slider::UpdatePlacement() {
  if (fillRect) {
    RectTransform& fill = fillRect->rect();
    fill.anchorMin.x = 0;
    // Only the horizontal anchors are driven; the vertical ones keep their template values.
    fill.anchorMax.x = value_;
  }
  if (handleRect) {
    RectTransform& handle = handleRect->rect();
    handle.anchorMin.x = handle.anchorMax.x = value_;
  }
}

void Slider::SetValueFromPointer(Vec2 screen) {
  const RectTransform& track = Track();
  const Canvas* canvas = EventSystem::CanvasFor(gameObject());
  Vec2 local;
  const Rect r = track.rect();
  // A track without width would make the division below meaningless.
  if (!canvas || r.width <= 0 || !canvas->ScreenToLocal(track, screen, local)) return;
  // A track starting at -100 and 200 wide gives (50 + 100) / 200 = 0.75 for a pointer at 50. Past
  // either end, SetValue clamps.
  SetValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (IsInteractable()) SetValueFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetValueFromPointer(eventData.position);
}

}  // namespace engine
