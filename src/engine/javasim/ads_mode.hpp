#pragma once
// How the desktop stand-in's ads behave (the --ads option).

#include <optional>
#include <string>

namespace engine::javasim {

enum class AdsMode {
  Ok,            // units load after a short delay and show
  NoFill,        // every load fails with "no fill"
  NoPermission,  // IsPermission answers false
  Off,           // InitAds answers null, as an app without an ads config
};

inline std::optional<AdsMode> ParseAdsMode(const std::string& text) {
  if (text == "ok") return AdsMode::Ok;
  if (text == "nofill") return AdsMode::NoFill;
  if (text == "noperm") return AdsMode::NoPermission;
  if (text == "off") return AdsMode::Off;
  return std::nullopt;
}

}  // namespace engine::javasim
