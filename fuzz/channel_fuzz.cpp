// Sales-channel config tables, and their component rows applied to a scene object.
#include "engine/core/world.hpp"
#include "fuzz_support.hpp"
#include "sdk/channel_info_vo.hpp"
#include "sdk/channel_manager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& table = OVChannel::ChannelInfoVoCfgMgr::SP();
  table.Init(fuzz::Text(data, size));
  engine::World world;
  engine::GameObject* marked = world.CreateObject("Marked");
  for (std::int32_t id = 0; id < 8; ++id) {
    const OVChannel::ChannelInfoVo* row = table.GetConfig(id);
    // Replacement rows load shipped templates by path; those are the template target's part.
    if (row && row->Type == 0) OVChannel::ChannelManager::SP().ApplyLink(id, marked);
  }
  world.ClearScene();
  world.FlushDestroys();
  return 0;
}
