#pragma once
// A graphic the canvas renderer draws (image, text, raw image). The renderer walks the canvas,
// works out where each object lands on the render target and hands that to Draw; the graphic
// only turns its own rectangle into quads. Colour and alpha are animatable on every kind.

#include <SDL2/SDL.h>

#include "engine/anim/animatable.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw.hpp"
#include "engine/render/draw_signature.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class TextRenderer;

struct GraphicDrawContext {
  SDL_Renderer* renderer = nullptr;
  Affine2D localToTarget;      // the object's local space to target pixels (origin top-left, y down)
  Rect rect;                   // the object's rectangle in its local space
  float groupAlpha = 1;        // the canvas groups' alpha in force
  float pixelsPerUnit = 1;     // target pixels per canvas unit, for sizes given in canvas units
  TextRenderer* text = nullptr;  // null when no font could be opened
};

class DrawableGraphic : public Graphic, public AnimatableColor {
 public:
  virtual void Draw(const GraphicDrawContext& context) = 0;
  // Folds in everything of this graphic's own that Draw's pixels depend on (the placement is
  // the renderer's): a frame whose graphics all sign the same as last time is not drawn again.
  virtual void Sign(DrawSignature& signature) const { signature.Add(color); }

  Color GetAnimColor() const final { return color; }
  void SetAnimColor(Color c) final { color = c; }
};

// A local rectangle's corners on the target, in PixelQuad order: what is drawn upright on it
// keeps its top at the rectangle's top, however the object is rotated or mirrored. A rectangle
// that stays upright on the target gets whole-pixel corners: it then covers exactly the pixels
// whose centres it holds (the software renderer truncates fractional rectangles, which drops
// edge columns) and its texture lands on whole pixels.
PixelQuad TargetQuad(const Affine2D& localToTarget, const Rect& local);
// Whether the quad's sides run along the pixel rows and columns.
bool IsUpright(const PixelQuad& quad);
// Target pixels one local unit spans along each axis.
Vec2 PixelsPerLocalUnit(const Affine2D& localToTarget);
// Colour channels scaled to 0..255, alpha multiplied by `alphaScale`.
SDL_Color ToSdlColor(Color color, float alphaScale = 1);

}  // namespace engine
