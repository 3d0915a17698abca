/*
 * Passes the ID and the chosen target to ChannelManager on Awake, so a type 1 row may destroy this
 * component's own object during the call.
 */
#include "sdk/channel_link.hpp"

#include "sdk/channel_manager.hpp"

namespace OVChannel {

void ChannelLink::Describe(engine::TypeBuilder<ChannelLink>& t) {
  t.Field("ID", &ChannelLink::ID).Field("Go", &ChannelLink::Go);
}
ENGINE_REGISTER_COMPONENT(ChannelLink);

void ChannelLink::Awake() { ChannelManager::SP().ApplyLink(ID, Go ? Go.get() : &gameObject()); }

}  // namespace OVChannel
