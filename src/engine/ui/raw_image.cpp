/*
 * Draws a render texture as one tinted quad, and signs it by both pointer and version, so a new
 * version of the same texture changes the signature too.
 */
#include "engine/ui/raw_image.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
  // Without a texture the rectangle keeps its size.
  if (texture) rect().SetSize({static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

void RawImage::Draw(const GraphicDrawContext& context) {
  const SDL_Color tint = ToSdlColor(color, context.groupAlpha);
  // Never into itself (a camera drawing the screen that shows its own texture).
  if (!texture || tint.a == 0 || SDL_GetRenderTarget(context.renderer) == texture->texture()) return;
  DrawTexturedQuad(context.renderer, texture->texture(), TargetQuad(context.localToTarget, context.rect), tint,
                   uvRect);
}

void RawImage::Sign(DrawSignature& signature) const {
  // With no texture, 0 takes the place of the version.
  signature.Add(color).Add(texture.get()).Add(texture ? texture->version() : 0ull).Add(uvRect);
}

}  // namespace engine
