#pragma once
// Trigger contacts of one world. Each step finds the overlapping collider pairs, compares them
// with the previous step's and tells both objects of each pair (see TriggerListener): first
// every pair that stopped touching, then every pair that started, then every pair that kept
// touching. Exits go first so an object moving from one zone into another in a single frame
// ends up in the new one.
//
// A pair counts when the colliders belong to different bodies (at least one of them has one;
// see Rigidbody2D) and at least one is a trigger. A pair whose collider is disabled, deactivated
// or destroyed stops touching at the next step (destroys take effect at the end of the frame); a
// destroyed object is never told and is passed as null to the survivor.
//
// The game installs it once per world:
//
//   engine::InstallTriggerContacts(world);   // the world owns it from then on
//
// Colliders are compared pairwise: fine for the few dozen a screen holds.

#include <cstddef>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

class BoxCollider2D;

class TriggerContacts {
 public:
  explicit TriggerContacts(World& world) : world_(world) {}

  // One frame: find the contacts and deliver the notifications.
  void Step();
  // Pairs touching after the last step.
  std::size_t contactCount() const { return contacts_.size(); }

  // One touching pair, held by handles so a step never touches what a callback destroyed.
  struct Contact {
    Ref<BoxCollider2D> a, b;
    Ref<GameObject> objectA, objectB;
    const void* keyLow = nullptr;  // the colliders' addresses when found, in address order
    const void* keyHigh = nullptr;
  };

 private:
  std::vector<Contact> FindContacts() const;

  World& world_;
  std::vector<Contact> contacts_;
};

// Steps a TriggerContacts of this world in FramePhase::Triggers of every frame. Install it once;
// the id removes it again (World::RemoveSystem).
World::SystemId InstallTriggerContacts(World& world);

}  // namespace engine
