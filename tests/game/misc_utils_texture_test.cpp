// The texture helpers: a sprite over a picture made in memory, and a camera drawn into a raw image.

#include <gtest/gtest.h>

#include "../engine/ui_draw_test_support.hpp"
#include "core/misc_utils.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/raw_image.hpp"

namespace {

TEST(MiscUtilsTexture, SpriteCoversTheWholePictureAndShowsItsPixels) {
  uidraw::HeadlessEngine eng;
  ASSERT_TRUE(eng.started());
  EXPECT_EQ(MiscUtils::TextureToSprite(nullptr), nullptr);
  // A picture without pixels is refused like a null one, with a null sprite.
  const engine::RgbaImage empty;
  EXPECT_EQ(MiscUtils::TextureToSprite(&empty), nullptr);

  const engine::RgbaImage picture(4, 2, {0, 0, 255, 255});
  auto sprite = MiscUtils::TextureToSprite(&picture);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 4);
  EXPECT_EQ(sprite->height(), 2);

  eng.AddCanvas();
  uidraw::GameObject* shown = eng.Box("Shown", eng.world().roots().front().get(), {0, 0}, {200, 100}, {1, 1, 1, 1});
  shown->GetComponent<engine::Image>()->sprite = sprite;
  const auto frame = eng.Frame();
  // The box spans 200 by 100 around the centre, so these two points lie 10 units inside opposite
  // corners. Both are blue only if the 4 by 2 picture is stretched over the whole box.
  EXPECT_TRUE(eng.ColorAt(frame, {-90, 40}, uidraw::Hex(0x0000ff)));
  EXPECT_TRUE(eng.ColorAt(frame, {90, -40}, uidraw::Hex(0x0000ff)));
}

TEST(MiscUtilsTexture, CameraRawImageShowsTheScreenScaledIntoTheImage) {
  uidraw::HeadlessEngine eng;
  ASSERT_TRUE(eng.started());
  uidraw::GameObject* canvas = eng.AddCanvas();
  eng.Box("Dish", canvas, {-200, 400}, {100, 100}, {1, 0, 0, 1});
  uidraw::GameObject* photo = eng.world().CreateObject("Photo", canvas);
  photo->rect().anchoredPosition = {0, -284};
  photo->rect().sizeDelta = {320, 568};
  auto* raw = photo->AddComponent<engine::RawImage>();
  auto* camera = eng.world().CreateObject("PhotoCamera")->AddComponent<engine::Camera>();

  {
    engine::LogCapture log;
    MiscUtils::GetCameraRawImage(nullptr, camera);
    MiscUtils::GetCameraRawImage(raw, nullptr);
    // One entry for each call: a missing image and a missing camera are reported alike, and the
    // object that was given keeps its null texture.
    EXPECT_EQ(log.entries().size(), 2u);
    EXPECT_TRUE(log.contains("RowImage或Camera不存在！"));
    EXPECT_EQ(raw->texture, nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
  }

  // The texture is expected at the photo's size, 320 by 568, so the layout has to be done before
  // the call.
  eng.Frame();  // laid out
  MiscUtils::GetCameraRawImage(raw, camera);
  ASSERT_NE(raw->texture, nullptr);
  EXPECT_EQ(raw->texture, camera->targetTexture);
  EXPECT_EQ(raw->texture->width(), 320);
  EXPECT_EQ(raw->texture->height(), 568);

  // The dish shows at half size in the photo, around the photo's centre; the photo leaves
  // itself out of what the camera draws.
  const auto frame = eng.Frame();
  EXPECT_TRUE(eng.ColorAt(frame, {-200, 400}, uidraw::Hex(0xff0000)));
  // Half of the dish's (-200, 400) is (-100, 200), counted from the photo's centre at y -284.
  EXPECT_TRUE(eng.ColorAt(frame, {-100, -284 + 200}, uidraw::Hex(0xff0000)));
  // The dish is 50 units tall in the photo and ends 225 above its centre, so 250 is past the dish
  // but still inside the photo, whose half height is 284.
  EXPECT_TRUE(eng.ColorAt(frame, {-100, -284 + 250}, {0, 0, 0, 255}));
}

}  // namespace
