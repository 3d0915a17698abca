/*
 * Draws solid and textured quads as two triangles each through SDL_RenderGeometry, and clears the
 * render target. Both public quad functions end in one helper that pairs corner i with texture
 * coordinate i, so the order of the corners alone decides how a picture is turned or mirrored.
 */
#include "engine/render/draw.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

bool DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const PixelQuad& quad, SDL_Color color,
              const SDL_FRect& source) {
  if (!renderer) return false;
  // A source of {0.5, 0, 0.5, 1} gives u from 0.5 to 1, the right half of the texture.
  const float u0 = source.x, v0 = source.y, u1 = source.x + source.w, v1 = source.y + source.h;
  const std::array<SDL_FPoint, 4> uv{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {quad.corners[i], color, uv[i]};
  return SDL_RenderGeometry(renderer, texture, vertices, 4, kQuadIndices, 6) == 0;
}
}  // namespace

PixelQuad PixelQuad::FromRect(const SDL_FRect& rect) {
  const float right = rect.x + rect.w, bottom = rect.y + rect.h;
  return {{{{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}}};
}

SDL_Rect PixelQuad::Bounds() const {
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const SDL_FPoint& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Rounds outwards: x from 1.2 to 3.5 gives left 1 and width 4 - 1 = 3.
  const int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
  return {left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top};
}

void ClearTarget(SDL_Renderer* renderer, SDL_Color color) {
  // The draw colour stays set on the renderer afterwards.
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer);
}

bool DrawSolidQuad(SDL_Renderer* renderer, const PixelQuad& quad, SDL_Color color) {
  // Untextured geometry blends with the renderer's draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return DrawQuad(renderer, nullptr, quad, color, {0, 0, 1, 1});
}

bool DrawTexturedQuad(SDL_Renderer* renderer, SDL_Texture* texture, const PixelQuad& quad, SDL_Color tint,
                      const SDL_FRect& source) {
  return texture && DrawQuad(renderer, texture, quad, tint, source);
}

}  // namespace engine
