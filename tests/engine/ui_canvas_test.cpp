#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

namespace {

struct ScreenCase {
  int width, height;
  float match;          // what the game's frame manager picks for this screen
  float scale;          // screen pixels per canvas unit
  engine::Vec2 canvas;  // canvas size in units
};

class UiCanvasTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UiCanvasTest, ConvertsBetweenScreenCanvasAndWorld) {
  const ScreenCase c = GetParam();
  engine::World world;
  engine::GameObject* root = world.CreateObject("Canvas");
  auto* cam = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->worldCamera = cam;
  canvas->matchWidthOrHeight = c.match;
  canvas->Layout(c.width, c.height);

  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
  const engine::Rect r = root->rect().rect();
  EXPECT_NEAR(r.width, c.canvas.x, 0.05);
  EXPECT_NEAR(r.height, c.canvas.y, 0.05);

  // The screen's top-left corner is the canvas's top-left corner and 5 world units up.
  const engine::Vec2 world00 = canvas->ScreenToWorld({0, 0});
  EXPECT_NEAR(world00.y, 5, 1e-4);
  EXPECT_NEAR(world00.x, -5.0f * c.width / c.height, 1e-4);
  engine::Vec2 local;
  ASSERT_TRUE(canvas->ScreenToLocal(root->rect(), {0, 0}, local));
  EXPECT_NEAR(local.x, -c.canvas.x / 2, 0.05);
  EXPECT_NEAR(local.y, c.canvas.y / 2, 0.05);

  // A rotated, scaled child: screen -> local -> screen comes back where it started.
  engine::GameObject* child = world.CreateObject("child", root);
  child->rect().anchoredPosition = {100, -200};
  child->rect().localEulerAngles.z = 30;
  child->rect().localScale = {2, 0.5f, 1};
  const engine::Vec2 screen{c.width * 0.3f, c.height * 0.7f};
  ASSERT_TRUE(canvas->ScreenToLocal(child->rect(), screen, local));
  const engine::Vec2 back = canvas->LocalToScreen(child->rect(), local);
  EXPECT_NEAR(back.x, screen.x, 1e-2);
  EXPECT_NEAR(back.y, screen.y, 1e-2);
  EXPECT_EQ(cam->ScreenToWorldPoint(screen), canvas->ScreenToWorld(screen));
}

INSTANTIATE_TEST_SUITE_P(Screens, UiCanvasTest,
                         ::testing::Values(ScreenCase{1080, 1920, 0, 1080.0f / 640, {640, 1137.78f}},
                                           ScreenCase{1536, 2048, 1, 2048.0f / 1136, {852, 1136}},
                                           ScreenCase{640, 1136, 0, 1, {640, 1136}}));

TEST(UiCanvasScaleTest, BlendsWidthAndHeightInLogSpace) {
  // Halfway between a 2x width match and an 8x height match is the geometric mean, 4x.
  EXPECT_NEAR(engine::Canvas::ScaleFactorFor({100, 100}, 0.5f, {200, 800}), 4.0f, 1e-4);
}

}  // namespace
