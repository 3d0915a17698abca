/*
 * Checks the world-space corners of a box collider and how templates fill its fields. The box
 * comes from the object's rectangle unless a size is set, and is then scaled and turned with its
 * parents. A negative size falls back to the rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/object_template.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/platform/log.hpp"

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Vec2;

namespace {

// Compares in order, so a box listed from another corner or the other way round fails. The
// tolerance absorbs rounding from the rotation.
void ExpectCorners(const engine::BoxCorners& got, const engine::BoxCorners& want, const char* what) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << what << ", corner " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << what << ", corner " << i;
  }
}

TEST(PhysicsCollider, BoxFollowsTheRectangleOrItsOwnSizeInWorldSpace) {
  engine::World world;
  GameObject* parent = world.CreateObject("parent");
  parent->rect().localEulerAngles.z = 90;
  parent->rect().localScale = {2, 2, 1};
  GameObject* o = world.CreateObject("o", parent);
  o->rect().sizeDelta = {100, 50};
  o->rect().pivot = {0, 0};
  auto* box = o->AddComponent<BoxCollider2D>();

  // Local rectangle (0, 0)-(100, 50), doubled, then turned a quarter: (x, y) -> (-y, x).
  ExpectCorners(box->WorldCorners(), {Vec2{0, 0}, Vec2{-100, 0}, Vec2{-100, 200}, Vec2{0, 200}}, "rectangle");

  // The size is centred on the rectangle's middle plus the offset: 20 x 10 around (55, 25) starts
  // at (45, 20), which doubles to (90, 40) and turns to (-40, 90), the first corner below.
  box->size = {20, 10};
  box->offset = {5, 0};  // centre at (55, 25) locally
  ExpectCorners(box->WorldCorners(), {Vec2{-40, 90}, Vec2{-60, 90}, Vec2{-60, 130}, Vec2{-40, 130}},
                "explicit size and offset");
}

TEST(PhysicsCollider, NegativeSizeIsWarnedOnceAndTheRectangleUsed) {
  engine::LogCapture logs;
  engine::World world;
  GameObject* o = world.CreateObject("zone");
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {-10, 10};
  // The result is dropped on purpose: this first call logs the warning, and the second one below
  // must not repeat it.
  box->WorldCorners();
  ExpectCorners(box->WorldCorners(), {Vec2{-50, -50}, Vec2{-50, 50}, Vec2{50, 50}, Vec2{50, -50}}, "fallback");
  EXPECT_EQ(logs.entries().size(), 1u);
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "'zone' has a negative size"));
}

TEST(PhysicsCollider, TemplatesSetTheFieldsAndAddBodies) {
  engine::World world;
  auto tmpl = engine::Templates::Parse("Zone", R"({"name": "item", "components": [
      {"type": "BoxCollider2D", "size": [20, 10], "offset": [1, 2], "isTrigger": false},
      {"type": "Rigidbody2D"}]})");
  ASSERT_NE(tmpl, nullptr);
  GameObject* o = engine::Templates::Instantiate(*tmpl, nullptr, world);
  auto* box = o->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, (Vec2{20, 10}));
  EXPECT_EQ(box->offset, (Vec2{1, 2}));
  EXPECT_FALSE(box->isTrigger);
  // The template lists the body after the collider, so the link must not depend on the body being
  // there first.
  EXPECT_EQ(box->attachedRigidbody(), o->GetComponent<engine::Rigidbody2D>());
}

}  // namespace
