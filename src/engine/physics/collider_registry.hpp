#pragma once
// The box colliders of each world that are currently enabled on an active object, in the order
// they became so. Colliders keep themselves listed; the contact step reads the list instead of
// walking the scene every frame.

#include <vector>

namespace engine {

class BoxCollider2D;
class World;

class ColliderRegistry {
 public:
  static const std::vector<BoxCollider2D*>& EnabledIn(const World& world);
  static void Add(const World& world, BoxCollider2D& collider);
  static void Remove(const World& world, BoxCollider2D& collider);
};

}  // namespace engine
