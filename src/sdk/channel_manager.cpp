#include "sdk/channel_manager.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/object_template.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "sdk/channel_info_vo.hpp"
#include "sdk/i_channel_link.hpp"
#include "sdk/ov_plugin_sdk_mgr.hpp"

namespace OVChannel {

std::string ChannelManager::ChannelName() {
  if (engine::java::JavaBridge::Current()) return OVPluginSDK::OVPluginSDKMgr::ChannelName();
  return channelName_;
}

void ChannelManager::Init(const std::string& channelCfgPath) {
  // A missing resource is reported by the table ("text is null"), which then stays empty.
  ChannelInfoVoCfgMgr::SP().Init(engine::Resources::LoadText(channelCfgPath));
}

namespace {
// The replacement templates being built, outermost first: a template whose own ChannelLink leads
// back to one of them would build itself for ever.
std::vector<std::string> g_replacing;
}  // namespace

void ChannelManager::ApplyLink(std::int32_t id, engine::GameObject* data) {
  const ChannelInfoVo* row = ChannelInfoVoCfgMgr::SP().GetConfig(id);
  if (!row || !data || row->Info.empty()) return;
  const std::string where = "ChannelManager: channel row " + std::to_string(id);
  if (row->Type == 1) {
    if (std::find(g_replacing.begin(), g_replacing.end(), row->Info) != g_replacing.end()) {
      engine::LogError(where + " would replace an object of template '" + row->Info + "' with that template again; left as it is");
      return;
    }
    std::shared_ptr<const engine::ObjectTemplate> tmpl = engine::Templates::Load(row->Info);
    if (!tmpl) {
      engine::LogError(where + " names no template '" + row->Info + "'");
      return;
    }
    engine::World& world = data->world();
    g_replacing.push_back(row->Info);
    engine::Templates::Instantiate(*tmpl, data->parent(), world);
    g_replacing.pop_back();
    world.Destroy(data);
  } else if (row->Type == 0) {
    // Only link components: a row must not attach the game controller or a level script.
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(row->Info);
    std::unique_ptr<engine::Component> component = info && info->create ? info->Create() : nullptr;
    auto* link = dynamic_cast<IChannelLink*>(component.get());
    if (!link) {
      engine::LogError(where + (component ? " names '" + row->Info + "', which is no channel link component"
                                          : " names no component '" + row->Info + "'"));
      return;
    }
    data->AddComponent(std::move(component));
    link->ChannelLink(row->Others);
  }
}

}  // namespace OVChannel
