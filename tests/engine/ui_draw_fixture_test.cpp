// The UI fixture template drawn headless at a phone's reference size and at a large phone's,
// saved as PNG next to the test binary (ui_draw/) and probed where its pieces must show.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object_template.hpp"
#include "engine/platform/log.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using uidraw::Hex;

struct WindowSize {
  int width, height;
};

class UiDrawFixture : public ::testing::TestWithParam<WindowSize> {};

TEST_P(UiDrawFixture, DrawsEveryPieceWhereItBelongs) {
  const auto [width, height] = GetParam();
  uidraw::HeadlessEngine eng(width, height);
  ASSERT_TRUE(eng.started());
  {
    engine::LogCapture log;
    const auto tmpl = engine::Templates::Load("ui_fixture");
    ASSERT_NE(tmpl, nullptr);
    ASSERT_NE(engine::Templates::Instantiate(*tmpl, nullptr, eng.world()), nullptr);
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
  }
  const engine::RgbaImage frame = eng.Frame();
  ASSERT_EQ(frame.width, width);
  EXPECT_TRUE(engine::SavePng(frame, uidraw::OutputFile("ui_fixture_" + std::to_string(width) + "x" +
                                                        std::to_string(height) + ".png")));

  const SDL_Color background = Hex(0x26303a);
  // Sprites: the red square; the pot keeps its proportions, leaving its rectangle's top bare.
  EXPECT_TRUE(eng.ColorAt(frame, {-200, 160}, Hex(0xff0000)));
  EXPECT_TRUE(eng.ColorAt(frame, {0, 160}, Hex(0x90a4ae)));
  EXPECT_TRUE(eng.ColorAt(frame, {0, 230}, background));
  // The arm turns with its rotated parent: up and to the left of it, not straight up.
  EXPECT_TRUE(eng.ColorAt(frame, {200, 160}, Hex(0x3b82f6)));
  EXPECT_TRUE(eng.ColorAt(frame, {200 - 70.7f, 160 + 70.7f}, Hex(0xffd000)));
  EXPECT_TRUE(eng.ColorAt(frame, {200, 260}, background));
  // The scroll view's rows show inside the viewport only: the frame around it and the page
  // below it show what lies behind the masked-out rows.
  EXPECT_TRUE(eng.ColorAt(frame, {-80, -75}, Hex(0x22c55e)));
  EXPECT_TRUE(eng.ColorAt(frame, {-80, -200}, Hex(0xf97316)));
  EXPECT_TRUE(eng.ColorAt(frame, {-80, -245}, Hex(0x11161c)));
  EXPECT_TRUE(eng.ColorAt(frame, {-80, -300}, background));
  // The half-transparent group blends its red over the green behind it and over the page.
  EXPECT_TRUE(eng.ColorAt(frame, {100, -60}, Hex(0x00ff00)));
  EXPECT_TRUE(eng.ColorAt(frame, {240, -215}, {128, 128, 0, 255}, 3));
  EXPECT_TRUE(eng.ColorAt(frame, {260, -240}, {146, 24, 29, 255}, 3));
  // The progress bar is filled to 60%; the ring three quarters clockwise from the top.
  EXPECT_TRUE(eng.ColorAt(frame, {-100, -330}, Hex(0xf59e0b)));
  EXPECT_TRUE(eng.ColorAt(frame, {150, -330}, Hex(0x3a4450)));
  EXPECT_TRUE(eng.ColorAt(frame, {40, -410}, Hex(0x60a5fa)));
  EXPECT_TRUE(eng.ColorAt(frame, {-40, -490}, Hex(0x60a5fa)));
  EXPECT_TRUE(eng.ColorAt(frame, {-40, -410}, background));

  // Texts leave ink of their colour inside their rectangles (Chinese title, footer at the corner).
  const float scale = width / 640.0f;
  const SDL_Point titleTopLeft = eng.Pixel({-300, 515});
  const SDL_Rect titleArea{titleTopLeft.x, titleTopLeft.y, int(600 * scale), int(90 * scale)};
  const SDL_Rect title = uidraw::InkBounds(frame, Hex(0xffd966), titleArea, 30);
  EXPECT_GT(title.w, 150 * scale);
  EXPECT_GT(title.h, 30 * scale);
  const SDL_Rect footerArea{width / 2, height - int(60 * scale), width / 2, int(60 * scale)};
  const SDL_Rect footer = uidraw::InkBounds(frame, Hex(0x8899aa), footerArea, 30);
  EXPECT_GT(footer.w, 40 * scale);
  EXPECT_GT(footer.x + footer.w, width - int(30 * scale));  // right-aligned, 20 units in from the edge
}

INSTANTIATE_TEST_SUITE_P(UiDrawSizes, UiDrawFixture, ::testing::Values(WindowSize{640, 1136}, WindowSize{1080, 1920}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
