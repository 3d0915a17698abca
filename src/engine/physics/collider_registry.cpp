/*
 * Keeps one process-wide map from a world's address to its enabled colliders, and drops a world's
 * entry when its last collider is removed.
 */
#include "engine/physics/collider_registry.hpp"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<const World*, std::vector<BoxCollider2D*>>& Lists() {
  static std::unordered_map<const World*, std::vector<BoxCollider2D*>> lists;
  return lists;
}

}  // namespace

// Returns the live list, not a copy: an Add or Remove on the same world while a caller iterates
// can invalidate its iterators, and removing the last collider destroys the list.
const std::vector<BoxCollider2D*>& ColliderRegistry::EnabledIn(const World& world) {
  static const std::vector<BoxCollider2D*> none;
  auto it = Lists().find(&world);
  return it == Lists().end() ? none : it->second;
}

void ColliderRegistry::Add(const World& world, BoxCollider2D& collider) {
  auto& list = Lists()[&world];
  if (std::find(list.begin(), list.end(), &collider) == list.end()) list.push_back(&collider);
}

void ColliderRegistry::Remove(const World& world, BoxCollider2D& collider) {
  auto it = Lists().find(&world);
  if (it == Lists().end()) return;
  std::erase(it->second, &collider);
  // A later world may be built at the same address: leave no entry behind.
  if (it->second.empty()) Lists().erase(it);
}

}  // namespace engine
