#include "engine/ui/image_fill.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// The point of the square's edge in direction `degrees` from its centre, in unit-square space.
// Angles are measured on the square itself, so its corners sit at 45, 135, 225 and 315 degrees.
Vec2 EdgePoint(float degrees) {
  const float r = degrees * kPi / 180;
  const float dx = std::cos(r), dy = std::sin(r);
  const float reach = 1 / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + 0.5f * dx * reach, 0.5f + 0.5f * dy * reach};
}

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

std::vector<Vec2> RadialPolygon(int origin, float amount, bool clockwise) {
  constexpr float kStartAngle[] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStartAngle[std::clamp(origin, 0, 3)];
  const float sweep = (clockwise ? -360.0f : 360.0f) * amount;  // clockwise turns towards smaller angles
  const float end = start + sweep;
  std::vector<Vec2> polygon{{0.5f, 0.5f}, EdgePoint(start)};
  // The square's corners that the sweep passes, in sweep order (no start angle is a corner).
  if (clockwise) {
    for (float corner = std::floor((start - 45) / 90) * 90 + 45; corner > end; corner -= 90)
      polygon.push_back(EdgePoint(corner));
  } else {
    for (float corner = std::ceil((start - 45) / 90) * 90 + 45; corner < end; corner += 90)
      polygon.push_back(EdgePoint(corner));
  }
  polygon.push_back(EdgePoint(end));
  return polygon;
}
}  // namespace

std::vector<Vec2> FillPolygon(const FillSpec& fill) {
  const float a = std::clamp(fill.amount, 0.0f, 1.0f);
  if (a <= 0) return {};
  if (a >= 1) return Box(0, 0, 1, 1);
  switch (fill.method) {
    case FillMethod::Horizontal: return fill.origin == 1 ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
    case FillMethod::Vertical: return fill.origin == 1 ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
    case FillMethod::Radial360: return RadialPolygon(fill.origin, a, fill.clockwise);
  }
  return {};
}

}  // namespace engine
