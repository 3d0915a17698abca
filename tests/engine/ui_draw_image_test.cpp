// Images: sprites as resources, native size, proportions, fills, tint and the animation hooks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/image_fill.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using engine::FillMethod;
using engine::Image;
using engine::SpriteImage;
using uidraw::GameObject;
using uidraw::Vec2;
using uidraw::Hex;

constexpr SDL_Color kBlack{0, 0, 0, 255};

// A null texture gives 0 x 0, so a raster that was never made shows up as a wrong size in the
// assertions.
SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

class UiDrawImage : public ::testing::Test {
 protected:
  // The engine and its canvas are members, so both already exist here. A fatal failure in SetUp
  // makes gtest skip the test body, so no test draws with an engine that did not start.
  void SetUp() override { ASSERT_TRUE(eng.started()); }
  // Positions and sizes are in canvas units. With an empty sprite name the load is skipped and the
  // image stays a plain coloured rectangle; otherwise the path is looked up under the current
  // resource root. Images added later draw over earlier ones, which the blending test depends on.
  Image* AddImage(Vec2 centre, Vec2 size, const std::string& sprite = "") {
    GameObject* o = eng.world().CreateObject("Image", canvas);
    o->rect().anchoredPosition = centre;
    o->rect().sizeDelta = size;
    auto* image = o->AddComponent<Image>();
    if (!sprite.empty()) image->sprite = engine::Resources::Load<SpriteImage>(sprite);
    return image;
  }
  uidraw::HeadlessEngine eng;
  // Must stay below eng: members are initialised in declaration order, and this one calls into the
  // engine.
  GameObject* canvas = eng.AddCanvas();
};

TEST_F(UiDrawImage, SpritesLoadByPathWithTheirNaturalSize) {
  const auto pot = engine::Resources::Load<SpriteImage>("sprites/pot");
  ASSERT_NE(pot, nullptr);
  EXPECT_TRUE(pot->isVector());
  EXPECT_EQ(pot->width(), 160);
  EXPECT_EQ(pot->height(), 120);
  EXPECT_EQ(pot->resourcePath(), "sprites/pot");
  EXPECT_EQ(engine::Resources::Load<SpriteImage>("sprites/pot"), pot);  // cached
  EXPECT_NE(engine::Resources::Load<SpriteImage>("sprites/pot.svg"), nullptr);

  const std::string assets = eng.folder().Path("assets");
  std::filesystem::create_directories(assets + "/Sprites/Com");
  // The unequal sides make a swapped width and height visible.
  ASSERT_TRUE(engine::SavePng(engine::RgbaImage(7, 5, {0, 255, 0, 255}), assets + "/Sprites/Com/leaf.png"));
  engine::Resources::SetRoot(assets);
  const auto leaf = engine::Resources::Load<SpriteImage>("Sprites/Com/leaf");
  // The resource root is shared by the whole process, so it goes back to the fixtures straight
  // after the load. Were this below the next ASSERT, a failed load would return early and leave
  // later lookups pointing at the scratch folder.
  engine::Resources::SetRoot(uidraw::kFixtures);
  ASSERT_NE(leaf, nullptr);
  EXPECT_FALSE(leaf->isVector());
  EXPECT_EQ(leaf->width(), 7);
  EXPECT_EQ(leaf->height(), 5);
  EXPECT_EQ(engine::Resources::Load<SpriteImage>("sprites/no_such_sprite"), nullptr);
}

TEST_F(UiDrawImage, NativeSizeIsTheSpritesNaturalSize) {
  Image* image = AddImage({0, 0}, {10, 10}, "sprites/pot");
  // The anchors span half the canvas width but meet at one height, so the width depends on the
  // parent and the height does not. That is why the checks read the resulting rect and not
  // sizeDelta.
  image->rect().anchorMin = {0.25f, 0.5f};  // stretched along x: the size still comes out right
  image->rect().anchorMax = {0.75f, 0.5f};
  image->SetNativeSize();
  EXPECT_EQ(image->rect().rect().width, 160);
  EXPECT_EQ(image->rect().rect().height, 120);
}

TEST_F(UiDrawImage, PreserveAspectFitsTheSpriteAtThePivot) {
  Image* image = AddImage({0, 0}, {200, 100}, "sprites/pot");  // wider than 4:3
  image->preserveAspect = true;
  struct Case {
    Vec2 pivot;
    engine::Rect drawn;
  };
  // The 160 x 120 sprite is limited by the height of 100, so its width is 100 * 160 / 120 = 133.33
  // and 66.67 units are left over. The pivot decides how that remainder is split. The rectangle's
  // coordinates start from the pivot: at 0.5 it begins at -100 and the sprite at -100 + 0.5 *
  // 66.67 = -66.67; at 1 it begins at -200 and the sprite at -200 + 66.67 = -133.33.
  for (const Case& c : {Case{{0.5f, 0.5f}, {-66.6667f, -50, 133.333f, 100}}, Case{{0, 0}, {0, 0, 133.333f, 100}},
                        Case{{1, 1}, {-133.333f, -100, 133.333f, 100}}}) {
    image->rect().pivot = c.pivot;
    const engine::Rect drawn = image->DrawnRect(image->rect().rect());
    EXPECT_NEAR(drawn.x, c.drawn.x, 0.01) << c.pivot.x;
    EXPECT_NEAR(drawn.y, c.drawn.y, 0.01) << c.pivot.x;
    EXPECT_NEAR(drawn.width, c.drawn.width, 0.01) << c.pivot.x;
    EXPECT_NEAR(drawn.height, c.drawn.height, 0.01) << c.pivot.x;
  }
}

TEST_F(UiDrawImage, TintAndAlphaBlendOverWhatIsBehind) {
  // The order of these calls matters, because the half-transparent red has to land on the blue. At
  // the centre that gives about 0.5 * 255 in both red and blue. The second probe, at x 80, is
  // outside the red square (50 units each way) but inside the blue one (100 each way).
  AddImage({0, 0}, {200, 200})->color = {0, 0, 1, 1};
  AddImage({0, 0}, {100, 100})->color = {1, 0, 0, 0.5f};           // a plain colour rectangle
  AddImage({0, 300}, {220, 36}, "sprites/bar")->color = {1, 0.5f, 0, 1};  // a white sprite, tinted
  const auto frame = eng.Frame();
  EXPECT_TRUE(eng.ColorAt(frame, {0, 0}, {128, 0, 127, 255}));
  EXPECT_TRUE(eng.ColorAt(frame, {80, 0}, Hex(0x0000ff)));
  EXPECT_TRUE(eng.ColorAt(frame, {0, 300}, {255, 128, 0, 255}));
}

// Unit-square points of a white 200 x 200 image that must show, and ones that must not.
struct FillCase {
  const char* name;
  FillMethod method;
  // The meaning depends on the method, as the cases show: 0 and 1 are left and right for
  // Horizontal, bottom and top for Vertical, while for Radial360 0 is the bottom, 1 the right and
  // 2 the top.
  int origin;
  float amount;
  // Matters to the radial cases; the horizontal and vertical ones all pass true.
  bool clockwise;
  std::vector<Vec2> shown, hidden;
};

class UiDrawImageFill : public UiDrawImage, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiDrawImageFill, ShowsTheFilledPartOnly) {
  const FillCase& c = GetParam();
  Image* image = AddImage({0, 0}, {200, 200});
  image->type = engine::ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillAmount = c.amount;
  image->fillClockwise = c.clockwise;
  const auto frame = eng.Frame();
  // Maps the unit square, with its origin at the bottom left, to canvas units around the image's
  // centre: {0.05, 0.5} becomes {-90, 0}. The 200 here must match the image size above.
  const auto at = [](Vec2 unit) { return Vec2{unit.x * 200 - 100, unit.y * 200 - 100}; };
  for (Vec2 p : c.shown) EXPECT_TRUE(eng.ColorAt(frame, at(p), {255, 255, 255, 255})) << "shown " << p.x << "," << p.y;
  for (Vec2 p : c.hidden) EXPECT_TRUE(eng.ColorAt(frame, at(p), kBlack)) << "hidden " << p.x << "," << p.y;
}

// Linear probes sit on both sides of the fill edge: 0.3 from the left shows x 0.25 and hides x
// 0.35. Radial fills sweep around the centre, so 0.75 clockwise from the top covers 270 degrees
// and leaves just the upper left quarter. An eighth clockwise from the right covers 45 degrees
// downwards: {0.9, 0.4} lies about 14 degrees below the horizontal and shows, while {0.9, 0.6}
// lies above it and stays hidden.
INSTANTIATE_TEST_SUITE_P(
    UiDrawCases, UiDrawImageFill,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.3f, true, {{0.05f, 0.5f}, {0.25f, 0.9f}}, {{0.35f, 0.5f}, {0.9f, 0.5f}}},
        FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, 0.3f, true, {{0.95f, 0.5f}, {0.75f, 0.1f}}, {{0.65f, 0.5f}, {0.1f, 0.5f}}},
        FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, 0.6f, true, {{0.5f, 0.05f}, {0.1f, 0.55f}}, {{0.5f, 0.65f}, {0.5f, 0.95f}}},
        FillCase{"VerticalFromTop", FillMethod::Vertical, 1, 0.25f, true, {{0.5f, 0.95f}}, {{0.5f, 0.7f}, {0.5f, 0.1f}}},
        FillCase{"RadialFromTopClockwise", FillMethod::Radial360, 2, 0.75f, true,
                 {{0.8f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.2f}}, {{0.2f, 0.8f}}},
        FillCase{"RadialFromBottomAnticlockwise", FillMethod::Radial360, 0, 0.25f, false,
                 {{0.8f, 0.2f}, {0.9f, 0.45f}}, {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}}},
        FillCase{"RadialFromRightEighth", FillMethod::Radial360, 1, 0.125f, true,
                 {{0.9f, 0.4f}}, {{0.9f, 0.6f}, {0.4f, 0.1f}}},
        FillCase{"Empty", FillMethod::Horizontal, 0, 0, true, {}, {{0.05f, 0.5f}, {0.5f, 0.5f}}},
        FillCase{"Full", FillMethod::Radial360, 0, 1, true, {{0.05f, 0.95f}, {0.5f, 0.5f}, {0.95f, 0.05f}}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(UiDrawImageRaster, VectorSpritesAreRasterisedForTheirSizeOnScreen) {
  // A screen 1080 wide gives a canvas scale of 1080 / 640 = 1.6875, so 100 units cover 168.75
  // pixels.
  uidraw::HeadlessEngine large(1080, 1920);
  ASSERT_TRUE(large.started());
  GameObject* canvasLarge = large.AddCanvas();
  // Its own copy of the sprite, so this test alone decides which textures it has.
  const auto sprite = SpriteImage::Load(uidraw::kFixtures + "/sprites/red_square.svg", "sprites/red_square");
  ASSERT_NE(sprite, nullptr);
  GameObject* big = large.Box("Big", canvasLarge, {0, 0}, {100, 100}, {1, 1, 1, 1});  // 169 pixels across
  big->GetComponent<Image>()->sprite = sprite;
  large.Frame();
  ASSERT_EQ(sprite->textureCount(), 1u);
  const SDL_Point size = TextureSize(sprite->TextureFor(large.renderer(), 1.6875f));  // what the frame made
  // Asking again at the frame's scale must not add a texture; an unchanged count proves that the
  // size read above belongs to the raster the frame used.
  EXPECT_EQ(sprite->textureCount(), 1u);
  EXPECT_EQ(size.x, 200);  // the 2x step: sharp, not a 100-pixel texture blown up

  big->rect().sizeDelta = {50, 50};  // 84 pixels across: the natural raster is enough
  large.Frame();
  // The smaller raster joins the first one instead of replacing it. The scale is now 50 * 1.6875 /
  // 100, about 0.84.
  EXPECT_EQ(sprite->textureCount(), 2u);
  EXPECT_EQ(TextureSize(sprite->TextureFor(large.renderer(), 0.84f)).x, 100);
  EXPECT_EQ(sprite->textureCount(), 2u);
}

TEST_F(UiDrawImage, AnimationSwapsSpritesByPathAndDrivesColour) {
  Image* image = AddImage({0, 0}, {100, 100}, "sprites/red_square");
  // The same image seen through the two interfaces that animation drives, so the calls below go
  // through the hooks and not through Image's own fields.
  engine::AnimatableSprite& sprites = *image;
  engine::AnimatableColor& colors = *image;

  sprites.SetAnimSprite("sprites/bar");
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->resourcePath(), "sprites/bar");
  {
    // The capture lives in its own block so that the count covers these two calls alone.
    engine::LogCapture log;
    sprites.SetAnimSprite("sprites/missing");
    sprites.SetAnimSprite("sprites/missing");  // clips repeat it every frame: one warning
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "sprites/missing"));
  }
  EXPECT_EQ(image->sprite->resourcePath(), "sprites/bar");  // kept

  colors.SetAnimColor({0, 1, 0, 1});
  EXPECT_EQ(colors.GetAnimColor(), (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(eng.ColorAt(eng.Frame(), {0, 0}, Hex(0x00ff00)));  // the white bar, tinted green

  sprites.SetAnimSprite("");
  EXPECT_EQ(image->sprite, nullptr);
  // The green tint outlives the sprite. The probe is 5 units inside the top edge of the 100-unit
  // square.
  EXPECT_TRUE(eng.ColorAt(eng.Frame(), {0, 45}, Hex(0x00ff00)));  // now the whole rectangle
}

}  // namespace
