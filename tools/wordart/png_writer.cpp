/*
 * Copies an Image row by row into an SDL surface and lets SDL_image encode it, after making the
 * target's parent folders.
 */
#include "wordart/png_writer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace wordart {

bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error) {
  std::error_code made;
  // create_directories also returns false when the folders already exist, so success is judged by
  // the error code, which stays clear for a bare file name.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), made);
  if (made) {
    error = "cannot create " + file.parent_path().string() + ": " + made.message();
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) {
    error = std::string("cannot make a surface: ") + SDL_GetError();
    return false;
  }
  // Rows are copied one at a time because the surface's pitch may be larger than width * 4, while
  // rgba has no gaps between rows.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4, static_cast<std::size_t>(image.width) * 4);
  if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace wordart
