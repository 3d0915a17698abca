#pragma once
// Shared by the canvas drawing tests: a headless engine of a chosen size that draws through the
// real frame loop, objects to put on its canvas, and pixel probes in canvas units.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/engine.hpp"
#include "engine/render/image_io.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "render_test_support.hpp"

namespace uidraw {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

inline const std::string kFixtures = FK_TEST_DIR "/fixtures";

inline SDL_Color Hex(unsigned rgb, Uint8 alpha = 255) {
  return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), alpha};
}

// Where the drawing tests leave their pictures for people to look at: next to the test binary.
inline std::string OutputFile(const std::string& name) {
  char* base = SDL_GetBasePath();
  const std::filesystem::path folder = std::filesystem::path(base ? base : "./") / "ui_draw";
  SDL_free(base);
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

class HeadlessEngine {
 public:
  explicit HeadlessEngine(int width = 640, int height = 1136, const std::string& assets = kFixtures)
      : engine_(Config(width, height, assets, folder_.Path("data"))), width_(width), height_(height) {
    std::string error;
    started_ = engine_.Start(error);
    EXPECT_TRUE(started_) << error;
  }

  bool started() const { return started_; }
  engine::Engine& engine() { return engine_; }
  engine::World& world() { return engine_.world(); }
  SDL_Renderer* renderer() { return engine_.display()->renderer(); }
  engine::CanvasRenderer& canvasRenderer() { return *engine_.canvasRenderer(); }
  const render_test::ScratchFolder& folder() const { return folder_; }

  // A root object with a canvas (the reference 640 x 1136, matching the width).
  GameObject* AddCanvas(const std::string& name = "Canvas") {
    GameObject* o = world().CreateObject(name);
    canvas_ = o->AddComponent<engine::Canvas>();
    return o;
  }
  engine::Canvas* canvas() const { return canvas_; }

  // A rectangle centred at `centre` (from the parent's centre, canvas units) with an image of
  // that colour and no sprite.
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, Color color) {
    GameObject* o = world().CreateObject(name, parent);
    o->rect().anchoredPosition = centre;
    o->rect().sizeDelta = size;
    o->AddComponent<engine::Image>()->color = color;
    return o;
  }

  // One frame through the engine; what it drew.
  engine::RgbaImage Frame() {
    engine_.Frame();
    auto image = engine::ReadRenderedPixels(renderer());
    return image ? *image : engine::RgbaImage();
  }

  // A point in canvas units (from the centre, y up) in whole screen pixels, the way a canvas
  // that matches the reference width places it.
  SDL_Point Pixel(Vec2 canvasPoint) const {
    const float scale = static_cast<float>(width_) / 640.0f;
    return {static_cast<int>(std::floor(width_ / 2.0f + canvasPoint.x * scale)),
            static_cast<int>(std::floor(height_ / 2.0f - canvasPoint.y * scale))};
  }
  ::testing::AssertionResult ColorAt(const engine::RgbaImage& frame, Vec2 canvasPoint, SDL_Color expected,
                                     int tolerance = 2) const {
    const SDL_Point p = Pixel(canvasPoint);
    return render_test::ColorNear(frame, p.x, p.y, expected, tolerance)
           << " at canvas (" << canvasPoint.x << "," << canvasPoint.y << ")";
  }

 private:
  static engine::EngineConfig Config(int width, int height, const std::string& assets, const std::string& data) {
    engine::EngineConfig c;
    c.headless = true;
    c.width = width;
    c.height = height;
    c.assetsRoot = assets;
    c.dataDir = data;
    return c;
  }

  render_test::ScratchFolder folder_;  // first: the engine keeps its data here
  engine::Engine engine_;
  int width_, height_;
  bool started_ = false;
  engine::Canvas* canvas_ = nullptr;
};

// The smallest rectangle holding every pixel near `color`, in whole pixels; empty when none.
inline SDL_Rect InkBounds(const engine::RgbaImage& image, SDL_Color color, const SDL_Rect& area, int tolerance = 60) {
  int left = area.x + area.w, top = area.y + area.h, right = area.x - 1, bottom = area.y - 1;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const SDL_Color c = image.Get(x, y);
      if (std::abs(c.r - color.r) > tolerance || std::abs(c.g - color.g) > tolerance ||
          std::abs(c.b - color.b) > tolerance)
        continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (right < left) return {0, 0, 0, 0};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace uidraw
