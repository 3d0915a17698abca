#pragma once
// Placement of an object inside its parent's rectangle: anchors, pivot, anchored position and
// size delta, as UI layouts use them, plus rotation and scale. Every object has one.

#include <array>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;
  void CopyValuesFrom(const RectTransform& other);

  // Stored values.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  float localZ = 0;
  Vec3 localEulerAngles{};  // z turns in the canvas plane; x and y tip it, drawn as seen head on
  Vec3 localScale{1, 1, 1};

  // The rectangle in local space, around the pivot.
  Rect rect() const;
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 value);
  void SetOffsetMax(Vec2 value);
  // Keeps the anchors and sets sizeDelta so that the rectangle has this size.
  void SetSize(Vec2 size);

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 position() const;  // world space
  void SetPosition(Vec3 worldPoint);
  Vec3 lossyScale() const;

  Affine2D LocalToParent() const;
  // The canvas-plane part of a rotation by Euler angles in degrees (a half turn about y mirrors).
  static Affine2D EulerOnCanvas(Vec3 degrees);
  Affine2D LocalToWorld() const;
  Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  // Lower-left, upper-left, upper-right, lower-right in world space.
  std::array<Vec2, 4> WorldCorners() const;

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference() const;  // where anchoredPosition is measured from, in parent space

  GameObject& owner_;
};

}  // namespace engine
