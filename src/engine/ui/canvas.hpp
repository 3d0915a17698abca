#pragma once
// The UI canvas: scales a reference layout (640 x 1136 by default) to the screen by matching
// its width or height, and converts between screen pixels, canvas-local points and world
// points. The camera looks at the canvas plane with an orthographic half-height in world units.
//
// Screen pixels have their origin at the top-left and grow downwards (as SDL reports them);
// canvas and world coordinates grow upwards.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/camera.hpp"

namespace engine {

class Canvas : public Behaviour {
 public:
  Vec2 referenceResolution{640, 1136};
  float matchWidthOrHeight = 0;  // 0: match width, 1: match height, between: blend
  bool raycasterEnabled = true;  // the canvas's UI raycaster; off: pointer events ignore it
  float orthographicHalfHeight = 5;  // used when no camera is set
  Ref<Camera> worldCamera;            // the camera that renders the canvas

  static void Describe(TypeBuilder<Canvas>& t);
  // The first canvas alive (the game has one).
  static Canvas* Main();
  // The size new canvases lay out for until the display reports one (the engine sets it).
  static void SetDisplaySize(int width, int height);
  // The display's new size for every canvas alive (each lays out again when its size changed)
  // and for the canvases made from now on.
  static void LayoutAll(int width, int height);

  // Sizes the canvas rectangle for a screen of this many pixels.
  void Layout(int screenWidth, int screenHeight);
  // Screen pixels per canvas unit.
  float scaleFactor() const { return scaleFactor_; }
  Vec2 screenSize() const { return screen_; }

  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // A point on `rect`'s plane in its local space; false when it cannot be converted.
  bool ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const;
  Vec2 LocalToScreen(const RectTransform& rect, Vec2 local) const;
  // Canvas units per screen pixel along the matched side (the game's UI scale).
  static float ScaleFactorFor(Vec2 reference, float match, Vec2 screen);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float halfHeight() const;
  float worldPerPixel() const;
  Vec2 screen_{640, 1136};
  float scaleFactor_ = 1;
};

}  // namespace engine
