/*
 * Turns one pointer into UI notifications by hit-testing the object tree each frame and comparing
 * the result with state kept from earlier frames. Step first refreshes position, delta and hits in
 * the shared pointer_ record, because hover, press, release and drag handling work from them.
 * Hover is updated before the button is looked at, so enter and exit notifications go out ahead of
 * any press or release in the same frame. Press records the targets that UpdateDrag and Release
 * act on later, and Release clears them.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_mask.hpp"

namespace engine {
namespace {
EventSystem* g_current = nullptr;

struct RaycastWalk {
  Vec2 screen;
  std::vector<RaycastResult>& hits;
  int drawOrder = 0;

  // `canvas` is the canvas in force above `o`; `raycasterOn` its raycaster switch.
  void Visit(GameObject& o, Canvas* canvas, bool raycasterOn, Vec2 world) {
    // An inactive object ends the walk for its whole subtree, and its graphics take no draw order
    // numbers.
    if (!o.activeInHierarchy()) return;
    if (Canvas* own = o.GetComponent<Canvas>()) {
      canvas = own;
      // A canvas that is switched off only mutes the hits below it. The walk goes on, since a
      // nested canvas sets its own switch and world point.
      raycasterOn = own->isActiveAndEnabled() && own->raycasterEnabled;
      world = own->ScreenToWorld(screen);
    }
    // Without a canvas there is no world point to test, so masks and graphics here are passed over
    // while the search for a canvas continues below.
    if (!canvas) {
      VisitChildren(o, canvas, raycasterOn, world);
      return;
    }
    // Returning here drops the masked object's own graphics as well as its children.
    if (const RectMask* mask = o.GetComponent<RectMask>();
        mask && mask->isActiveAndEnabled() && !mask->ContainsWorldPoint(world))
      return;
    for (const auto& c : o.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g) continue;
      // The number is taken before the tests, so graphics that are not hit count too: if the
      // second of three is no raycast target, the hits carry 0 and 2.
      const int order = drawOrder++;
      if (raycasterOn && g->raycastTarget && g->isActiveAndEnabled() && g->ContainsWorldPoint(world) &&
          CanvasGroup::BlocksRaycastsAt(o))
        hits.push_back({&o, g, canvas, order, screen, world});
    }
    VisitChildren(o, canvas, raycasterOn, world);
  }

  void VisitChildren(GameObject& o, Canvas* canvas, bool raycasterOn, Vec2 world) {
    for (std::size_t i = 0; i < o.childCount(); ++i) Visit(*o.child(i), canvas, raycasterOn, world);
  }
};

// `o` and its ancestors, outermost first.
std::vector<Ref<GameObject>> AncestryOf(GameObject* o) {
  std::vector<Ref<GameObject>> chain;
  for (; o; o = o->parent()) chain.emplace_back(o);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}
}  // namespace

EventSystem::EventSystem(World& world) : world_(world), previous_(g_current) {
  g_current = this;
  system_ = world_.AddSystem(FramePhase::PointerEvents, [this] { Step(); });
}

EventSystem::~EventSystem() {
  // The registered callback captures this object, so it has to be removed before the object goes.
  world_.RemoveSystem(system_);
  if (g_current == this) g_current = previous_;
}

EventSystem* EventSystem::Current() { return g_current; }

Canvas* EventSystem::CanvasFor(const GameObject& object) {
  if (Canvas* c = object.GetComponentInParent<Canvas>()) return c;
  return Canvas::Main();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
  std::vector<RaycastResult> hits;
  RaycastWalk walk{screen, hits};
  for (const auto& root : world_.roots()) walk.Visit(*root, nullptr, false, {});
  // Hits were collected in draw order, so reversing is enough to put the topmost first: 0, 2, 5
  // becomes 5, 2, 0.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

void EventSystem::Step() {
  const Input& input = Input::Get();
  const Vec2 position = input.pointerPosition();
  // The first step has no earlier position, and a zero delta keeps it from looking like a jump
  // from the origin.
  pointer_.delta = hasPosition_ ? position - pointer_.position : Vec2{};
  pointer_.position = position;
  hasPosition_ = true;

  pointer_.hits = RaycastAll(position);
  pointer_.pointerCurrentRaycast = pointer_.hits.empty() ? RaycastResult{} : pointer_.hits.front();
  GameObject* top = pointer_.pointerCurrentRaycast.gameObject.get();

  UpdateHover(top);
  if (input.pointerPressedThisFrame()) Press(top);
  else if (input.pointerReleasedThisFrame() && tracking_) Release(top);
  else if (tracking_ && input.pointerHeld()) UpdateDrag();  // movements after the press frame
}

void EventSystem::UpdateHover(GameObject* top) {
  pointer_.pointerEnter = top;
  std::vector<Ref<GameObject>> now = AncestryOf(top);
  if (now == pointer_.hovered) return;
  const std::vector<Ref<GameObject>> before = pointer_.hovered;
  // The new list is stored before anything is sent, so handlers already see it in the event data.
  // Going from A > B > C to A > D sends exit to C then B, and enter to D; A hears nothing.
  pointer_.hovered = now;
  for (auto it = before.rbegin(); it != before.rend(); ++it)
    if (*it && !Contains(now, *it)) SendPointerEvent(it->get(), &IPointerExitHandler::OnPointerExit, pointer_);
  for (const Ref<GameObject>& o : now)
    if (o && !Contains(before, o)) SendPointerEvent(o.get(), &IPointerEnterHandler::OnPointerEnter, pointer_);
}

void EventSystem::Press(GameObject* top) {
  tracking_ = true;
  PointerEventData& p = pointer_;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  p.rawPointerPress = top;
  p.eligibleForClick = true;
  p.dragging = false;
  p.useDragThreshold = true;

  GameObject* clickTarget = FindPointerHandler<IPointerClickHandler>(top);
  const double now = world_.time().realtimeSinceStartup();
  // Each press is measured from the one before: presses on one target at 1.0, 1.2 and 1.4 seconds
  // count 1, 2, 3, and another at 1.8 starts again at 1. A press without a click target always
  // counts 1.
  const bool repeat = clickTarget && Ref<GameObject>(clickTarget) == lastClickTarget_ &&
                      now - p.clickTime < PointerEventData::kMultiClickSeconds;
  p.clickCount = repeat ? p.clickCount + 1 : 1;
  p.clickTime = now;
  lastClickTarget_ = clickTarget;
  p.pointerClick = clickTarget;
  p.pointerDrag = FindPointerHandler<IDragHandler>(top);

  const Canvas* canvas = p.pointerPressRaycast.canvas ? p.pointerPressRaycast.canvas.get() : Canvas::Main();
  // The threshold is fixed at the press in pixels: 10 units on a canvas scaled by 1.5 make 15
  // pixels.
  pressThresholdPixels_ = dragThreshold * (canvas ? canvas->scaleFactor() : 1.0f);

  // The click and drag targets are set before the down goes out, so its handlers can read them.
  GameObject* downTarget = SendPointerEventUpwards(top, &IPointerDownHandler::OnPointerDown, p);
  p.pointerPress = downTarget ? downTarget : clickTarget;
  // This has to follow the reset of useDragThreshold above, or a handler's change to it would be
  // lost.
  SendPointerEvent(p.pointerDrag.get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, p);
}

void EventSystem::Release(GameObject* top) {
  PointerEventData& p = pointer_;
  // Nothing is sent when a drag has already taken the press over, as pointerPress is then null.
  SendPointerEvent(p.pointerPress.get(), &IPointerUpHandler::OnPointerUp, p);
  // Searching again from the object now under the pointer compares handlers, not graphics:
  // pressing a button's label and releasing on its background still clicks the button.
  GameObject* clickUnderRelease = FindPointerHandler<IPointerClickHandler>(top);
  if (p.eligibleForClick && p.pointerClick && p.pointerClick.get() == clickUnderRelease)
    SendPointerEvent(clickUnderRelease, &IPointerClickHandler::OnPointerClick, p);
  if (p.dragging) SendPointerEvent(p.pointerDrag.get(), &IEndDragHandler::OnEndDrag, p);

  // Cleared only after the notifications, whose handlers still read these values. The click count,
  // time and last target stay for the next press.
  p.eligibleForClick = false;
  p.dragging = false;
  p.rawPointerPress = p.pointerPress = p.pointerClick = p.pointerDrag = nullptr;
  tracking_ = false;
}

void EventSystem::UpdateDrag() {
  PointerEventData& p = pointer_;
  if (!p.pointerDrag || !p.IsPointerMoving()) return;
  if (!p.dragging) {
    const Vec2 moved = p.position - p.pressPosition;
    const float threshold = p.useDragThreshold ? pressThresholdPixels_ : 0;
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100, which is
    // not below 100, so the drag starts.
    if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
    p.dragging = true;
    p.eligibleForClick = false;
    SendPointerEvent(p.pointerDrag.get(), &IBeginDragHandler::OnBeginDrag, p);
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
      SendPointerEvent(p.pointerPress.get(), &IPointerUpHandler::OnPointerUp, p);
      // Keeps Release from sending a second up. When one object has both roles, it stays set and
      // the up comes at the release.
      p.pointerPress = nullptr;
    }
  }
  SendPointerEvent(p.pointerDrag.get(), &IDragHandler::OnDrag, p);
}

}  // namespace engine
