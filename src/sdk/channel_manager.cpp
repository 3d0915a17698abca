#include "sdk/channel_manager.hpp"

#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "sdk/channel_info_vo.hpp"
#include "sdk/i_channel_link.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"
#include "ui/game_tool.hpp"

namespace OVChannel {

std::string ChannelManager::ChannelName() {
  if (engine::java::JavaBridge::Current()) return OVPluginSDK::OVPluginSDKMgr::ChannelName();
  return channelName_;
}

void ChannelManager::Init(const std::string& channelCfgPath) {
  // A missing resource is reported by the table ("text is null"), which then stays empty.
  ChannelInfoVoCfgMgr::SP().Init(engine::Resources::LoadText(channelCfgPath));
}

void ChannelManager::ApplyLink(std::int32_t id, engine::GameObject* data) {
  const ChannelInfoVo* row = ChannelInfoVoCfgMgr::SP().GetConfig(id);
  if (!row || !data || row->Info.empty()) return;
  if (row->Type == 1) {
    std::shared_ptr<const engine::ObjectTemplate> tmpl = engine::Templates::Load(row->Info);
    if (!tmpl) {
      engine::LogError("ChannelManager: channel row " + std::to_string(id) + " names no template '" + row->Info + "'");
      return;
    }
    engine::World& world = data->world();
    engine::Templates::Instantiate(*tmpl, data->parent(), world);
    world.Destroy(data);
  } else if (row->Type == 0) {
    engine::Component* added = GameTool::AddScript(data, row->Info);
    if (!added) {
      engine::LogError("ChannelManager: channel row " + std::to_string(id) + " names no component '" + row->Info + "'");
      return;
    }
    if (auto* link = dynamic_cast<IChannelLink*>(added)) link->ChannelLink(row->Others);
  }
}

}  // namespace OVChannel
