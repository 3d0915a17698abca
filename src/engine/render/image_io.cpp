/*
 * Moves pixels between the renderer, image files and a tightly packed RGBA vector. Both save
 * functions go through one template that checks the image, wraps its pixels in a surface and calls
 * the encoder passed in. Reading a frame or a file goes the other way, into a new RgbaImage.
 * Failures are logged here and reach the caller as false or nullopt.
 */
#include <algorithm>
#include "engine/render/image_io.hpp"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/platform/log.hpp"

namespace engine {
namespace {
// Borrows the pixels; SDL only reads them when saving.
SDL_Surface* WrapPixels(const RgbaImage& image) {
  // The surface does not own the pixels, so the image must outlive it, and freeing the surface
  // leaves the vector untouched.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

template <class Saver>
bool Save(const RgbaImage& image, const std::string& file, const char* kind, Saver save) {
  // SDL trusts the given size, so a short vector would be read past its end; a 2x3 image must hold
  // exactly 24 bytes. Widening the width first keeps the product out of int.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4) {
    LogError(std::string("cannot save ") + kind + " " + file + ": the image is empty or malformed");
    return false;
  }
  SDL_Surface* surface = WrapPixels(image);
  // A surface that could not be made skips the encoder and shares its error path; SDL_FreeSurface
  // accepts null.
  const bool saved = surface && save(surface, file.c_str()) == 0;
  if (!saved) LogError(std::string("cannot save ") + kind + " " + file + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}
}  // namespace

RgbaImage::RgbaImage(int w, int h, SDL_Color fill) : width(w), height(h) {
  // A negative side yields no pixels; cast without the clamp it would become a huge size.
  rgba.resize(std::size_t(w > 0 ? w : 0) * std::size_t(h > 0 ? h : 0) * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
}

SDL_Color RgbaImage::Get(int x, int y) const {
  if (!Contains(x, y)) return {0, 0, 0, 0};
  // With width 10, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, SDL_Color color) {
  if (!Contains(x, y)) return;
  std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
  p[0] = color.r;
  p[1] = color.g;
  p[2] = color.b;
  p[3] = color.a;
}

std::optional<RgbaImage> ReadRenderedPixels(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  SDL_Texture* target = renderer ? SDL_GetRenderTarget(renderer) : nullptr;
  // The window's frame is read where the game draws (its screen, without the bars).
  SDL_Rect viewport{0, 0, 0, 0};
  if (renderer && !target) SDL_RenderGetViewport(renderer, &viewport);
  // The -1 sends a missing renderer to the same failure check as a failed size query.
  const int sized = target ? SDL_QueryTexture(target, nullptr, nullptr, &width, &height)
                           : (renderer ? SDL_GetRendererOutputSize(renderer, &width, &height) : -1);
  // For a render texture the viewport is still zero, so its full size stands. A 1920x1200 output
  // with a 1920x1080 viewport is read as 1920x1080.
  if (sized == 0 && viewport.w > 0 && viewport.h > 0) {
    width = std::min(width, viewport.w);
    height = std::min(height, viewport.h);
  }
  if (sized != 0 || width <= 0 || height <= 0) {
    LogError(std::string("cannot read the drawn frame: ") + (renderer ? SDL_GetError() : "no renderer"));
    return std::nullopt;
  }
  RgbaImage image(width, height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4) != 0) {
    LogError(std::string("cannot read the drawn frame: ") + SDL_GetError());
    return std::nullopt;
  }
  return image;
}

bool SavePng(const RgbaImage& image, const std::string& file) {
  return Save(image, file, "PNG", IMG_SavePNG);
}

bool SaveJpg(const RgbaImage& image, const std::string& file, int quality) {
  return Save(image, file, "JPEG",
              [quality](SDL_Surface* s, const char* f) { return IMG_SaveJPG(s, f, quality); });
}

std::optional<RgbaImage> LoadImageFile(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  // After conversion the bytes lie in R, G, B, A order, whatever the file's own format.
  SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!converted) {
    LogError("cannot load image " + file + ": " + IMG_GetError());
    return std::nullopt;
  }
  RgbaImage image(converted->w, converted->h);
  SDL_LockSurface(converted);
  // Copied row by row because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < converted->h; ++y)
    std::memcpy(&image.rgba[std::size_t(y) * image.width * 4],
                static_cast<const std::uint8_t*>(converted->pixels) + std::size_t(y) * converted->pitch,
                std::size_t(image.width) * 4);
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return image;
}

}  // namespace engine
