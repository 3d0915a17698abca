/*
 * Registers Rigidbody2D as a component type; the class adds no behaviour.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include "engine/core/type_registry.hpp"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody2D);

}  // namespace engine
