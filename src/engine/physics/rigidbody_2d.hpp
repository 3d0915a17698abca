#pragma once
// Marks an object as a trigger body (kinematic: it moves only where code puts it). Box
// colliders on the object or below it belong to the body. Zones stay plain colliders: contacts
// are only looked for where a body is involved, so static zones never test each other.

#include "engine/core/component.hpp"

namespace engine {

class Rigidbody2D : public Component {};

}  // namespace engine
