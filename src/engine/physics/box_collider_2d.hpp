#pragma once
// A box-shaped 2D collider. By default the box is the object's own rectangle; `size` and
// `offset` give an explicit box instead, in the object's local units around the rectangle's
// centre. The box follows the object's world placement, parents' rotation and scale included.
// Only colliders that are enabled on an active object take part in contacts.

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/physics/box_overlap.hpp"

namespace engine {

class Rigidbody2D;
class World;

class BoxCollider2D : public Behaviour {
 public:
  ~BoxCollider2D() override;

  Vec2 size{};    // (0, 0): the object's rectangle
  Vec2 offset{};  // from the rectangle's centre
  bool isTrigger = true;

  // The box in world space: lower-left, upper-left, upper-right, lower-right.
  BoxCorners WorldCorners() const;
  // The body on this object or the nearest ancestor that has one; null for a static collider.
  Rigidbody2D* attachedRigidbody() const;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("size", &BoxCollider2D::size)
        .Field("offset", &BoxCollider2D::offset)
        .Field("isTrigger", &BoxCollider2D::isTrigger);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 BoxSize(const Rect& rect) const;

  const World* listedIn_ = nullptr;
  mutable bool warnedBadSize_ = false;
};

}  // namespace engine
