#pragma once
// The part of an image a fill amount shows (progress bars, countdown rings), as a polygon in the
// image's unit square: (0, 0) is its lower-left corner, (1, 1) its upper-right.

#include <vector>

#include "engine/core/enum_traits.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left, sweeping around the centre.
struct FillSpec {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;  // 0..1
  bool clockwise = true;
};

// Corners in order around the polygon; every corner is visible from the first, so it draws as a
// triangle fan from there.
// Empty when nothing shows.
std::vector<Vec2> FillPolygon(const FillSpec& fill);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::FillMethod, {"Horizontal", engine::FillMethod::Horizontal},
                  {"Vertical", engine::FillMethod::Vertical}, {"Radial360", engine::FillMethod::Radial360});
