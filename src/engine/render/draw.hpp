#pragma once
// Drawing primitives in output pixels. Quads are given by their four corners so that rotation,
// scale and mirroring from parents only move the corners.

#include <SDL2/SDL.h>

#include <array>

namespace engine {

inline constexpr SDL_Color kWhite{255, 255, 255, 255};

// Corners in the order top-left, top-right, bottom-right, bottom-left of what is drawn on it.
struct PixelQuad {
  std::array<SDL_FPoint, 4> corners{};

  static PixelQuad FromRect(const SDL_FRect& rect);
  // The smallest whole-pixel rectangle that holds the quad (for rectangle masks).
  SDL_Rect Bounds() const;
};

void ClearTarget(SDL_Renderer* renderer, SDL_Color color);

// Colour and alpha are blended over what is already drawn.
bool DrawSolidQuad(SDL_Renderer* renderer, const PixelQuad& quad, SDL_Color color);

// `tint` multiplies the texture's colour and alpha. `source` is the part of the texture to show,
// in 0..1 texture coordinates.
bool DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const PixelQuad& quad,
                      SDL_Color tint = kWhite, const SDL_FRect& source = {0, 0, 1, 1});

}  // namespace engine
