// Sprites (SVG or PNG, told apart by their content): loaded from a file and drawn into a texture
// of a software renderer at two sizes.
#include <SDL.h>

#include <string>

#include "engine/render/texture_cache.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // SDL keeps its error text in memory it grows to the longest message so far; grown here,
  // before the first input, so the leak check does not take it for a leak of that input.
  static const bool errorBufferMade = (SDL_SetError("%s", std::string(4096, '-').c_str()), true);
  (void)errorBufferMade;
  static SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  static SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  static const std::string file = fuzz::ScratchFolder() + "/sprite";
  fuzz::WriteFile(file, fuzz::Text(data, size));
  const auto sprite = engine::SpriteImage::Load(file, "Sprites/fuzz");
  if (!sprite || !renderer) return 0;
  sprite->TextureFor(renderer, 1.0f);
  sprite->TextureFor(renderer, 2.0f);
  return 0;
}
