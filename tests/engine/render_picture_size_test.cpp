// Sprite sizes read from the file's header, and the rasterising step a full-screen sprite gets
// at the phone sizes we test on.

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/picture_size.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/image.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using engine::PngSize;
using engine::SvgSize;

// Binary mode keeps the bytes as they are on disk, which the PNG header needs. A file that can't
// be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Decodes the whole picture to learn its natural size, with 0 x 0 standing for a failed decode.
// The stream reads straight from svg's memory without copying it, and the loader leaves it open,
// so it is closed here.
SDL_Point Rasterised(const std::string& svg) {
  SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(in);
  SDL_RWclose(in);
  const SDL_Point size = surface ? SDL_Point{surface->w, surface->h} : SDL_Point{0, 0};
  SDL_FreeSurface(surface);
  return size;
}

// The header's size is the rasteriser's natural size, for every picture we ship and test with.
TEST(RenderPictureSize, SvgHeaderSizeMatchesTheRasteriser) {
  int checked = 0;
  for (const char* root : {FK_ASSETS_DIR "/Sprites", FK_TEST_DIR "/fixtures"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".svg") continue;
      const std::string svg = ReadAll(entry.path());
      const auto size = SvgSize(svg);
      ASSERT_TRUE(size) << entry.path();
      const SDL_Point expected = Rasterised(svg);
      EXPECT_EQ(size->x, expected.x) << entry.path();
      EXPECT_EQ(size->y, expected.y) << entry.path();
      ++checked;
    }
  // Without this the test would pass on folders that hold no pictures, having compared nothing.
  EXPECT_GT(checked, 100);
}

TEST(RenderPictureSize, SvgRootForms) {
  struct Case {
    const char* svg;
    std::optional<SDL_Point> size;
  };
  // An empty size means that the header alone doesn't settle it. The first case hides "<svgs>" in
  // a comment, which must not be taken for the root. 20.5 rounds up to 21. With just a width of
  // 120, the height is the viewBox's 150 as it stands, not 60 scaled to match.
  const Case cases[] = {
      {"<?xml version='1.0'?><!-- <svgs> --><svg xmlns='http://www.w3.org/2000/svg' width=\"40\" height='20'/>",
       SDL_Point{40, 20}},
      {"<svg width='40px' height = '20.5' viewBox='0 0 4 2'/>", SDL_Point{40, 21}},
      {"<svg\n viewBox='0,0 300 150'/>", SDL_Point{300, 150}},
      {"<svg width='120' viewBox='0 0 300 150'/>", SDL_Point{120, 150}},
      {"<svg width='10mm' height='5mm'/>", std::nullopt},  // another unit: decoded instead
      {"<svg width='100%' height='100%'/>", std::nullopt},
      {"<svg/>", std::nullopt},
      {"<svgx width='4' height='4'/>", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto size = SvgSize(c.svg);
    // Fatal on purpose: once both sides agree on having a size, c.size can be dereferenced below.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
    if (size) {
      EXPECT_EQ(size->x, c.size->x) << c.svg;
      EXPECT_EQ(size->y, c.size->y) << c.svg;
    }
  }
}

TEST(RenderPictureSize, PngHeader) {
  render_test::ScratchFolder folder;
  const std::string file = folder.Path("leaf.png");
  ASSERT_TRUE(engine::SavePng(engine::RgbaImage(7, 5, {0, 255, 0, 255}), file));
  const auto size = PngSize(ReadAll(file));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->x, 7);
  EXPECT_EQ(size->y, 5);
  EXPECT_FALSE(PngSize("not an image at all, but long enough"));
  // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, so 20 bytes hold
  // the width but not the height.
  EXPECT_FALSE(PngSize(ReadAll(file).substr(0, 20)));  // cut off inside the header
}

// A sprite the size of the reference screen drawn full screen: its texture's size at each
// phone size shows which rasterising step was picked.
class RenderScaleStep : public ::testing::TestWithParam<std::tuple<int, int, int, int>> {};

TEST_P(RenderScaleStep, FullScreenSpritePicksTheStepItNeeds) {
  // The parameters are the screen's size followed by the texture size expected for it.
  const auto [width, height, textureWidth, textureHeight] = GetParam();
  uidraw::HeadlessEngine eng(width, height);
  ASSERT_TRUE(eng.started());
  const std::string file = eng.folder().Write(
      "back.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='640' height='1136'><rect width='640' height='1136' fill='#284'/></svg>");
  auto sprite = engine::SpriteImage::Load(file, "Sprites/back");
  ASSERT_NE(sprite, nullptr);
  engine::GameObject* back = eng.world().CreateObject("Back", eng.AddCanvas());
  back->rect().sizeDelta = {640, 1136};
  back->AddComponent<engine::Image>()->sprite = sprite;
  eng.Frame();
  // textureBytes() can stand for one texture's size just because there is exactly one; a second
  // scale step would add its bytes to the sum.
  ASSERT_EQ(sprite->textureCount(), 1u);
  // Four bytes a pixel: a 960 x 1704 texture takes 6,543,360 bytes.
  EXPECT_EQ(sprite->textureBytes(), std::size_t(textureWidth) * textureHeight * 4);
}

// The scale is the screen's size over the sprite's, rounded up to a step. 750 / 640 = 1.17 picks
// 1.5 and gives 960 x 1704; 1080 / 640 = 1.69 picks 2 and gives 1280 x 2272.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, RenderScaleStep,
                         ::testing::Values(std::make_tuple(640, 1136, 640, 1136), std::make_tuple(750, 1334, 960, 1704),
                                           std::make_tuple(1080, 1920, 1280, 2272)));

}  // namespace
