// Rotations about x and y tip an object out of the canvas plane; it is drawn as seen head on, so
// a half turn about y is a left-right mirror (a crab that turns round) and z still turns in plane.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"

namespace {

struct EulerCase {
  const char* what;
  engine::Vec3 euler;
  engine::Vec2 point, expected;  // a point of the object and where it lands in the parent
};

TEST(RectTransformEuler, TurnsAboutXAndYAreDrawnAsSeenHeadOn) {
  const std::vector<EulerCase> cases = {
      {"no turn", {0, 0, 0}, {10, 5}, {110, 5}},
      {"a quarter turn in the plane", {0, 0, 90}, {10, 5}, {95, 10}},
      {"a half turn about y mirrors left and right", {0, 180, 0}, {10, 5}, {90, 5}},
      {"a half turn about x mirrors up and down", {180, 0, 0}, {10, 5}, {110, -5}},
      {"a quarter turn about y is edge on", {0, 90, 0}, {10, 5}, {100, 5}},
      {"mirrored, then turned in the plane", {0, 180, 90}, {10, 5}, {105, 10}},
  };
  engine::World world;
  engine::GameObject* parent = world.CreateObject("parent");
  engine::GameObject* child = world.CreateObject("child", parent);
  child->rect().anchoredPosition = {100, 0};
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(c.what);
    child->rect().localEulerAngles = c.euler;
    const engine::Vec2 at = child->rect().LocalToParent().Apply(c.point);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3);
    EXPECT_NEAR(at.y, c.expected.y, 1e-3);
  }
}

TEST(RectTransformEuler, AMirroredObjectSwapsItsLeftAndRightCorners) {
  engine::World world;
  engine::GameObject* parent = world.CreateObject("parent");
  engine::GameObject* child = world.CreateObject("child", parent);
  child->rect().sizeDelta = {40, 20};
  const auto before = child->rect().WorldCorners();
  child->rect().localEulerAngles = {0, 180, 0};
  const auto after = child->rect().WorldCorners();
  EXPECT_NEAR(after[0].x, before[3].x, 1e-3) << "lower left lands where lower right was";
  EXPECT_NEAR(after[0].y, before[3].y, 1e-3);
  EXPECT_NEAR(after[2].x, before[1].x, 1e-3) << "upper right lands where upper left was";
}

}  // namespace
