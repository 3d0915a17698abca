/*
 * Turns the object's rectangle or an explicit size into four world corners, and keeps the collider
 * listed while it is enabled. OnEnable records the world it registers with; OnDisable and the
 * destructor unlist it through that record. WorldCorners works from the current rectangle and
 * transform on each call.
 */
#include "engine/physics/box_collider_2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider_registry.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/log.hpp"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

BoxCollider2D::~BoxCollider2D() {
  // Normally OnDisable has unlisted it already; this covers objects deleted without a destroy.
  if (listedIn_) ColliderRegistry::Remove(*listedIn_, *this);
}

void BoxCollider2D::OnEnable() {
  listedIn_ = &gameObject().world();
  ColliderRegistry::Add(*listedIn_, *this);
}

void BoxCollider2D::OnDisable() {
  if (listedIn_) ColliderRegistry::Remove(*listedIn_, *this);
  listedIn_ = nullptr;
}

Vec2 BoxCollider2D::BoxSize(const Rect& rect) const {
  // A size of (0, 5) is neither zero nor negative, so it stays an explicit box with no width.
  if (size == Vec2{}) return {rect.width, rect.height};
  if (size.x < 0 || size.y < 0) {
    if (!warnedBadSize_)
      LogWarning("BoxCollider2D on '" + gameObject().path() + "' has a negative size; using the object's rectangle");
    warnedBadSize_ = true;
    return {rect.width, rect.height};
  }
  return size;
}

BoxCorners BoxCollider2D::WorldCorners() const {
  const Rect r = rect().rect();
  // With centre (10, 5) and no offset, a 4 by 2 box spans (8, 4) to (12, 6) before the transform.
  const Vec2 half = BoxSize(r) * 0.5f;
  const Vec2 c = r.center() + offset;
  const Affine2D m = rect().LocalToWorld();
  return {m.Apply({c.x - half.x, c.y - half.y}), m.Apply({c.x - half.x, c.y + half.y}),
          m.Apply({c.x + half.x, c.y + half.y}), m.Apply({c.x + half.x, c.y - half.y})};
}

Rigidbody2D* BoxCollider2D::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

}  // namespace engine
