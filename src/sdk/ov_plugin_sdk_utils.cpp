/*
 * Turns a banner's position into whole pixels counted from the top-left corner, through a camera
 * or, without one, by flipping y against the screen height.
 */
#include "sdk/ov_plugin_sdk_utils.hpp"

#include "engine/engine.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/camera.hpp"

namespace OVPluginSDK {

std::pair<std::int32_t, std::int32_t> OVPluginSDKUtils::GetCustomBannerPosition(engine::Vec2 worldPos,
                                                                                const engine::Camera* camera) {
  engine::Engine* eng = engine::Engine::Current();
  // The height matters only when `camera` is null. With no running engine or display, 1136 stands
  // in for it.
  const float height = eng && eng->display() ? static_cast<float>(eng->display()->height()) : 1136.0f;
  return GetCustomBannerPosition(worldPos, camera, height);
}

std::pair<std::int32_t, std::int32_t> OVPluginSDKUtils::GetCustomBannerPosition(engine::Vec2 worldPos,
                                                                                const engine::Camera* camera,
                                                                                float screenHeight) {
  if (camera) {
    // The engine's camera already measures screen pixels from the top-left.
    const engine::Vec2 screen = camera->WorldToScreenPoint(worldPos);
    return {static_cast<std::int32_t>(screen.x), static_cast<std::int32_t>(screen.y)};
  }
  // Only y is flipped, as both origins share the left edge: on a screen 1136 high, y = 100 becomes
  // 1036.
  return {static_cast<std::int32_t>(worldPos.x), static_cast<std::int32_t>(screenHeight - worldPos.y)};
}

}  // namespace OVPluginSDK
