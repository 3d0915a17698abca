#pragma once
// What the event system knows about the pointer, handed to every pointer handler. Positions
// are screen pixels (origin top-left, as Input reports them).

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Canvas;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the canvas whose raycaster found it
  int drawOrder = -1;  // position in draw order: higher is drawn later, on top
  Vec2 screenPosition;
  Vec2 worldPosition;

  explicit operator bool() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int button = 0;  // 0: the primary button or the first finger, the only one tracked
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // movement since the previous frame

  // Consecutive clicks on the same target, each pressed within kMultiClickSeconds of the
  // previous press; counted at the press.
  int clickCount = 0;
  double clickTime = 0;  // real time of the latest press
  static constexpr double kMultiClickSeconds = 0.3;

  bool dragging = false;
  // Cleared when a drag begins: a press that turned into a drag never clicks.
  bool eligibleForClick = false;
  // A drag handler may clear this on its initialize-potential-drag call to start dragging on
  // the first move (sliders do).
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;     // the topmost object under the pointer
  Ref<GameObject> rawPointerPress;  // the topmost object hit by the press, handler or not
  Ref<GameObject> pointerPress;     // got the down (else the click target); receives the up
  Ref<GameObject> pointerClick;     // the click target of the press
  Ref<GameObject> pointerDrag;      // the drag target of the press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<RaycastResult> hits;       // this frame's, topmost first
  std::vector<Ref<GameObject>> hovered;  // objects entered and not yet left, outermost first

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
