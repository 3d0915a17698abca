#pragma once
// Base of everything drawn on the canvas (images, texts, raw images). A graphic with
// `raycastTarget` set is what pointer events hit.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  }

  // Whether a world point falls on this graphic (its rectangle, rotation and scale included).
  virtual bool ContainsWorldPoint(Vec2 world) const;
};

}  // namespace engine
