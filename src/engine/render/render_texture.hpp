#pragma once
// A texture that can be drawn into and then drawn as a quad. Drawing into it uses ordinary alpha
// blending, so half-transparent content ends up with its alpha applied twice when the texture is
// drawn (the software renderer has no premultiplied blend mode); opaque content is exact.

#include <SDL2/SDL.h>

#include <memory>

#include "engine/render/draw.hpp"
#include "engine/render/owned_texture.hpp"

namespace engine {

class RenderTexture {
 public:
  // Null (and an error logged) when the renderer cannot make target textures of that size.
  static std::unique_ptr<RenderTexture> Create(SDL_Renderer* renderer, int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  SDL_Texture* texture() const { return texture_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // Until End, drawing goes into this texture, cleared to `clear` first. Begin/End pairs nest.
  bool Begin(SDL_Color clear = {0, 0, 0, 0});
  // The previous target comes back (its clip rectangle too when it is the window or frame).
  void End();
  // Counts the times it was drawn into, so that a frame showing it knows its content changed.
  unsigned long long version() const { return version_; }

 private:
  RenderTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);

  SDL_Renderer* renderer_;
  OwnedTexture texture_;
  int width_;
  int height_;
  bool drawing_ = false;
  unsigned long long version_ = 0;
  SDL_Texture* previousTarget_ = nullptr;
};

}  // namespace engine
