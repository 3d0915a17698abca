#include "sdk/channel_info_vo.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace OVChannel {

namespace {

std::optional<std::int32_t> ReadInt(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<std::int32_t>();
  if (value.is_string()) {
    try {
      return std::stoi(value.get<std::string>());
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

}  // namespace

void from_json(const nlohmann::json& row, ChannelInfoVo& vo) {
  if (!row.is_object()) throw std::invalid_argument("a channel row is not a JSON object");
  const std::optional<std::int32_t> id = row.contains("ID") ? ReadInt(row["ID"]) : std::nullopt;
  if (!id) throw std::invalid_argument("a channel row has no numeric ID");
  vo.ID = *id;
  if (row.contains("Type")) vo.Type = ReadInt(row["Type"]).value_or(-1);
  if (row.contains("Info") && row["Info"].is_string()) vo.Info = row["Info"].get<std::string>();
  if (row.contains("Others") && row["Others"].is_object())
    for (const auto& [key, value] : row["Others"].items())
      vo.Others[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace OVChannel
