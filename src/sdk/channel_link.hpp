#pragma once
// Marks an object (or `Go`, when set) for the channel row with this ID; the row is applied as
// soon as the component is created.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace OVChannel {

class ChannelLink : public engine::Behaviour {
 public:
  std::int32_t ID = 0;
  engine::Ref<engine::GameObject> Go;

  static void Describe(engine::TypeBuilder<ChannelLink>& t);

 protected:
  void Awake() override;
};

}  // namespace OVChannel
