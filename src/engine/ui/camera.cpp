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

void Camera::SetScreenSize(Vec2 pixels) { screen_ = {std::max(1.0f, pixels.x), std::max(1.0f, pixels.y)}; }

Vec2 Camera::ScreenToWorldPoint(Vec2 s) const {
  const float k = worldPerPixel();
  return {(s.x - screen_.x / 2) * k, (screen_.y / 2 - s.y) * k};
}

Vec2 Camera::WorldToScreenPoint(Vec2 w) const {
  const float k = worldPerPixel();
  return {w.x / k + screen_.x / 2, screen_.y / 2 - w.y / k};
}

}  // namespace engine
