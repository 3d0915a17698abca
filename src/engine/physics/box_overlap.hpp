#pragma once
// Overlap of two boxes given by their world corners. Parent rotation and non-uniform scale can
// turn a rectangle into any parallelogram, so this is a separating-axis test on both boxes'
// edge normals rather than an axis-aligned one.

#include <array>

#include "engine/core/math.hpp"

namespace engine {

using BoxCorners = std::array<Vec2, 4>;  // in order around the box, as RectTransform::WorldCorners

// True when the boxes share at least one point (boxes that only touch count as overlapping).
bool BoxesOverlap(const BoxCorners& a, const BoxCorners& b);

}  // namespace engine
