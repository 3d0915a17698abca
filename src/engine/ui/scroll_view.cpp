/*
 * Dragging, the setter and the clamp all measure in the viewport's local space and end in
 * MoveContent, which turns an offset there into a change of the content's anchoredPosition.
 * OnBeginDrag records where pointer and content started, and OnDrag works out the whole move from
 * those two points. LateUpdate is separate from all this: it compares the current rectangles with
 * the last reported ones, so it also notices moves made by other code.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"

namespace engine {
namespace {
float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float SizeAlong(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
  t.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("interactable", &ScrollView::interactable);
}
ENGINE_REGISTER_COMPONENT(ScrollView);

RectTransform& ScrollView::View() const { return viewport ? viewport->rect() : rect(); }

Rect ScrollView::ViewBounds() const { return View().rect(); }

Rect ScrollView::ContentBounds() const {
  if (!content) return {};
  const RectTransform& c = content->rect();
  const Affine2D toView = View().WorldToLocal() * c.LocalToWorld();
  const Rect local = c.rect();
  // Any corner can be the extreme one once the content is rotated or flipped, so all four are
  // mapped and the result is the upright box around them.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : {local.min(), local.max(), Vec2{local.x, local.y + local.height}, Vec2{local.x + local.width, local.y}}) {
    const Vec2 p = toView.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool ScrollView::CanMove(int axis) const {
  const bool enabledAxis = axis == 0 ? horizontal : vertical;
  // Strictly larger, so content of exactly the viewport's size stays put.
  return enabledAxis && SizeAlong(ContentBounds(), axis) > SizeAlong(ViewBounds(), axis);
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect view = ViewBounds(), bounds = ContentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = SizeAlong(bounds, axis) - SizeAlong(view, axis);
    // With the view from 0 to 100 and content 300 wide starting at -50, room is 200 and the result
    // is (0 + 50) / 200 = 0.25. An axis without room is skipped, which also avoids dividing by
    // zero.
    if (room > 0) AxisOf(out, axis) = (Along(view.min(), axis) - Along(bounds.min(), axis)) / room;
  }
  return out;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect view = ViewBounds(), bounds = ContentBounds();
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    const float room = SizeAlong(bounds, axis) - SizeAlong(view, axis);
    if (room <= 0) continue;
    // The inverse of normalizedPosition: for 0.25 with 200 of room and the view starting at 0, the
    // content's low edge must land at -50.
    const float target = Along(view.min(), axis) - std::clamp(Along(position, axis), 0.0f, 1.0f) * room;
    AxisOf(offset, axis) = target - Along(bounds.min(), axis);
  }
  MoveContent(offset);
}

void ScrollView::MoveContent(Vec2 offset) {
  if (!content || offset == Vec2{}) return;
  RectTransform& c = content->rect();
  // The offset goes from viewport space to world space and then into the parent's space, where
  // anchoredPosition is changed. ApplyVector is used because an offset has direction and length
  // but no origin.
  Vec2 world = View().LocalToWorld().ApplyVector(offset);
  GameObject* parent = content->parent();
  c.anchoredPosition = c.anchoredPosition + (parent ? parent->rect().WorldToLocal().ApplyVector(world) : world);
}

void ScrollView::Clamp() {
  const Rect view = ViewBounds(), bounds = ContentBounds();
  Vec2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!CanMove(axis)) continue;
    // A positive gap means the content's edge has come inside the viewport's. Content from 20 to
    // 320 in a view from 0 to 100 has gapLow 20 and moves by -20. Both gaps can't be positive,
    // since CanMove has established that the content is the larger.
    const float gapLow = Along(bounds.min(), axis) - Along(view.min(), axis);
    const float gapHigh = Along(view.max(), axis) - Along(bounds.max(), axis);
    if (gapLow > 0) AxisOf(offset, axis) = -gapLow;
    else if (gapHigh > 0) AxisOf(offset, axis) = gapHigh;
  }
  MoveContent(offset);
}

bool ScrollView::PointerInView(Vec2 screen, Vec2& local) const {
  const Canvas* canvas = EventSystem::CanvasFor(gameObject());
  return canvas && canvas->ScreenToLocal(View(), screen, local);
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
  // Measured from the press position, so the distance covered before the drag was recognised
  // counts too. PointerInView fills pointerStart_ as a side effect.
  dragging_ = content && IsInteractable() && PointerInView(eventData.pressPosition, pointerStart_);
  if (dragging_) contentStart_ = content->rect().anchoredPosition;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
  Vec2 local;
  if (!dragging_ || !content || !PointerInView(eventData.position, local)) return;
  Vec2 delta = local - pointerStart_;
  for (int axis = 0; axis < 2; ++axis)
    if (!CanMove(axis)) AxisOf(delta, axis) = 0;
  // The delta covers the whole drag, so it must be applied to the starting position; adding it to
  // the current one would count earlier movement again.
  content->rect().anchoredPosition = contentStart_;
  MoveContent(delta);
  Clamp();
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnEnable() {
  // Takes the current state as the baseline, so enabling the view does not count as a change.
  reportedFor_ = content;
  reportedContent_ = ContentBounds();
  reportedView_ = ViewBounds();
}

void ScrollView::LateUpdate() {
  const Rect bounds = ContentBounds(), view = ViewBounds();
  const bool sameContent = reportedFor_ == content;
  if (sameContent && bounds == reportedContent_ && view == reportedView_) return;
  // Stored before the event goes out, so if a listener moves the content, the next LateUpdate sees
  // a difference and reports that as well.
  reportedFor_ = content;
  reportedContent_ = bounds;
  reportedView_ = view;
  if (sameContent) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
