/*
 * Checks that drawings recorded against two backgrounds become pictures with the right
 * transparency. The first part feeds single pixel pairs to the composing function. The second runs
 * the whole recorder in a small headless world, then reads the files it wrote and samples one
 * drawn and one empty pixel.
 */
#include "ui/particle_to_frame.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game_data_test_support.hpp"

namespace {

// One pixel as it looks over black and over white, and the picture's pixel that should come out.
struct PixelCase {
  SDL_Color onBlack, onWhite, expected;
};

class ParticleToFramePixelTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ParticleToFramePixelTest, TransparencyIsWhatTheBackgroundsShowThrough) {
  const PixelCase c = GetParam();
  const SDL_Color out = ParticleToFrame::ComposePixel(c.onBlack, c.onWhite);
  EXPECT_EQ(out.r, c.expected.r);
  EXPECT_EQ(out.g, c.expected.g);
  EXPECT_EQ(out.b, c.expected.b);
  EXPECT_EQ(out.a, c.expected.a);
}

// The alpha is 255 less what the backgrounds let through. In the last case white gives 128 and
// black 0, so 255 - 128 = 127; equal pixels, as in the red case, mean fully opaque.
INSTANTIATE_TEST_SUITE_P(
    Pixels, ParticleToFramePixelTest,
    ::testing::Values(PixelCase{{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},         // nothing drawn
                      PixelCase{{255, 0, 0, 255}, {255, 0, 0, 255}, {255, 102, 102, 255}},   // opaque red
                      PixelCase{{0, 0, 0, 255}, {128, 128, 128, 255}, {102, 102, 102, 127}}));  // half see-through

TEST(ParticleToFrameTest, RecordsNumberedPicturesAndThenStops) {
  GameDataTestEnv env;
  engine::World world;
  engine::Display display;
  ASSERT_TRUE(display.Open({.headless = true, .headlessWidth = 32, .headlessHeight = 57})) << display.error();
  engine::CanvasRenderer renderer(world, display.renderer());
  auto* canvas = world.CreateObject("Canvas")->AddComponent<engine::Canvas>();
  canvas->Layout(32, 57);
  auto* red = world.CreateObject("red", &canvas->gameObject())->AddComponent<engine::Image>();
  red->color = {1, 0, 0, 1};
  red->gameObject().rect().sizeDelta = {320, 568};  // the top-left quarter
  red->gameObject().rect().anchoredPosition = {-160, 284};

  auto* tool = world.CreateObject("Fire")->AddComponent<ParticleToFrame>();
  tool->frameCount = 3;
  // Twice as many frames as pictures, so a recorder that did not stop would have time to write a
  // fourth file.
  for (int i = 0; i < 6; ++i) world.RunFrame(1.0 / 60);

  EXPECT_TRUE(tool->over);
  EXPECT_EQ(world.time().captureFramerate(), 25);
  EXPECT_EQ(world.time().timeScale(), 1) << "restored after each picture";
  const std::string folder = env.root() + "/data/PNG_Animations/Fire";
  // The folder takes its last part from the object's name, "Fire".
  EXPECT_EQ(tool->realFolder, folder);
  EXPECT_EQ(engine::fs::ListFiles(folder, false),
            (std::vector<std::string>{folder + "/0001.png", folder + "/0002.png", folder + "/0003.png"}));
  const auto picture = engine::LoadImageFile(folder + "/0001.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 32);
  EXPECT_EQ(picture->height, 57);
  // The red quarter covers about 16 columns and 28 rows of the 32 by 57 picture, so (2, 2) lies
  // inside it and (30, 55) far outside.
  EXPECT_EQ(picture->Get(2, 2).a, 255) << "drawn: opaque";
  // The same green value as in the opaque red pixel case above.
  EXPECT_EQ(picture->Get(2, 2).g, 102);
  EXPECT_EQ(picture->Get(30, 55).a, 0) << "not drawn: transparent";
}

}  // namespace
