#pragma once
// The ads config text the game hands to InitAds, as the desktop stand-in reads it. JSON:
//
//   {
//     "units": [ {"id": "banner", "kind": "banner"},
//                {"id": "rect", "kind": "rect", "width": 600, "height": 500},
//                {"id": "interstitial", "kind": "interstitial"},
//                {"id": "rewardedvideo", "kind": "rewardedvideo", "reward": 1} ],
//     "loadSeconds": 1, "videoSeconds": 5, "closeAfterSeconds": 3
//   }
//
// Every key is optional. An id that is not listed takes its kind from its first word, the part
// before any "-" or "_" ("banner-zh" is a banner, "rewardedvideo_2" a rewarded video); an id of
// no known kind fails to load. Sizes are canvas units (the 640 x 1136 layout); a unit made with
// CreateCustom takes the size given there instead. Times are seconds of the engine's clock.

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.hpp"

namespace engine::javasim {

enum class AdKind { Banner, Rect, Interstitial, RewardedVideo };

struct AdUnitShape {
  AdKind kind = AdKind::Banner;
  Vec2 size{640, 100};
  float reward = 1;
};

struct AdConfig {
  std::map<std::string, AdUnitShape> units;
  double loadSeconds = 1;
  double videoSeconds = 5;
  double closeAfterSeconds = 3;

  // Bad JSON or bad entries log a warning; what could be read is kept.
  static AdConfig Parse(const std::string& text);
  // The listed unit, else one of the kind its id names; nothing when neither says.
  std::optional<AdUnitShape> UnitFor(const std::string& id) const;
};

std::optional<AdKind> ParseAdKind(const std::string& word);
const char* AdKindName(AdKind kind);

}  // namespace engine::javasim
