// Sprites prepared ahead on the worker thread land in the disk cache exactly as the main thread
// would rasterise them; the main thread keeps queueing and drawing meanwhile. Built under
// ThreadSanitizer too.

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/resources.hpp"
#include "engine/render/sprite_disk_cache.hpp"
#include "engine/render/sprite_preparer.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/sprite_resources.hpp"
#include "render_test_support.hpp"

namespace {
using engine::SpriteDiskCache;
using engine::SpriteImage;
using engine::SpritePreparer;

// The divisions are whole-number ones: size 40 gives a centre of 20 and a radius of 13. The round
// edge yields blended pixels, which makes the byte comparison stricter than a plain rectangle
// would.
std::string Svg(int size, const char* fill) {
  const std::string s = std::to_string(size);
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s + "'><circle cx='" +
         std::to_string(size / 2) + "' cy='" + std::to_string(size / 2) + "' r='" + std::to_string(size / 3) +
         "' fill='" + fill + "'/></svg>";
}

class RenderSpritePreparer : public render_test::HeadlessFrame {
 protected:
  void SetUp() override {
    HeadlessFrame::SetUp();
    // The cache folder is a static setting, so it is pointed into this test's own scratch folder,
    // where no earlier run's entries can be found.
    SpriteDiskCache::SetFolder(folder.Path("cache"));
  }
  // Runs before the folder member is destroyed, so the static setting never names a deleted
  // folder.
  void TearDown() override { SpriteDiskCache::SetFolder({}); }
  std::vector<std::shared_ptr<SpriteImage>> Sprites(int count) {
    static const char* fills[] = {"#f00", "#0f0", "#00f", "#ff0", "#0ff", "#f0f"};
    std::vector<std::shared_ptr<SpriteImage>> sprites;
    // The size grows with i, so the files differ even where the six fills repeat, and no two
    // sprites share their bytes.
    for (int i = 0; i < count; ++i)
      sprites.push_back(SpriteImage::Load(folder.Write("s" + std::to_string(i) + ".svg", Svg(40 + i, fills[i % 6]))));
    return sprites;
  }
  render_test::ScratchFolder folder;
};

TEST_F(RenderSpritePreparer, PreparedPixelsAreTheRasterisedOnes) {
  const auto sprites = Sprites(6);
  SpritePreparer preparer;
  // Queues the sprites at 1.5 while the loop below asks the same objects for textures at 1.0, so
  // both threads use them at once.
  preparer.Prepare(sprites, 1.5f);
  // The main thread draws on while the worker rasterises.
  for (const auto& sprite : sprites) EXPECT_NE(sprite->TextureFor(renderer(), 1.0f), nullptr);
  preparer.WaitUntilIdle();
  EXPECT_EQ(preparer.prepared(), sprites.size());
  for (const auto& sprite : sprites) {
    // Rounds up to whole pixels as the cache entry must: 41 * 1.5 = 61.5 becomes 62, while 40 *
    // 1.5 stays 60. Any other size would miss the entry, and Load would have nothing to compare.
    const int w = int(sprite->width() * 1.5f + 0.99f), h = int(sprite->height() * 1.5f + 0.99f);
    SDL_Surface* kept = SpriteDiskCache::Load(sprite->bytes(), w, h);
    SDL_RWops* in = SDL_RWFromConstMem(sprite->bytes().data(), int(sprite->bytes().size()));
    SDL_Surface* direct = IMG_LoadSizedSVG_RW(in, w, h);
    SDL_RWclose(in);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(std::memcmp(kept->pixels, direct->pixels, std::size_t(kept->pitch) * h), 0);
    SDL_FreeSurface(kept);
    SDL_FreeSurface(direct);
  }
  preparer.Prepare(sprites, 1.5f);  // all there already: nothing queued
  preparer.WaitUntilIdle();
  EXPECT_EQ(preparer.prepared(), sprites.size());
}

// The preparer is destroyed right after queueing, and the temporary list of sprites is gone by
// then too. The test passes if the destructor returns without a hang or a crash.
TEST_F(RenderSpritePreparer, StopsWithWorkQueued) {
  SpritePreparer preparer;
  preparer.Prepare(Sprites(6), 4.0f);
}

TEST(RenderSpritesNamedIn, ATemplatesSpritesAndThoseOfItsClips) {
  // The fixture folder is the main root and the shipped assets are the fallback, so the template
  // can name sprites from either.
  engine::Resources::SetRoot(FK_TEST_DIR "/fixtures/kitchen");
  engine::Resources::AddFallbackRoot(FK_ASSETS_DIR);
  std::vector<std::string> paths;
  for (const auto& sprite : engine::SpritesNamedIn("Prefabs/Frames/Levels/Level_1")) paths.push_back(sprite->resourcePath());
  // Asks for exactly one match, so a path listed twice fails just like a missing one.
  const auto has = [&](const std::string& path) { return std::count(paths.begin(), paths.end(), path) == 1; };
  EXPECT_TRUE(has("Sprites/Levels/TestKitchen/kitchen"));
  EXPECT_TRUE(has("Sprites/Goods/carrot"));
  EXPECT_TRUE(has("Sprites/Props/pot_boiling")) << "named only in a clip";
  EXPECT_TRUE(engine::SpritesNamedIn("Prefabs/Frames/Levels/Level_99").empty());
  // The root is static and outlives this test, so it is set back to the shipped assets for the
  // tests that follow.
  engine::Resources::SetRoot(FK_ASSETS_DIR);
}

}  // namespace
