#pragma once
// Turns the pointer into notifications for the UI, once per frame in the pointer-events phase.
//
// Hit test: every active, enabled graphic with raycastTarget whose rectangle holds the point,
// under a canvas whose raycaster is on, not inside a group that stops blocking raycasts and not
// clipped away by a rectangle mask; topmost first, that is in reverse draw order (depth-first
// hierarchy order: children after their parent, later siblings over earlier ones).
//
// Delivery, for the pointer's topmost hit H:
// - enter / exit: when H changes, every object left (H's old ancestry minus the new one) gets
//   exit, innermost first, then every object entered gets enter, outermost first. Hovering
//   follows the pointer position whether or not it is pressed.
// - down: to the first down handler up from H. The press also picks its click target (the first
//   click handler up from H) and its drag target (the first drag handler up from H).
// - up: at the release, to the object that got the down (or the click target when nothing took
//   the down).
// - click: at the release, to the click target, if the first click handler up from the object
//   under the release is that same object and the press never became a drag.
// - drag: a press becomes a drag once it has a drag target and the pointer has moved at least
//   dragThreshold canvas units (scaled to pixels by the canvas) from the press point. The drag
//   target then gets begin-drag and drag in that frame, drag in every later frame the pointer
//   moves, and end-drag at the release. If another object got the down, it gets its up when the
//   drag begins: the drag has taken the press over. Without a drag target a press never drags.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

class Canvas;

class EventSystem {
 public:
  // Hooks into `world`'s frame; must not outlive it.
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The latest one created that is still alive.
  static EventSystem* Current();

  // Canvas units (reference pixels) the pointer must move from the press to start a drag.
  float dragThreshold = 10;

  // One frame of pointer processing; the world runs it in FramePhase::PointerEvents.
  void Step();

  // Every UI element under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
  // Whether the pointer was over a UI element at the latest step.
  bool IsPointerOverUIElement() const { return !pointer_.hits.empty(); }
  bool IsPointerOverUIElement(Vec2 screen) const { return !RaycastAll(screen).empty(); }

  const PointerEventData& pointer() const { return pointer_; }

  // The canvas an object is laid out on (the nearest above it), else the main canvas.
  static Canvas* CanvasFor(const GameObject& object);

 private:
  void UpdateHover(GameObject* top);
  void Press(GameObject* top);
  void Release(GameObject* top);
  void UpdateDrag();

  World& world_;
  World::SystemId system_ = 0;
  EventSystem* previous_ = nullptr;
  PointerEventData pointer_;
  bool tracking_ = false;  // a press seen by this event system is in progress
  bool hasPosition_ = false;
  float pressThresholdPixels_ = 10;
  Ref<GameObject> lastClickTarget_;
};

}  // namespace engine
