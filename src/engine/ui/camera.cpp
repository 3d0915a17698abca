/*
 * Maps between screen pixels and world units, and keeps a shared list of cameras in the order they
 * awoke. Awake adds a camera and OnDestroy takes it out, so Main moves on to the next oldest.
 */
#include "engine/ui/camera.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<Camera*>& Live() {
  static std::vector<Camera*> live;
  return live;
}
}  // namespace

void Camera::Describe(TypeBuilder<Camera>& t) { t.Field("orthographicSize", &Camera::orthographicSize); }
ENGINE_REGISTER_COMPONENT(Camera);

void Camera::Awake() { Live().push_back(this); }
void Camera::OnDestroy() { std::erase(Live(), this); }
Camera* Camera::Main() { return Live().empty() ? nullptr : Live().front(); }
const std::vector<Camera*>& Camera::AllCameras() { return Live(); }

// At least one pixel a side, so the mappings do not divide by zero.
void Camera::SetScreenSize(Vec2 pixels) { screen_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)}; }

Vec2 OrthoScreenToWorld(Vec2 s, Vec2 size, float halfHeight) {
  // World units per pixel: a half-height of 5 on 1136 pixels gives 10 / 1136, so the top row maps
  // to y = 5.
  const float k = 2 * halfHeight / size.y;
  return {(s.x - size.x / 2) * k, (size.y / 2 - s.y) * k};
}

Vec2 OrthoWorldToScreen(Vec2 w, Vec2 size, float halfHeight) {
  const float k = 2 * halfHeight / size.y;
  return {w.x / k + size.x / 2, size.y / 2 - w.y / k};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 s) const { return OrthoScreenToWorld(s, screen_, orthographicSize); }

Vec2 Camera::WorldToScreenPoint(Vec2 w) const { return OrthoWorldToScreen(w, screen_, orthographicSize); }

}  // namespace engine
