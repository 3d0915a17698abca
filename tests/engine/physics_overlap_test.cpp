/*
 * Checks engine::BoxesOverlap on pairs of four-cornered boxes: upright, turned by 45 degrees and
 * sheared. Small builders give the corners, a table pairs them with the expected answer, and one
 * loop asks about each pair in both orders.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_overlap.hpp"

using engine::BoxCorners;
using engine::Vec2;

namespace {

// Corners run lower left, upper left, upper right, lower right, and the other two builders go
// round the same way. Square({10, 0}, 10) gives (10, 0), (10, 10), (20, 10), (20, 0).
BoxCorners Square(Vec2 lowerLeft, float side) {
  const Vec2 p = lowerLeft;
  return {p, p + Vec2{0, side}, p + Vec2{side, side}, p + Vec2{side, 0}};
}

// A 100-wide square turned by 45 degrees about the origin: corners 70.7 out on the axes.
BoxCorners Diamond() {
  const float r = 50 * std::sqrt(2.0f);
  return {Vec2{0, -r}, Vec2{-r, 0}, Vec2{0, r}, Vec2{r, 0}};
}

// Sheared: the left edge climbs from (0, 0) to (50, 100).
BoxCorners Parallelogram() { return {Vec2{0, 0}, Vec2{50, 100}, Vec2{150, 100}, Vec2{100, 0}}; }

struct Case {
  const char* what;
  BoxCorners a, b;
  bool overlap;
};

TEST(PhysicsOverlap, SeparatingAxesOfBothBoxesDecide) {
  // The turned and sheared cases need the slanted edges. The diamond ends at x + y = 70.7 while
  // the square at (50, 50) starts at x + y = 100, yet their upright bounds overlap. At height 80
  // the sheared edge is at x = 40, so a square spanning 0 to 10 is clear of it and one spanning 35
  // to 45 crosses it.
  const Case cases[] = {
      {"same box", Square({0, 0}, 10), Square({0, 0}, 10), true},
      {"apart along x", Square({0, 0}, 10), Square({11, 0}, 10), false},
      {"apart along y", Square({0, 0}, 10), Square({0, -11}, 10), false},
      {"edges touching", Square({0, 0}, 10), Square({10, 0}, 10), true},
      {"one inside the other", Square({0, 0}, 100), Square({40, 40}, 5), true},
      {"inside the turned box's bounds, outside the box", Diamond(), Square({50, 50}, 10), false},
      {"near the turned box's centre", Diamond(), Square({25, 25}, 10), true},
      {"below a turned box's corner", Diamond(), Square({-5, 60}, 10), true},
      {"left of a sheared edge", Parallelogram(), Square({0, 80}, 10), false},
      {"across a sheared edge", Parallelogram(), Square({35, 80}, 10), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::BoxesOverlap(c.a, c.b), c.overlap) << c.what;
    // The answer must not depend on which box comes first, even when only one of them has the
    // separating axis.
    EXPECT_EQ(engine::BoxesOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

}  // namespace
