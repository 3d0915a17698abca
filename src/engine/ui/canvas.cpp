/*
 * Sizes a canvas's rectangle so that it fills both the screen and the view's height in world
 * units, and converts points between screen, world and local space. Awake lists the canvas and
 * lays it out for the last display size set; LayoutAll changes that size and updates the canvases
 * already alive. The conversions use the screen size that the latest Layout stored.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"

namespace engine {
namespace {
std::vector<Canvas*>& Live() {
  static std::vector<Canvas*> live;
  return live;
}
int g_displayWidth = 640, g_displayHeight = 1136;
}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("raycasterEnabled", &Canvas::raycasterEnabled)
      .Field("orthographicHalfHeight", &Canvas::orthographicHalfHeight)
      .Field("worldCamera", &Canvas::worldCamera);
}
ENGINE_REGISTER_COMPONENT(Canvas);

void Canvas::Awake() {
  Live().push_back(this);
  Layout(g_displayWidth, g_displayHeight);
}

void Canvas::SetDisplaySize(int width, int height) {
  g_displayWidth = width;
  g_displayHeight = height;
}

void Canvas::LayoutAll(int width, int height) {
  SetDisplaySize(width, height);
  // Limited as in Layout, so a display of size 0 matches a stored 1 and causes no repeated layout.
  const Vec2 size{static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
  // Loops over a copy, so a change to the live list during a layout cannot upset the iteration.
  for (Canvas* canvas : std::vector<Canvas*>(Live()))
    if (canvas->screen_ != size) canvas->Layout(width, height);
}

void Canvas::OnDestroy() { std::erase(Live(), this); }

Canvas* Canvas::Main() { return Live().empty() ? nullptr : Live().front(); }

float Canvas::ScaleFactorFor(Vec2 reference, float match, Vec2 screen) {
  // Blend in log space, so halfway between two scales is their geometric mean.
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // With a 640 x 1136 reference, a 1280 x 1136 screen and match 0.5, the logs are 1 and 0, and the
  // result is 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::halfHeight() const { return worldCamera ? worldCamera->orthographicSize : orthographicHalfHeight; }

float Canvas::worldPerPixel() const { return 2 * halfHeight() / screen_.y; }

void Canvas::Layout(int screenWidth, int screenHeight) {
  // Stored first, because worldPerPixel below divides by it.
  screen_ = {static_cast<float>(std::max(1, screenWidth)), static_cast<float>(std::max(1, screenHeight))};
  if (worldCamera) worldCamera->SetScreenSize(screen_);
  scaleFactor_ = ScaleFactorFor(referenceResolution, matchWidthOrHeight, screen_);
  RectTransform& r = rect();
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
  r.sizeDelta = {screen_.x / scaleFactor_, screen_.y / scaleFactor_};
  r.anchoredPosition = {0, 0};
  r.localEulerAngles = {};
  // On 1280 x 2272 with scale factor 2, the rectangle is 640 x 1136 units and each unit is 10 /
  // 2272 * 2 world units, so 1136 units span the view's 10.
  const float worldPerUnit = worldPerPixel() * scaleFactor_;
  r.localScale = {worldPerUnit, worldPerUnit, worldPerUnit};
}

Vec2 Canvas::ScreenToWorld(Vec2 s) const { return OrthoScreenToWorld(s, screen_, halfHeight()); }

Vec2 Canvas::WorldToScreen(Vec2 w) const { return OrthoWorldToScreen(w, screen_, halfHeight()); }

bool Canvas::ScreenToLocal(const RectTransform& target, Vec2 screen, Vec2& local) const {
  const Affine2D toLocal = target.LocalToWorld();
  // A target scaled to nothing has no inverse; `local` is left as it was.
  if (toLocal.Determinant() == 0) return false;
  local = toLocal.Inverse().Apply(ScreenToWorld(screen));
  return true;
}

Vec2 Canvas::LocalToScreen(const RectTransform& target, Vec2 local) const {
  return WorldToScreen(target.LocalToWorld().Apply(local));
}

}  // namespace engine
