/*
 * Wraps a target texture and redirects a renderer's drawing into it between Begin and End. Begin
 * remembers the current target and End puts it back, so nested pairs on different textures must
 * end in reverse order.
 */
#include "engine/render/render_texture.hpp"

#include <string>

#include "engine/platform/log.hpp"

namespace engine {

std::unique_ptr<RenderTexture> RenderTexture::Create(SDL_Renderer* renderer, int width, int height) {
  if (!renderer || width <= 0 || height <= 0) {
    LogError("render texture: need a renderer and a positive size, got " + std::to_string(width) + "x" +
             std::to_string(height));
    return nullptr;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    LogError(std::string("render texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::unique_ptr<RenderTexture>(new RenderTexture(renderer, texture, width, height));
}

RenderTexture::RenderTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height)
    : renderer_(renderer), texture_(renderer, texture), width_(width), height_(height) {}

// Runs before texture_ is destroyed, so the renderer is not left pointing at a dead target.
RenderTexture::~RenderTexture() {
  if (drawing_) End();
}

bool RenderTexture::Begin(SDL_Color clear) {
  // A second Begin on the same texture is refused; it would overwrite previousTarget_ with the
  // texture itself.
  if (drawing_ || !texture_.get()) return false;
  previousTarget_ = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    LogError(std::string("render texture: cannot draw into it: ") + SDL_GetError());
    return false;
  }
  drawing_ = true;
  ++version_;
  ClearTarget(renderer_, clear);
  return true;
}

void RenderTexture::End() {
  if (!drawing_) return;
  drawing_ = false;
  // With the renderer gone, get gives null and the stale renderer pointer is not used.
  if (texture_.get()) SDL_SetRenderTarget(renderer_, previousTarget_);
}

}  // namespace engine
