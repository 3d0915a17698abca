/*
 * Hit-tests a graphic by taking the world point into its local space.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

bool Graphic::ContainsWorldPoint(Vec2 world) const {
  const Affine2D toWorld = rect().LocalToWorld();
  // A transform flattened by zero scale has no inverse, so it is never hit.
  if (toWorld.Determinant() == 0) return false;
  return rect().rect().Contains(toWorld.Inverse().Apply(world));
}

}  // namespace engine
