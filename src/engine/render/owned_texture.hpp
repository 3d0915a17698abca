#pragma once
// Textures kept by caches that may outlive their renderer (sprites live in the resource cache,
// which is static). SDL_DestroyRenderer frees every texture of that renderer, so destroying one
// afterwards would free it twice. Display registers each renderer it makes for as long as it
// lives; an OwnedTexture whose renderer is gone just forgets its pointer. Main thread only.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine {

void RegisterRenderer(SDL_Renderer* renderer);
void UnregisterRenderer(SDL_Renderer* renderer);  // call right before SDL_DestroyRenderer

// Every live OwnedTexture, and its pixels' bytes (four a pixel), for the frame statistics.
struct TextureTally {
  std::size_t count = 0;
  std::size_t bytes = 0;
};
TextureTally LiveTextures();

class OwnedTexture {
 public:
  OwnedTexture() = default;
  OwnedTexture(SDL_Renderer* renderer, SDL_Texture* texture);
  ~OwnedTexture();
  OwnedTexture(OwnedTexture&& other) noexcept;
  OwnedTexture& operator=(OwnedTexture&& other) noexcept;
  OwnedTexture(const OwnedTexture&) = delete;
  OwnedTexture& operator=(const OwnedTexture&) = delete;

  // Null once the renderer has been destroyed.
  SDL_Texture* get() const;
  SDL_Renderer* renderer() const { return renderer_; }
  // False once the renderer it was made for has been destroyed.
  bool rendererAlive() const;
  void reset();
  std::size_t bytes() const { return bytes_; }

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t rendererSerial_ = 0;  // 0: a renderer Display did not make; trusted to outlive us
  std::size_t bytes_ = 0;
};

}  // namespace engine
