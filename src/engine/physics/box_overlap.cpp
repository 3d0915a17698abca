/*
 * Projects both boxes onto the edge normals of each and reports overlap unless some axis leaves a
 * gap between the two projections.
 */
#include "engine/physics/box_overlap.hpp"

#include <algorithm>

namespace engine {
namespace {

struct Interval {
  float min, max;
};

Interval Project(const BoxCorners& box, Vec2 axis) {
  Interval out{1e30f, -1e30f};
  for (Vec2 p : box) {
    const float d = p.x * axis.x + p.y * axis.y;
    out.min = std::min(out.min, d);
    out.max = std::max(out.max, d);
  }
  return out;
}

bool SeparatedAlong(const BoxCorners& a, const BoxCorners& b, Vec2 axis) {
  const Interval pa = Project(a, axis), pb = Project(b, axis);
  // The comparison is strict: [0, 2] and [2, 5] share the point 2, so this axis does not separate
  // them.
  return pa.max < pb.min || pb.max < pa.min;
}

// A parallelogram has two edge directions; their normals are its candidate separating axes.
bool SeparatedByEdgesOf(const BoxCorners& box, const BoxCorners& a, const BoxCorners& b) {
  // The normals keep the edge's length; both boxes are scaled alike along an axis, so the
  // comparison still holds.
  for (Vec2 edge : {box[1] - box[0], box[3] - box[0]})
    if (SeparatedAlong(a, b, {-edge.y, edge.x})) return true;
  return false;
}

}  // namespace

bool BoxesOverlap(const BoxCorners& a, const BoxCorners& b) {
  return !SeparatedByEdgesOf(a, a, b) && !SeparatedByEdgesOf(b, a, b);
}

}  // namespace engine
