// The canvas renderer's walk: order, what it skips, group alpha, masks, inherited placement,
// following the frame's size, screenshots and drawing into textures.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/display.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_draw_test_support.hpp"

namespace {
using engine::Color;
using uidraw::GameObject;
using uidraw::Vec2;
using uidraw::Hex;

// The box colours are floats from 0 to 1, while kBlack is an SDL_Color because it is compared with
// frame pixels and used to clear a texture.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr SDL_Color kBlack{0, 0, 0, 255};

class UiDrawCanvas : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(eng.started()); }
  // Must be declared before canvas: members are initialised in declaration order, and the canvas
  // is created through this engine.
  uidraw::HeadlessEngine eng;
  GameObject* canvas = eng.AddCanvas();
};

// On the x axis the red box covers -100 to 100, its green child 0 to 100 and the blue sibling 50
// to 150. So -50 hits red alone, 40 hits red and green, and 75 hits all three.
TEST_F(UiDrawCanvas, ChildrenCoverParentsAndLaterSiblingsCoverEarlierOnes) {
  GameObject* first = eng.Box("First", canvas, {0, 0}, {200, 200}, kRed);
  eng.Box("Child", first, {50, 0}, {100, 100}, kGreen);
  eng.Box("Second", canvas, {100, 0}, {100, 100}, kBlue);
  const auto frame = eng.Frame();
  EXPECT_TRUE(eng.ColorAt(frame, {-50, 0}, Hex(0xff0000)));
  EXPECT_TRUE(eng.ColorAt(frame, {40, 0}, Hex(0x00ff00)));   // the child over its parent
  EXPECT_TRUE(eng.ColorAt(frame, {75, 0}, Hex(0x0000ff)));   // the later sibling over the child
  EXPECT_TRUE(eng.ColorAt(frame, {0, 200}, kBlack));
}

// Four ways of not being drawn, each with a box at its own spot, so a failing probe tells which
// one broke.
TEST_F(UiDrawCanvas, SkipsInactiveObjectsDisabledGraphicsAndDestroyedObjects) {
  GameObject* inactive = eng.Box("Inactive", canvas, {-200, 0}, {100, 100}, kRed);
  // Active itself, but under an inactive parent; it must go with it.
  eng.Box("UnderInactive", inactive, {0, 0}, {50, 50}, kGreen);
  inactive->SetActive(false);
  eng.Box("Disabled", canvas, {0, 0}, {100, 100}, kRed)->GetComponent<engine::Image>()->SetEnabled(false);
  GameObject* destroyed = eng.Box("Destroyed", canvas, {200, 0}, {100, 100}, kRed);
  eng.world().Destroy(destroyed);  // still findable until the frame ends, but no longer drawn
  GameObject* otherCanvas = eng.AddCanvas("Off");
  eng.Box("OnDisabledCanvas", otherCanvas, {0, 200}, {100, 100}, kRed);
  otherCanvas->GetComponent<engine::Canvas>()->SetEnabled(false);

  const auto frame = eng.Frame();
  for (Vec2 p : {Vec2{-200, 0}, Vec2{0, 0}, Vec2{200, 0}, Vec2{0, 200}})
    EXPECT_TRUE(eng.ColorAt(frame, p, kBlack));
  // Catches what the colour probes cannot, such as something drawn away from the four points.
  EXPECT_EQ(eng.canvasRenderer().drawnCount(), 0u);
}

struct GroupCase {
  const char* name;
  float outer, inner;
  bool innerIgnoresParents;
  Uint8 expected;  // white over black
};

// UiDrawCanvas is already a ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class UiDrawCanvasGroups : public UiDrawCanvas, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(UiDrawCanvasGroups, AlphasMultiplyDownTheTree) {
  const GroupCase& c = GetParam();
  GameObject* outer = eng.world().CreateObject("Outer", canvas);
  outer->AddComponent<engine::CanvasGroup>()->alpha = c.outer;
  GameObject* inner = eng.world().CreateObject("Inner", outer);
  auto* group = inner->AddComponent<engine::CanvasGroup>();
  group->alpha = c.inner;
  // Set on the inner group only: it then drops the outer alpha, but its own still counts.
  group->ignoreParentGroups = c.innerIgnoresParents;
  eng.Box("White", inner, {0, 0}, {100, 100}, {1, 1, 1, 0.5f});  // its own alpha counts too
  EXPECT_TRUE(eng.ColorAt(eng.Frame(), {0, 0}, {c.expected, c.expected, c.expected, 255}, 2));
}

// Expected value = 255 x box alpha 0.5 x the group alphas that apply. Nested: 0.5 x 0.5 x 0.5 x
// 255 is about 32. IgnoringParents leaves out the outer 0.5 and gives about 64. Hidden multiplies
// by 0.
INSTANTIATE_TEST_SUITE_P(UiDrawCases, UiDrawCanvasGroups,
                         ::testing::Values(GroupCase{"Opaque", 1, 1, false, 128},
                                           GroupCase{"Nested", 0.5f, 0.5f, false, 32},
                                           GroupCase{"IgnoringParents", 0.5f, 0.5f, true, 64},
                                           GroupCase{"Hidden", 0, 1, false, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The outer mask spans x -100 to 100 and the inner one 0 to 200, so only 0 to 100 may show. Each
// black probe lies inside one mask and outside the other, which fails if either mask replaces the
// other instead of being intersected with it.
TEST_F(UiDrawCanvas, NestedMasksShowOnlyWhereTheyOverlap) {
  GameObject* outer = eng.world().CreateObject("Outer", canvas);
  outer->rect().sizeDelta = {200, 200};  // x -100..100
  outer->AddComponent<engine::RectMask>();
  GameObject* inner = eng.world().CreateObject("Inner", outer);
  inner->rect().anchoredPosition = {100, 0};  // x 0..200
  inner->rect().sizeDelta = {200, 200};
  inner->AddComponent<engine::RectMask>();
  eng.Box("Content", inner, {-100, 0}, {600, 100}, kRed);  // x -300..300 on the canvas
  // Lies outside both masks, so a clip left in force after the subtree would hide it.
  eng.Box("After", canvas, {-200, -200}, {50, 50}, kGreen);  // masks end with their subtree

  const auto frame = eng.Frame();
  EXPECT_TRUE(eng.ColorAt(frame, {50, 0}, Hex(0xff0000)));
  EXPECT_TRUE(eng.ColorAt(frame, {-50, 0}, kBlack));   // outside the inner mask
  EXPECT_TRUE(eng.ColorAt(frame, {150, 0}, kBlack));   // outside the outer mask
  EXPECT_TRUE(eng.ColorAt(frame, {-200, -200}, Hex(0x00ff00)));
}

// Rotation and scale sit on two different ancestors, so the arm is placed right only if the whole
// chain is applied.
TEST_F(UiDrawCanvas, RotationAndScaleComeFromEveryParent) {
  GameObject* turned = eng.world().CreateObject("Turned", canvas);
  turned->rect().localEulerAngles.z = 90;
  GameObject* grown = eng.world().CreateObject("Grown", turned);
  grown->rect().localScale = {2, 2, 1};
  GameObject* arm = eng.Box("Arm", grown, {50, 0}, {40, 10}, kRed);  // 80 x 20 on screen, pointing up

  const auto frame = eng.Frame();
  // The arm's offset of 50 doubles to 100 and turns from right to up, giving a centre of (0, 100).
  // Its 80 x 20 box turns as well and covers x -10 to 10 and y 60 to 140. So 135 is inside, 145
  // and x = 15 are just outside, and (100, 0) is where it would be without the rotation.
  EXPECT_TRUE(eng.ColorAt(frame, {0, 100}, Hex(0xff0000)));
  EXPECT_TRUE(eng.ColorAt(frame, {0, 135}, Hex(0xff0000)));
  EXPECT_TRUE(eng.ColorAt(frame, {0, 145}, kBlack));
  EXPECT_TRUE(eng.ColorAt(frame, {15, 100}, kBlack));
  EXPECT_TRUE(eng.ColorAt(frame, {100, 0}, kBlack));
  // Where the canvas's own conversion puts the arm's centre.
  const Vec2 centre = eng.canvas()->LocalToScreen(arm->rect(), {0, 0});
  EXPECT_TRUE(render_test::ColorNear(frame, int(centre.x), int(centre.y), Hex(0xff0000)));
}

struct SizeCase {
  int width, height;
};

// Not based on UiDrawCanvas, because the engine has to be built with each case's own size.
class UiDrawCanvasSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(UiDrawCanvasSizes, CanvasesFollowTheFrameSize) {
  uidraw::HeadlessEngine eng(GetParam().width, GetParam().height);
  ASSERT_TRUE(eng.started());
  GameObject* main = eng.AddCanvas("Main");
  GameObject* full = eng.Box("Full", main, {0, 0}, {0, 0}, kBlue);
  // Anchors at opposite corners with a size of zero make the box exactly as large as its canvas,
  // whatever that size is.
  full->rect().anchorMin = {0, 0};
  full->rect().anchorMax = {1, 1};
  // A second canvas is not the main one; the renderer lays it out too.
  GameObject* second = eng.AddCanvas("Second");
  GameObject* corner = eng.Box("Corner", second, {0, 0}, {40, 40}, kRed);
  // Anchor and pivot both at the bottom right put the box flush into that corner at any canvas
  // size.
  corner->rect().anchorMin = corner->rect().anchorMax = corner->rect().pivot = {1, 0};

  const auto frame = eng.Frame();
  // A frame of another shape than the reference holds a letterboxed screen: the canvases fill
  // that, and the frame read back is that screen.
  const SDL_Rect screen = engine::FitGameScreen(GetParam().width, GetParam().height);
  const int w = screen.w, h = screen.h;
  EXPECT_EQ(second->GetComponent<engine::Canvas>()->screenSize(), (Vec2{float(w), float(h)}));
  EXPECT_EQ(frame.width, w);
  EXPECT_EQ(frame.height, h);
  EXPECT_TRUE(render_test::ColorNear(frame, 0, 0, Hex(0x0000ff)));
  EXPECT_TRUE(render_test::ColorNear(frame, 0, h - 1, Hex(0x0000ff)));
  // Anchor y counts up from the bottom but pixel rows count down, so the bottom right corner is
  // the pixel (w - 1, h - 1). The blue expected at the top right rules out a flipped axis.
  EXPECT_TRUE(render_test::ColorNear(frame, w - 1, h - 1, Hex(0xff0000)));
  EXPECT_TRUE(render_test::ColorNear(frame, w - 1, 0, Hex(0x0000ff)));
}

// The first two sizes are both about 0.56 wide to high. 900 x 1200 is 0.75, the case of another
// shape.
INSTANTIATE_TEST_SUITE_P(UiDrawSizes, UiDrawCanvasSizes,
                         ::testing::Values(SizeCase{640, 1136}, SizeCase{1080, 1920}, SizeCase{900, 1200}),
                         [](const auto& p) {
                           // Joined with an x because GoogleTest allows only letters, digits and
                           // underscores in these names.
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

TEST_F(UiDrawCanvas, ScreenshotHoldsWhatWasDrawn) {
  eng.Box("Red", canvas, {-100, 0}, {100, 100}, kRed);
  // The screenshot is taken from a drawn frame, so one has to be finished before saving.
  eng.Frame();
  const std::string file = eng.folder().Path("shot.png");
  ASSERT_TRUE(eng.engine().SaveScreenshot(file));
  const auto shot = engine::LoadImageFile(file);
  ASSERT_TRUE(shot);
  // Nothing is drawn at (100, 0), the mirror point of the red box, so a picture flipped left to
  // right would fail.
  const SDL_Point red = eng.Pixel({-100, 0}), black = eng.Pixel({100, 0});
  EXPECT_TRUE(render_test::ColorNear(*shot, red.x, red.y, Hex(0xff0000)));
  EXPECT_TRUE(render_test::ColorNear(*shot, black.x, black.y, kBlack));
}

TEST_F(UiDrawCanvas, SubtreeRenderedIntoATextureShowsOnARawImage) {
  GameObject* dish = eng.world().CreateObject("Dish", canvas);
  dish->rect().anchoredPosition = {-200, 300};
  dish->rect().sizeDelta = {100, 100};
  // The two boxes split the dish down the middle, red for x -50 to 0 and green for 0 to 50, which
  // makes a mirrored or shifted copy visible.
  eng.Box("Left", dish, {-25, 0}, {50, 100}, kRed);
  eng.Box("Right", dish, {25, 0}, {50, 100}, kGreen);
  eng.Frame();  // laid out for the frame

  auto photo = std::shared_ptr<engine::RenderTexture>(engine::RenderTexture::Create(eng.renderer(), 64, 64));
  ASSERT_NE(photo, nullptr);
  ASSERT_TRUE(eng.canvasRenderer().RenderToTexture(*dish, *photo, engine::TextureFraming::Rect));
  // Only the dish's two boxes are counted, not the rest of the canvas.
  EXPECT_EQ(eng.canvasRenderer().drawnCount(), 2u);
  auto screen = std::shared_ptr<engine::RenderTexture>(engine::RenderTexture::Create(eng.renderer(), 320, 568));
  ASSERT_NE(screen, nullptr);
  // Taken before Shown and Mirror exist, so the copy holds only the dish on black and never
  // contains itself.
  ASSERT_TRUE(eng.canvasRenderer().RenderToTexture(*canvas, *screen, engine::TextureFraming::Screen, kBlack));

  GameObject* shown = eng.world().CreateObject("Shown", canvas);
  shown->rect().anchoredPosition = {100, -200};
  shown->rect().sizeDelta = {200, 200};
  shown->AddComponent<engine::RawImage>()->texture = photo;
  GameObject* mirror = eng.world().CreateObject("Mirror", canvas);
  mirror->rect().anchorMin = {0, 0};
  mirror->rect().anchorMax = {1, 1};
  mirror->rect().sizeDelta = {0, 0};
  mirror->rect().localScale = {0.5f, 0.5f, 1};  // the half-size whole-screen copy, centred
  auto* copy = mirror->AddComponent<engine::RawImage>();
  copy->texture = screen;
  copy->color = {1, 1, 1, 0.5f};
  // Drawn first, so it lies beneath the rest. On top, its half-transparent black would darken the
  // photo where they overlap, for instance at (50, -200).
  mirror->SetAsFirstSibling();

  const auto frame = eng.Frame();
  // The photo spans x 0 to 200, so 50 falls in its red left half and 150 in its green right half.
  EXPECT_TRUE(eng.ColorAt(frame, {50, -200}, Hex(0xff0000)));
  EXPECT_TRUE(eng.ColorAt(frame, {150, -200}, Hex(0x00ff00)));
  // The dish at (-200, 300) shows in the half-size copy at (-100, 150), at half strength.
  EXPECT_TRUE(eng.ColorAt(frame, {-110, 150}, {128, 0, 0, 255}, 3));
  // Doubling undoes the copy's scale: -110 comes from -220, in the dish's left half, and -90 from
  // -180, in its right half. Half of 255 over black gives 128.
  EXPECT_TRUE(eng.ColorAt(frame, {-90, 150}, {0, 128, 0, 255}, 3));
}

}  // namespace
