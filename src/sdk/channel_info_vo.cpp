/*
 * Reads one channel row from JSON into a ChannelInfoVo. A row that is not an object or has no
 * readable ID throws before the target is changed; the other fields are optional.
 */
#include "sdk/channel_info_vo.hpp"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"

namespace OVChannel {

namespace {

// Numbers may also be written as text in hand-edited tables; one out of range is no number.
std::optional<std::int32_t> ReadInt(const nlohmann::json& value) {
  std::int32_t number = 0;
  if (value.is_number_integer()) {
    if (!engine::NumberAs(value, number)) return std::nullopt;
    return number;
  }
  if (value.is_string()) {
    std::string_view text = value.get_ref<const std::string&>();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The whole text must be a number that fits 32 bits: " 12 " gives 12, while "12a" and "+5"
    // give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  return std::nullopt;
}

}  // namespace

void from_json(const nlohmann::json& row, ChannelInfoVo& vo) {
  if (!row.is_object()) throw std::invalid_argument("a channel row is not a JSON object");
  const std::optional<std::int32_t> id = row.contains("ID") ? ReadInt(row["ID"]) : std::nullopt;
  if (!id) throw std::invalid_argument("a channel row has no numeric ID");
  vo.ID = *id;
  // An absent Type leaves the target's value as it was; one that is present but unreadable gives
  // -1.
  if (row.contains("Type")) vo.Type = ReadInt(row["Type"]).value_or(-1);
  if (row.contains("Info") && row["Info"].is_string()) vo.Info = row["Info"].get<std::string>();
  // Strings are stored without quotes and other values as their JSON text, so 5 becomes "5". Keys
  // already in the map are overwritten, the rest stay.
  if (row.contains("Others") && row["Others"].is_object())
    for (const auto& [key, value] : row["Others"].items())
      vo.Others[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace OVChannel
