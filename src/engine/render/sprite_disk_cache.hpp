#pragma once
// Rasterised sprites kept on disk between runs, so that a picture drawn once is read back in a
// millisecond instead of being rasterised again (tens of milliseconds for a full-screen SVG).
// Each file holds one picture's pixels as they were rasterised, named by a hash of the SVG's
// bytes and the size it was rasterised at: an edited picture gets a new name, and a file
// that is short or does not match its name is ignored. Safe to call from any thread.

#include <SDL2/SDL.h>

#include <string>
#include <string_view>

namespace engine {

class SpriteDiskCache {
 public:
  // The folder the pictures go in (made on the first store); empty turns the cache off.
  static void SetFolder(std::string folder);
  static std::string folder();

  // The pixels stored for these bytes at this size, or null. The caller frees the surface.
  static SDL_Surface* Load(std::string_view source, int width, int height);
  // Whether a file for these bytes at this size is there (not whether it is whole).
  static bool Has(std::string_view source, int width, int height);
  // Keeps a copy of `pixels`, rasterised from `source`; false when it cannot be written.
  static bool Store(std::string_view source, SDL_Surface* pixels);
};

}  // namespace engine
