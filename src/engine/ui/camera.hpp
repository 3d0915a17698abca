#pragma once
// An orthographic camera looking at the canvas plane, centred on the world origin: its
// half-height in world units (orthographicSize) spans half the screen's height.

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

// The orthographic mapping itself, for a screen of `screenSize` pixels and a half-height in
// world units; screen pixels count from the top-left, downwards.
Vec2 OrthoScreenToWorld(Vec2 screen, Vec2 screenSize, float halfHeight);
Vec2 OrthoWorldToScreen(Vec2 world, Vec2 screenSize, float halfHeight);

class RenderTexture;

class Camera : public Behaviour {
 public:
  float orthographicSize = 5;
  // When set, the camera draws the whole screen's canvases into this texture (scaled to it)
  // every frame before the frame itself is drawn, so what shows the texture is up to date.
  std::shared_ptr<RenderTexture> targetTexture;

  static void Describe(TypeBuilder<Camera>& t);
  static Camera* Main();  // the first camera alive
  static const std::vector<Camera*>& AllCameras();

  void SetScreenSize(Vec2 pixels);
  Vec2 screenSize() const { return screen_; }
  float worldPerPixel() const { return 2 * orthographicSize / screen_.y; }
  // Screen pixels have their origin at the top-left and grow downwards.
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Vec2 screen_{640, 1136};
};

}  // namespace engine
