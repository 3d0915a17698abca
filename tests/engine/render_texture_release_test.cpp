// Sprite textures past the budget are released, least recently drawn first, never those drawn
// in the frame just finished nor those under kept paths; a released sprite draws again.

#include <gtest/gtest.h>

#include "engine/render/owned_texture.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/image.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using engine::SpriteImage;

class RenderTextureRelease : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(eng.started()); }
  void TearDown() override { SpriteImage::SetTextureBudget(budget); }

  // A 100 x 100 sprite (40,000 bytes of texture) shown on its own object.
  std::shared_ptr<SpriteImage> Show(const std::string& path, const std::string& fill) {
    const std::string file = eng.folder().Write(path + ".svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' fill='" +
            fill + "'/></svg>");
    auto sprite = SpriteImage::Load(file, path);
    engine::GameObject* o = eng.world().CreateObject(path, canvas);
    o->rect().sizeDelta = {100, 100};
    o->AddComponent<engine::Image>()->sprite = sprite;
    shown[path] = o;
    return sprite;
  }
  void Hide(const std::string& path) { shown[path]->SetActive(false); }

  const std::size_t budget = SpriteImage::textureBudget();
  uidraw::HeadlessEngine eng;
  engine::GameObject* canvas = eng.AddCanvas();
  std::map<std::string, engine::GameObject*> shown;
};

TEST_F(RenderTextureRelease, OverTheBudgetTheLeastRecentlyDrawnGo) {
  SpriteImage::SetTextureBudget(2 * 40000);
  SpriteImage::KeepTexturesUnder("Sprites/Kept/");
  auto kept = Show("Sprites/Kept/bar", "#00f");
  auto first = Show("Sprites/Levels/first", "#f00");
  eng.Frame();
  Hide("Sprites/Kept/bar");
  Hide("Sprites/Levels/first");
  auto second = Show("Sprites/Levels/second", "#0f0");
  eng.Frame();
  // Three textures, over the budget of two: only the level sprite no longer shown goes.
  EXPECT_EQ(kept->textureCount(), 1u);
  EXPECT_EQ(first->textureCount(), 0u);
  EXPECT_EQ(second->textureCount(), 1u);
  EXPECT_EQ(SpriteImage::AllTextureBytes(), 2u * 40000);

  Hide("Sprites/Levels/second");
  shown["Sprites/Levels/first"]->SetActive(true);
  const auto frame = eng.Frame();
  EXPECT_EQ(first->textureCount(), 1u) << "made again when shown again";
  EXPECT_EQ(second->textureCount(), 0u);
  EXPECT_TRUE(eng.ColorAt(frame, {0, 0}, {255, 0, 0, 255}));
}

TEST_F(RenderTextureRelease, WithinTheBudgetTexturesStay) {
  SpriteImage::SetTextureBudget(10 * 40000);
  auto first = Show("Sprites/Levels/first", "#f00");
  eng.Frame();
  Hide("Sprites/Levels/first");
  Show("Sprites/Levels/second", "#0f0");
  eng.Frame();
  EXPECT_EQ(first->textureCount(), 1u);  // coming back to it costs nothing
  const auto live = engine::LiveTextures();
  EXPECT_GE(live.count, 2u);
  EXPECT_GE(live.bytes, 2u * 40000);
}

}  // namespace
