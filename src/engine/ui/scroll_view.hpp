#pragma once
// Moves a content rectangle inside a viewport (the view itself unless set) by dragging, along
// the enabled axes. The content never leaves a gap: along an axis where it is larger than the
// viewport its edges stay outside the viewport's, and along an axis where it is not, it does not
// move. No inertia: the content stops where the finger lets go.
//
// The normalised position is 0 with the content's left (bottom) edge at the viewport's and 1
// with its right (top) edge at the viewport's. onValueChanged reports it once in any frame the
// content moved or was resized relative to the viewport, whatever moved it (drag, setter, tween).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/pointer_control.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class ScrollView : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool interactable = true;
  ControlEvent<Vec2> onValueChanged;

  static void Describe(TypeBuilder<ScrollView>& t);

  Vec2 normalizedPosition() const;
  // Moves the content there, within its bounds, along the axes where it can move.
  void SetNormalizedPosition(Vec2 position);
  // The content's rectangle in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  bool IsInteractable() const { return ControlInteractable(*this, interactable); }
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  RectTransform& View() const;
  bool CanMove(int axis) const;
  // Moves the content by `offset` in viewport space.
  void MoveContent(Vec2 offset);
  // Pulls the content back so it leaves no gap along the axes it can move.
  void Clamp();
  bool PointerInView(Vec2 screen, Vec2& local) const;

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;  // anchored position at the drag start
  // What onValueChanged last reported on; a newly assigned content starts a new baseline.
  Ref<GameObject> reportedFor_;
  Rect reportedContent_;
  Rect reportedView_;
};

}  // namespace engine
