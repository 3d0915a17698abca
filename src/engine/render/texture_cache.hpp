#pragma once
// Sprites from SVG or PNG files. A sprite keeps its file's bytes and natural size and makes
// textures on demand for each renderer. SVGs are rasterised again for larger output scales, in
// a few steps so that dragging a window's edge does not re-rasterise every frame.
//
// Textures are what a game's memory grows with, level by level. Once the sprites' textures
// pass a budget, those of the sprites drawn least recently (and not in the frame just drawn)
// are released until they fit again; a sprite drawn later makes its texture again. Sprites under
// kept paths (what the title and the bar show) keep theirs.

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

  // The rasterising scale used for an output scale: 1 up to 1, then 1.5, 2, 3, 4, 6, 8 (a scale a
  // hair above a step, from float rounding, stays on it).
  static float ScaleStep(float scale);

  const std::string& file() const { return file_; }
  const std::string& resourcePath() const { return resourcePath_; }
  int width() const { return width_; }  // natural size, in the file's pixels
  int height() const { return height_; }
  bool isVector() const { return isVector_; }
  const std::string& bytes() const { return bytes_; }  // the file's

  // A texture for drawing at `scale` output pixels per natural pixel; bitmaps have just one.
  // Null (logged once per size) when it cannot be made.
  SDL_Texture* TextureFor(SDL_Renderer* renderer, float scale = 1.0f);
  void ReleaseTextures();
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t textureBytes() const;

  // The bytes the sprites' textures may take before the least recently drawn are released.
  static void SetTextureBudget(std::size_t bytes);
  static std::size_t textureBudget();
  // Sprites whose resource path starts with `prefix` keep their textures.
  static void KeepTexturesUnder(std::string prefix);
  // After each drawn frame: releases over the budget, then starts the next frame.
  static void EndFrame();
  // Every sprite's textures: their bytes in all.
  static std::size_t AllTextureBytes();

  ~SpriteImage();
  SpriteImage(const SpriteImage&) = delete;
  SpriteImage& operator=(const SpriteImage&) = delete;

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
  unsigned long long lastDrawnFrame_ = 0;
};

}  // namespace engine
