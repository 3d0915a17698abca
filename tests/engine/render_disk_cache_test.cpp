// Rasterised sprites kept on disk: read back exactly, missed when the picture changed, and a
// damaged file is ignored.

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/render/sprite_disk_cache.hpp"
#include "render_test_support.hpp"

namespace {
using engine::SpriteDiskCache;

// The picture's own size is 30 by 20; tests also draw it at 60 by 40, so size and content can vary
// separately.
constexpr std::string_view kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><circle cx='15' cy='10' r='9' fill='#f80'/></svg>";

// The stream reads the caller's bytes without copying them, so svg has to stay alive only for this
// call. The caller owns the returned surface, which is null if drawing fails.
SDL_Surface* Rasterise(std::string_view svg, int width, int height) {
  SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(in, width, height);
  SDL_RWclose(in);
  return surface;
}

// Compares row by row, because a row may be padded up to its pitch and the padding is not picture
// data. It counts four bytes per pixel. A null surface never matches, so a failed load fails the
// check.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch,
                    std::size_t(a->w) * 4) != 0)
      return false;
  return true;
}

// The cache folder is a static setting shared by the whole process, so it is set before each test
// and cleared after it.
class RenderDiskCache : public ::testing::Test {
 protected:
  void SetUp() override { SpriteDiskCache::SetFolder(folder.Path("sprites")); }
  void TearDown() override { SpriteDiskCache::SetFolder({}); }
  render_test::ScratchFolder folder;
};

TEST_F(RenderDiskCache, StoredPixelsComeBackForTheSamePictureAndSize) {
  SDL_Surface* drawn = Rasterise(kSvg, 60, 40);
  ASSERT_NE(drawn, nullptr);
  // A miss before anything is stored shows that the later hit comes from Store.
  EXPECT_EQ(SpriteDiskCache::Load(kSvg, 60, 40), nullptr);
  ASSERT_TRUE(SpriteDiskCache::Store(kSvg, drawn));
  SDL_Surface* kept = SpriteDiskCache::Load(kSvg, 60, 40);
  EXPECT_TRUE(SamePixels(drawn, kept));
  EXPECT_EQ(SpriteDiskCache::Load(kSvg, 30, 20), nullptr) << "another size";
  std::string edited(kSvg);
  // The replacement has the same length, so only the content itself can tell the two pictures
  // apart.
  edited.replace(edited.find("#f80"), 4, "#08f");
  EXPECT_EQ(SpriteDiskCache::Load(edited, 60, 40), nullptr) << "an edited picture";
  // Surfaces returned by Load belong to the caller, just like the one drawn here.
  SDL_FreeSurface(kept);
  SDL_FreeSurface(drawn);
}

TEST_F(RenderDiskCache, DamagedFilesAndNoFolderAreMisses) {
  SDL_Surface* drawn = Rasterise(kSvg, 30, 20);
  ASSERT_TRUE(SpriteDiskCache::Store(kSvg, drawn));
  // Cuts seven bytes off whatever files the cache wrote, so the test needs no knowledge of their
  // names.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path("sprites")))
    std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) - 7);
  EXPECT_EQ(SpriteDiskCache::Load(kSvg, 30, 20), nullptr);

  // With no folder set, storing reports false and loading is a plain miss; neither is an error for
  // the caller.
  SpriteDiskCache::SetFolder({});
  EXPECT_FALSE(SpriteDiskCache::Store(kSvg, drawn));
  EXPECT_EQ(SpriteDiskCache::Load(kSvg, 30, 20), nullptr);
  SDL_FreeSurface(drawn);
}

}  // namespace
