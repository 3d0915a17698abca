/*
 * Tests a world point against the mask's rectangle in local space, so rotation and scale count.
 */
#include "engine/ui/rect_mask.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask);

bool RectMask::ContainsWorldPoint(Vec2 world) const {
  const Affine2D toWorld = rect().LocalToWorld();
  // A mask flattened to zero scale contains no point.
  if (toWorld.Determinant() == 0) return false;
  return rect().rect().Contains(toWorld.Inverse().Apply(world));
}

}  // namespace engine
