#pragma once
// Frames and pictures as plain RGBA pixels: reading back what was drawn, saving it as PNG or
// JPEG, and loading a picture for comparison.

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, four bytes a pixel

  RgbaImage() = default;
  RgbaImage(int width, int height, SDL_Color fill = {0, 0, 0, 0});

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Outside the image: transparent black.
  SDL_Color Get(int x, int y) const;
  // Outside the image: ignored.
  void Set(int x, int y, SDL_Color color);
};

// The whole current render target (the frame, or a render texture being drawn into).
std::optional<RgbaImage> ReadRenderedPixels(SDL_Renderer* renderer);

bool SavePng(const RgbaImage& image, const std::string& file);
bool SaveJpg(const RgbaImage& image, const std::string& file, int quality = 90);
// Any picture SDL_image reads (PNG, JPEG, ...).
std::optional<RgbaImage> LoadImageFile(const std::string& file);

}  // namespace engine
