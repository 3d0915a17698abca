/*
 * Works out rectangles, positions and matrices from the stored anchors, pivot, offsets, rotation
 * and scale. Nothing derived is cached: each call climbs the parent chain again, so a change to a
 * parent shows at once and the cost grows with depth. Setters turn the wanted result back into
 * stored values using the parent as it is at that moment.
 */
#include "engine/core/rect_transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void RectTransform::CopyValuesFrom(const RectTransform& o) {
  anchorMin = o.anchorMin;
  anchorMax = o.anchorMax;
  pivot = o.pivot;
  anchoredPosition = o.anchoredPosition;
  sizeDelta = o.sizeDelta;
  localZ = o.localZ;
  localEulerAngles = o.localEulerAngles;
  localScale = o.localScale;
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = owner_.parent();
  // A root object has an empty parent rectangle, so its size is just sizeDelta.
  return parent ? parent->rect().rect() : Rect{};
}

Rect RectTransform::rect() const {
  const Rect p = ParentRect();
  // The anchors' share of the parent plus sizeDelta: parent width 800, anchors 0.25 to 0.75 and
  // sizeDelta 20 give 400 + 20 = 420. With pivot 0.5 the rectangle then starts at x = -210.
  const Vec2 size{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                  p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  const Rect p = ParentRect();
  // The pivot picks the point between the anchors: anchors 0 and 0.5 with pivot 0.5 give 0.25,
  // which in a parent from -400 to 400 is x = -200.
  const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

Vec3 RectTransform::localPosition() const {
  const Vec2 xy = AnchorReference() + anchoredPosition;
  return {xy.x, xy.y, localZ};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  anchoredPosition = p.xy() - AnchorReference();
  localZ = p.z;
}

// Distance from the lower-left anchor point to the rectangle's lower-left corner, before rotation
// and scale. The parent's size cancels out, so it isn't needed.
Vec2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vec2 value) {
  // Read before sizeDelta changes, so the opposite edge stays put. With pivot 0.5, offsets -50 and
  // 50, setting the lower to -30 gives size 80 and position 10, and the upper is still 10 + 40 =
  // 50.
  const Vec2 max = offsetMax();
  sizeDelta = max - value;
  anchoredPosition = value + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vec2 value) {
  const Vec2 min = offsetMin();
  sizeDelta = value - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetSize(Vec2 size) {
  const Rect p = ParentRect();
  sizeDelta = {size.x - p.width * (anchorMax.x - anchorMin.x), size.y - p.height * (anchorMax.y - anchorMin.y)};
}

Affine2D RectTransform::LocalToParent() const {
  const Vec3 p = localPosition();
  // Applied from right to left: scale, rotate, then move. Local space has the pivot at its origin,
  // so the object scales and turns about its pivot.
  return Affine2D::Translation(p.xy()) * EulerOnCanvas(localEulerAngles) * Affine2D::Scale(localScale.xy());
}

Affine2D RectTransform::EulerOnCanvas(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) return Affine2D::Rotation(degrees.z);
  // The rotation turns about z, then x, then y; the canvas shows it seen straight on, so a half
  // turn about y draws the object mirrored left to right and a quarter turn draws it edge on.
  constexpr float kRad = 3.14159265358979f / 180.0f;
  const float cx = std::cos(degrees.x * kRad), sx = std::sin(degrees.x * kRad);
  const float cy = std::cos(degrees.y * kRad), sy = std::sin(degrees.y * kRad);
  const float cz = std::cos(degrees.z * kRad), sz = std::sin(degrees.z * kRad);
  return {cy * cz + sy * sx * sz, cx * sz, -cy * sz + sy * sx * cz, cx * cz, 0, 0};
}

Affine2D RectTransform::LocalToWorld() const {
  const GameObject* parent = owner_.parent();
  return parent ? parent->rect().LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 RectTransform::position() const {
  const Vec2 xy = LocalToWorld().Apply({0, 0});
  float z = localZ;
  // Depth is a plain sum up the chain; rotation and scale of the parents do not affect it.
  for (const GameObject* p = owner_.parent(); p; p = p->parent()) z += p->rect().localZ;
  return {xy.x, xy.y, z};
}

void RectTransform::SetPosition(Vec3 worldPoint) {
  const GameObject* parent = owner_.parent();
  // A parent scaled to zero has no inverse; Inverse then returns the identity and the world point
  // is used as the local one.
  const Vec2 local = parent ? parent->rect().WorldToLocal().Apply(worldPoint.xy()) : worldPoint.xy();
  float parentZ = 0;
  for (const GameObject* p = parent; p; p = p->parent()) parentZ += p->rect().localZ;
  SetLocalPosition({local.x, local.y, worldPoint.z - parentZ});
}

// Multiplies axis by axis and ignores rotation, so a parent's x scale counts towards x even for a
// child turned by 90 degrees.
Vec3 RectTransform::lossyScale() const {
  Vec3 s = localScale;
  for (const GameObject* p = owner_.parent(); p; p = p->parent()) {
    s.x *= p->rect().localScale.x;
    s.y *= p->rect().localScale.y;
    s.z *= p->rect().localScale.z;
  }
  return s;
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const Rect r = rect();
  const Affine2D m = LocalToWorld();
  return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
          m.Apply({r.x + r.width, r.y})};
}

}  // namespace engine
