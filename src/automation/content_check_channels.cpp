// Every sales channel's config table: readable rows, replacement rows that name a template, and
// component rows that name a channel link component (the only kind a row may add).
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "automation/content_check_context.hpp"
#include "core/game_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/json_read.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/platform/log.hpp"
#include "sdk/channel_info_vo.hpp"
#include "sdk/i_channel_link.hpp"

namespace {

constexpr const char* kChannelNames[] = {"appstore", "googleplay", "taptap", "oppo", "vivo", "m4399", "review", ""};

bool IsLinkComponent(const std::string& name) {
  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(name);
  const std::unique_ptr<engine::Component> probe = info && info->create ? info->Create() : nullptr;
  return dynamic_cast<OVChannel::IChannelLink*>(probe.get()) != nullptr;
}

void CheckRow(const OVChannel::ChannelInfoVo& row, const std::string& file, ContentReport& report) {
  const std::string label = "row " + std::to_string(row.ID);
  if (row.Info.empty()) return;  // does nothing, as designed
  if (row.Type == 1) {
    engine::LogCapture log;  // the template's own problems belong to the template check
    if (!engine::Templates::Load(row.Info)) report.Add(file, label + " replaces its object with no template '" + row.Info + "'");
  } else if (row.Type == 0 && !IsLinkComponent(row.Info)) {
    report.Add(file, label + " adds '" + row.Info + "', which is no channel link component");
  }
}

}  // namespace

void CheckChannels(ContentContext& ctx) {
  auto& table = OVChannel::ChannelInfoVoCfgMgr::SP();
  for (const char* channel : kChannelNames) {
    const std::string path = GameController::ChannelConfigPath(channel);
    const std::string file = TextFileName(path);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) continue;  // a channel without a config leaves every linked object as built
    {
      engine::LogCapture log;
      table.Clear();  // the table takes one config at a time; each is read as the game reads it
      table.Init(*text);
      ctx.report.AddLogged(file, log);
    }
    const auto rows = engine::json::Parse<nlohmann::json>(*text);
    if (!rows || !rows->is_array()) continue;  // reported by Init
    for (const auto& row : *rows) {
      if (!row.is_object() || !row.contains("ID")) continue;
      std::int32_t id = 0;
      const auto& member = row["ID"];
      if (member.is_number_integer() && engine::NumberAs(member, id))
        if (const OVChannel::ChannelInfoVo* vo = table.GetConfig(id)) CheckRow(*vo, file, ctx.report);
    }
  }
  table.Init("[]");
}
