#pragma once
// Where a custom-placed banner goes on the screen, in the pixels the ads object expects.

#include <cstdint>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {
class Camera;
}

namespace OVPluginSDK {

class OVPluginSDKUtils {
 public:
  // Projects `worldPos` through `camera`; without one, `worldPos` is a screen point measured from
  // the bottom-left. Answers the point from the top-left, truncated toward zero.
  static std::pair<std::int32_t, std::int32_t> GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera);
  // The same for a screen `screenHeight` pixels high.
  static std::pair<std::int32_t, std::int32_t> GetCustomBannerPosition(engine::Vec2 worldPos, const engine::Camera* camera,
                                                                       float screenHeight);
};

}  // namespace OVPluginSDK
