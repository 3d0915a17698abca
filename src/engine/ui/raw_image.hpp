#pragma once
// Shows a render texture (something drawn into a texture, see CanvasRenderer::RenderToTexture)
// stretched over the rectangle and tinted by the colour. Nothing is drawn until it has one.

#include <SDL2/SDL.h>

#include <memory>

#include "engine/render/render_texture.hpp"
#include "engine/ui/drawable_graphic.hpp"

namespace engine {

class RawImage : public DrawableGraphic {
 public:
  std::shared_ptr<RenderTexture> texture;
  SDL_FRect uvRect{0, 0, 1, 1};  // the part shown, in 0..1 texture coordinates from the top-left

  static void Describe(TypeBuilder<RawImage>& t) { Graphic::Describe(t); }

  // Sizes the rectangle to the texture's size in pixels (one pixel a canvas unit).
  void SetNativeSize();

  void Draw(const GraphicDrawContext& context) override;
  void Sign(DrawSignature& signature) const override;
};

}  // namespace engine
