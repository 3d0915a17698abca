#pragma once
// Sprites from SVG or PNG files. A sprite keeps its file's bytes and natural size and makes
// textures on demand for each renderer. SVGs are rasterised again for larger output scales, in
// a few steps so that dragging a window's edge does not re-rasterise every frame.

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/owned_texture.hpp"

namespace engine {

struct RgbaImage;

class SpriteImage {
 public:
  // Null, with an error naming the file and the image loader's message, when it cannot be read.
  static std::shared_ptr<SpriteImage> Load(const std::string& file, std::string resourcePath = {});
  // A sprite over a whole picture made in memory (its pixels are copied); null for an empty one.
  static std::shared_ptr<SpriteImage> FromPixels(const RgbaImage& image, std::string name = "(pixels)");

  // The rasterising scale used for an output scale: 1 up to 1, then 1.5, 2, 3, 4, 6, 8.
  static float ScaleStep(float scale);

  const std::string& file() const { return file_; }
  const std::string& resourcePath() const { return resourcePath_; }
  int width() const { return width_; }  // natural size, in the file's pixels
  int height() const { return height_; }
  bool isVector() const { return isVector_; }

  // A texture for drawing at `scale` output pixels per natural pixel; bitmaps have just one.
  // Null (logged once per size) when it cannot be made.
  SDL_Texture* TextureFor(SDL_Renderer* renderer, float scale = 1.0f);
  void ReleaseTextures() { textures_.clear(); }
  std::size_t textureCount() const { return textures_.size(); }

 private:
  struct CachedTexture {
    SDL_Renderer* renderer;
    float step;
    OwnedTexture texture;
  };

  SpriteImage(std::string file, std::string resourcePath, std::string bytes, bool isVector, int width,
              int height);
  SDL_Surface* Rasterise(float step) const;
  float StepFor(SDL_Renderer* renderer, float scale) const;

  std::string file_;
  std::string resourcePath_;
  std::string bytes_;
  std::vector<std::uint8_t> pixels_;  // RGBA rows, for a sprite made from pixels (bytes_ empty)
  bool isVector_;
  int width_;
  int height_;
  std::vector<CachedTexture> textures_;
};

}  // namespace engine
