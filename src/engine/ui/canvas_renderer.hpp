#pragma once
// Draws the canvases, once a frame in FramePhase::Draw. Each canvas's tree is walked depth
// first in hierarchy order: an object's graphics, then its children, so children cover their
// parent and later siblings cover earlier ones. Inactive objects (and objects being destroyed),
// disabled graphics and disabled canvases are skipped. Every rectangle goes through its
// parents' rotation and scale and the canvas's conversion to pixels; canvas group alphas
// multiply down the tree, and a rectangle mask clips its object and subtree to its on-screen
// bounds (nested masks intersect). A canvas at the root is laid out for the frame's size first,
// so one made during the frame is drawn right at once.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/world.hpp"
#include "engine/render/font.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/text_renderer.hpp"

namespace engine {

// How RenderToTexture maps the drawing onto the texture.
enum class TextureFraming {
  Screen,  // the whole screen, scaled to the texture: things land where they are on screen
  Rect,    // the root object's own rectangle fills the texture
};

class CanvasRenderer {
 public:
  // Hooks into `world`'s frame and draws with `renderer`; must not outlive either.
  CanvasRenderer(World& world, SDL_Renderer* renderer);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // The latest one created that is still alive.
  static CanvasRenderer* Current();

  // Every canvas of the world, over what the frame already holds (the world runs this).
  void Draw();
  // A fingerprint of what Draw would draw now (see DrawSignature): equal fingerprints, equal
  // frames. Lays out root canvases for the frame's size, as Draw does.
  std::uint64_t Signature();
  // `root` and everything below it drawn into `target`, cleared to `clear` first. The canvas
  // groups above `root` still apply; masks above it do not. False (logged) when `root` is on no
  // canvas or the texture cannot be drawn into.
  bool RenderToTexture(GameObject& root, RenderTexture& target, TextureFraming framing = TextureFraming::Screen,
                       SDL_Color clear = {0, 0, 0, 0});

  SDL_Renderer* renderer() const { return renderer_; }
  // Opens the font at first use; null (logged once) when it cannot.
  TextRenderer* textRenderer();
  // Graphics drawn by the latest Draw or RenderToTexture.
  std::size_t drawnCount() const { return drawn_; }

 private:
  // A camera's target texture: the screen's canvases, scaled to it.
  void DrawCameraTarget(RenderTexture& target, Vec2 screen);

  World& world_;
  SDL_Renderer* renderer_;
  World::SystemId system_ = 0;
  CanvasRenderer* previous_ = nullptr;
  std::unique_ptr<Font> font_;
  std::unique_ptr<TextRenderer> text_;
  bool fontTried_ = false;
  std::size_t drawn_ = 0;
};

}  // namespace engine
