/*
 * Loads sprites from SVG and PNG files and checks their size, the textures made from them and the
 * errors logged for bad files. An SVG gets one texture for each scale step it is asked for, while
 * a PNG keeps a single one. Textures belong to a renderer, so the last test closes the display
 * under a live sprite and opens it again. Comparing texture pointers and textureCount() shows
 * whether anything was rasterised anew.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "engine/platform/log.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/texture_cache.hpp"
#include "render_test_support.hpp"

namespace {
using engine::SpriteImage;

constexpr const char* kWideSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='#f80'/></svg>";

// A null texture gives 0 x 0, so a failed TextureFor shows up as a wrong size instead of a crash.
SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

class RenderSprite : public render_test::HeadlessFrame {
 protected:
  std::string WritePng(const std::string& name, int width, int height) {
    const std::string file = folder.Path(name);
    // EXPECT and not ASSERT, since gtest's fatal checks return nothing and can't be used in a
    // function with a result.
    EXPECT_TRUE(engine::SavePng(engine::RgbaImage(width, height, kGreen), file));
    return file;
  }
  render_test::ScratchFolder folder;
};

TEST_F(RenderSprite, NaturalSizeComesFromTheFile) {
  const auto svg = SpriteImage::Load(folder.Write("wide.svg", kWideSvg), "Sprites/wide");
  const auto png = SpriteImage::Load(WritePng("small.png", 7, 5));
  ASSERT_NE(svg, nullptr);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(svg->resourcePath(), "Sprites/wide");
  EXPECT_TRUE(svg->isVector());
  EXPECT_EQ(svg->width(), 40);
  EXPECT_EQ(svg->height(), 20);
  EXPECT_FALSE(png->isVector());
  EXPECT_EQ(png->width(), 7);
  EXPECT_EQ(png->height(), 5);
}

TEST_F(RenderSprite, SvgIsRasterisedOncePerScaleStep) {
  const auto svg = SpriteImage::Load(folder.Write("wide.svg", kWideSvg));
  ASSERT_NE(svg, nullptr);
  // 0.5 and 1.0 both land on step 1, the smallest, so the texture keeps the natural width of 40
  // and is never rasterised smaller.
  SDL_Texture* natural = svg->TextureFor(renderer(), 0.5f);
  EXPECT_EQ(svg->TextureFor(renderer(), 1.0f), natural);
  EXPECT_EQ(TextureSize(natural).x, 40);

  // 1.2 and 1.45 both round up to step 1.5, giving 60 x 30. With steps 1 and 2 that makes the
  // three textures counted below.
  SDL_Texture* larger = svg->TextureFor(renderer(), 1.2f);
  EXPECT_EQ(svg->TextureFor(renderer(), 1.45f), larger);  // same step: no new rasterising
  EXPECT_EQ(TextureSize(larger).x, 60);
  EXPECT_EQ(TextureSize(larger).y, 30);
  EXPECT_EQ(TextureSize(svg->TextureFor(renderer(), 2.0f)).x, 80);
  EXPECT_EQ(svg->textureCount(), 3u);

  const auto png = SpriteImage::Load(WritePng("small.png", 7, 5));
  ASSERT_NE(png, nullptr);
  // A bitmap gains nothing from a larger step, so any scale returns the same 7-pixel-wide texture.
  EXPECT_EQ(png->TextureFor(renderer(), 3.0f), png->TextureFor(renderer(), 1.0f));
  EXPECT_EQ(TextureSize(png->TextureFor(renderer(), 3.0f)).x, 7);
}

TEST(RenderSpriteSteps, ScaleStepsRoundUp) {
  // Scales below 1 stay at 1 and those above 8 stop at 8, so 40 gives 8. In between they go up to
  // the next step, as 1.01 does to 1.5 and 5 to 6.
  const std::pair<float, float> cases[] = {{0.25f, 1}, {1, 1},   {1.01f, 1.5f}, {2, 2},
                                           {2.5f, 3},  {5, 6},   {7.9f, 8},     {40, 8}};
  for (auto [scale, step] : cases) EXPECT_EQ(SpriteImage::ScaleStep(scale), step) << "scale " << scale;
}

TEST_F(RenderSprite, UnreadableFilesLogTheLoaderMessage) {
  const std::string files[] = {folder.Path("missing.png"), folder.Write("broken.png", "not an image at all")};
  for (const std::string& file : files) {
    engine::LogCapture log;
    EXPECT_EQ(SpriteImage::Load(file), nullptr) << file;
    // Read straight after the failed load, because the library keeps just the latest error and
    // another call could replace it.
    const std::string loaderMessage = IMG_GetError();
    EXPECT_FALSE(loaderMessage.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, file)) << file;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, loaderMessage)) << loaderMessage;
  }
}

TEST_F(RenderSprite, TexturesDoNotOutliveTheirRenderer) {
  const auto svg = SpriteImage::Load(folder.Write("wide.svg", kWideSvg));
  ASSERT_NE(svg, nullptr);
  // Creates a texture before the display closes; without one the sprite would have no stale entry
  // to deal with.
  ASSERT_NE(svg->TextureFor(renderer(), 1.0f), nullptr);
  display.Close();  // frees the texture with the renderer; the sprite must not free it again

  ASSERT_TRUE(display.Open({.headless = true})) << display.error();
  ASSERT_NE(svg->TextureFor(renderer(), 1.0f), nullptr);
  EXPECT_EQ(svg->textureCount(), 1u);  // the dead renderer's entry is gone
}

}  // namespace
