#include "sdk/channel_info_vo.hpp"

#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/json_read.hpp"
#include "engine/platform/log.hpp"

namespace OVChannel {

namespace {

// Numbers may also be written as text in hand-edited tables.
std::optional<std::int32_t> ReadInt(const nlohmann::json& value) {
  std::int32_t number = 0;
  if (value.is_number_integer()) {
    if (!engine::NumberAs(value, number)) return std::nullopt;  // out of range: no ID or type
    return number;
  }
  if (value.is_string()) {
    std::string_view text = value.get_ref<const std::string&>();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  return std::nullopt;
}

std::optional<ChannelInfoVo> ReadRow(const nlohmann::json& row, std::size_t index) {
  const std::string where = "ChannelInfoVoCfgMgr: row " + std::to_string(index);
  if (!row.is_object() || !row.contains("ID")) {
    engine::LogWarning(where + " has no ID, skipped");
    return std::nullopt;
  }
  std::optional<std::int32_t> id = ReadInt(row["ID"]);
  if (!id) {
    engine::LogWarning(where + ": ID is not a number, skipped");
    return std::nullopt;
  }
  ChannelInfoVo vo;
  vo.ID = *id;
  if (row.contains("Type")) vo.Type = ReadInt(row["Type"]).value_or(-1);
  if (row.contains("Info") && row["Info"].is_string()) vo.Info = row["Info"].get<std::string>();
  if (row.contains("Others") && row["Others"].is_object()) {
    for (const auto& [key, value] : row["Others"].items())
      vo.Others[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return vo;
}

}  // namespace

void ChannelInfoVoCfgMgr::Init(const std::string& text) {
  rows_.clear();
  if (text.empty()) {
    engine::LogError("ChannelInfoVoCfgMgr: no channel config text, the channel table stays empty");
    return;
  }
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::json::Parse<nlohmann::json>(text, &error);
  if (!parsed || !parsed->is_array()) {
    engine::LogError("ChannelInfoVoCfgMgr: the channel config is not a JSON array (" + (parsed ? "" : error) +
                     "), the channel table stays empty");
    return;
  }
  const nlohmann::json& rows = *parsed;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::optional<ChannelInfoVo> vo = ReadRow(rows[i], i);
    if (!vo) continue;
    if (!rows_.emplace(vo->ID, *vo).second)
      engine::LogWarning("ChannelInfoVoCfgMgr: ID " + std::to_string(vo->ID) + " appears twice, the first row stays");
  }
}

const ChannelInfoVo* ChannelInfoVoCfgMgr::GetConfig(std::int32_t id) const {
  auto it = rows_.find(id);
  return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace OVChannel
