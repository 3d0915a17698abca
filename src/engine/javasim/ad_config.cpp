/*
 * Turns the ads config text into settings for each ad unit and answers what a unit id stands for.
 * Parse starts from the struct's defaults and overwrites what it can read, so a bad entry costs
 * only itself. UnitFor looks an id up among the parsed units and falls back to the kind its first
 * word names.
 */
#include "engine/javasim/ad_config.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/json_read.hpp"
#include "engine/platform/log.hpp"

namespace engine::javasim {
namespace {
// Both full-screen kinds take the default branch, the whole 640 x 1136 canvas.
Vec2 DefaultSize(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return {640, 100};
    case AdKind::Rect: return {600, 500};
    default: return {640, 1136};
  }
}

// Leaves out as it was when the key is absent, and also, with a warning, when the value is
// negative or not a number; 0 is accepted.
void ReadSeconds(const nlohmann::json& j, const char* key, double& out) {
  if (!j.contains(key)) return;
  if (j[key].is_number() && j[key].get<double>() >= 0) out = j[key].get<double>();
  else LogWarning(std::string("ads config: \"") + key + "\" must be a number of seconds");
}
}  // namespace

std::optional<AdKind> ParseAdKind(const std::string& word) {
  if (word == "banner") return AdKind::Banner;
  if (word == "rect") return AdKind::Rect;
  if (word == "interstitial") return AdKind::Interstitial;
  if (word == "rewardedvideo") return AdKind::RewardedVideo;
  return std::nullopt;
}

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Rect: return "rect";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::RewardedVideo: return "rewardedvideo";
  }
  return "?";
}

AdConfig AdConfig::Parse(const std::string& text) {
  AdConfig config;
  if (text.empty()) return config;
  // A failed parse becomes a JSON null, which the object test below turns away.
  const nlohmann::json j = json::Parse<nlohmann::json>(text).value_or(nlohmann::json());
  if (!j.is_object()) {
    LogWarning("ads config: not a JSON object; every unit takes its kind from its id");
    return config;
  }
  ReadSeconds(j, "loadSeconds", config.loadSeconds);
  ReadSeconds(j, "videoSeconds", config.videoSeconds);
  ReadSeconds(j, "closeAfterSeconds", config.closeAfterSeconds);
  if (!j.contains("units")) return config;
  if (!j["units"].is_array()) {
    LogWarning("ads config: \"units\" must be a list");
    return config;
  }
  for (const auto& u : j["units"]) {
    // value() throws on anything but an object, so is_object has to be tested first.
    const std::string id = u.is_object() && u.value("id", nlohmann::json()).is_string() ? u["id"].get<std::string>() : "";
    const std::string kindName =
        u.is_object() && u.value("kind", nlohmann::json()).is_string() ? u["kind"].get<std::string>() : "";
    const auto kind = ParseAdKind(kindName);
    if (id.empty() || !kind) {
      LogWarning("ads config: skipped a unit without an id or a known kind: " + json::Excerpt(u));
      continue;
    }
    AdUnitShape shape{*kind, DefaultSize(*kind), 1};
    // Width and height override separately: a rect with only a width of 300 becomes 300 x 500.
    if (u.value("width", nlohmann::json()).is_number()) shape.size.x = u["width"].get<float>();
    if (u.value("height", nlohmann::json()).is_number()) shape.size.y = u["height"].get<float>();
    if (u.value("reward", nlohmann::json()).is_number()) shape.reward = u["reward"].get<float>();
    // A repeated id replaces the earlier entry.
    config.units[id] = shape;
  }
  return config;
}

std::optional<AdUnitShape> AdConfig::UnitFor(const std::string& id) const {
  if (auto it = units.find(id); it != units.end()) return it->second;
  // Without a separator find_first_of gives npos, and substr then takes the whole id as the word.
  const auto kind = ParseAdKind(id.substr(0, id.find_first_of("-_")));
  if (!kind) return std::nullopt;
  return AdUnitShape{*kind, DefaultSize(*kind), 1};
}

}  // namespace engine::javasim
