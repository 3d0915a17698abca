/*
 * Saves small images, loads them again and compares the pixels, exactly for PNG and within a
 * tolerance for JPEG. Failures must come back as false or an empty result and also leave an error
 * in the log that names the file.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.hpp"
#include "engine/render/image_io.hpp"
#include "render_test_support.hpp"

namespace {
using render_test::ColorNear;

TEST(RenderImageIo, PngRoundTripKeepsEveryPixel) {
  render_test::ScratchFolder folder;
  engine::RgbaImage image(3, 2);
  // The translucent colours matter: a round trip through premultiplied alpha would ruin {250, 240,
  // 230, 1}, whose colour channels would shrink to about 1.
  const SDL_Color colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                              {10, 20, 30, 128}, {0, 0, 0, 0},     {250, 240, 230, 1}};
  for (int i = 0; i < 6; ++i) image.Set(i % 3, i / 3, colors[i]);

  ASSERT_TRUE(engine::SavePng(image, folder.Path("round.png")));
  const auto loaded = engine::LoadImageFile(folder.Path("round.png"));
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 3);
  EXPECT_EQ(loaded->height, 2);
  EXPECT_EQ(loaded->rgba, image.rgba);
}

TEST(RenderImageIo, JpegKeepsColoursApproximately) {
  render_test::ScratchFolder folder;
  ASSERT_TRUE(engine::SaveJpg(engine::RgbaImage(16, 16, {200, 100, 50, 255}), folder.Path("flat.jpg"), 95));
  const auto loaded = engine::LoadImageFile(folder.Path("flat.jpg"));
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 16);
  EXPECT_TRUE(ColorNear(*loaded, 8, 8, {200, 100, 50, 255}, 6));
}

TEST(RenderImageIo, FailuresAreLoggedAndReported) {
  render_test::ScratchFolder folder;
  // One capture collects the errors of the three failures, so each uses its own file name; a
  // shared name would let an earlier message satisfy a later check.
  engine::LogCapture log;
  EXPECT_FALSE(engine::LoadImageFile(folder.Path("missing.png")).has_value());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "missing.png"));
  EXPECT_FALSE(engine::SavePng(engine::RgbaImage(2, 2), folder.Path("no/such/folder/x.png")));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "x.png"));
  EXPECT_FALSE(engine::SavePng(engine::RgbaImage(), folder.Path("empty.png")));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "empty.png"));
}

}  // namespace
