/*
 * Turns local rectangles and colours into the pixel corners and bytes that graphics draw with.
 * TargetQuad transforms the corners, then uses IsUpright to decide whether they may be rounded.
 */
#include "engine/ui/drawable_graphic.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
SDL_FPoint ToPoint(Vec2 v) { return {v.x, v.y}; }

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }

// Clamped before scaling, so 1.5 gives 255 and cannot wrap; 0.5 gives 127.5, rounded to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
}  // namespace

PixelQuad TargetQuad(const Affine2D& m, const Rect& r) {
  const Vec2 lo = r.min(), hi = r.max();
  PixelQuad quad{{{ToPoint(m.Apply({lo.x, hi.y})), ToPoint(m.Apply({hi.x, hi.y})), ToPoint(m.Apply({hi.x, lo.y})),
                   ToPoint(m.Apply({lo.x, lo.y}))}}};
  if (IsUpright(quad))
    for (SDL_FPoint& p : quad.corners) p = {std::round(p.x), std::round(p.y)};
  return quad;
}

bool IsUpright(const PixelQuad& q) {
  const auto& c = q.corners;
  const bool level = Near(c[0].y, c[1].y) && Near(c[2].y, c[3].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x);
  // A quarter turn: the top edge runs down a pixel column, yet the sides still follow the grid.
  const bool turned = Near(c[0].x, c[1].x) && Near(c[2].x, c[3].x) && Near(c[0].y, c[3].y) && Near(c[1].y, c[2].y);
  return level || turned;
}

Vec2 PixelsPerLocalUnit(const Affine2D& m) {
  // ApplyVector leaves the translation out, so only rotation and scale affect the lengths.
  const Vec2 across = m.ApplyVector({1, 0}), up = m.ApplyVector({0, 1});
  return {std::hypot(across.x, across.y), std::hypot(up.x, up.y)};
}

SDL_Color ToSdlColor(Color c, float alphaScale) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alphaScale)};
}

}  // namespace engine
