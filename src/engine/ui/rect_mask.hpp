#pragma once
// Clips its subtree to its own rectangle: what lies outside is neither drawn nor hit by the
// pointer (a scroll view's viewport keeps scrolled-away content from taking taps).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class RectMask : public Behaviour {
 public:
  // Whether a world point lies inside the mask's rectangle (rotation and scale included).
  bool ContainsWorldPoint(Vec2 world) const;
};

}  // namespace engine
