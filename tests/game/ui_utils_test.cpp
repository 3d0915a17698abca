/*
 * Exercises the UI helpers: time text, conversions between canvas and screen space, scene-tree
 * edits, delayed hiding or destruction, screen capture and button wiring. Each fixture builds its
 * own small world, and most results are compared with values worked out from pivots, sizes and
 * screen halves. The delayed helpers run as routines on the current main frame, so their tests
 * need a frame manager with that frame set and have to run frames to see an effect. The capture
 * fixture adds a headless display painted in known colours on top of that.
 */
#include "ui/ui_utils.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/display.hpp"
#include "engine/render/draw.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "screens/frame.hpp"
#include "screens/frame_manager.hpp"

namespace {

// Compares each axis within a hundredth of a unit, enough to absorb float error from the canvas
// scale while still catching a wrong pivot or half size.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2);
  EXPECT_NEAR(actual.y, expected.y, 1e-2);
}

struct TimeCase {
  int seconds;
  const char* withHours;
  const char* withoutHours;
};

class UIUtilsTimeStrTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(UIUtilsTimeStrTest, TwoDigitsAFieldAndTotalMinutesWithoutHours) {
  const TimeCase c = GetParam();
  EXPECT_EQ(UIUtils::GetTimeStr(c.seconds), c.withHours);
  EXPECT_EQ(UIUtils::GetTimeStrWithoutHour(c.seconds), c.withoutHours);
}

// 3725 seconds are 1 × 3600 + 2 × 60 + 5, and without hours 62 minutes and 5 seconds. Two digits
// are a minimum, not a limit: 360000 seconds give 100 hours or 6000 minutes, and nothing wraps at
// a day.
INSTANTIATE_TEST_SUITE_P(Times, UIUtilsTimeStrTest,
                         ::testing::Values(TimeCase{3725, "01:02:05", "62:05"}, TimeCase{0, "00:00:00", "00:00"},
                                           TimeCase{59, "00:00:59", "00:59"}, TimeCase{360000, "100:00:00", "6000:00"},
                                           TimeCase{86399, "23:59:59", "1439:59"}));

// A canvas laid out for a 1080 × 1920 screen (640 × 1137.78 units), seen by a camera.
class UIUtilsCanvasTest : public ::testing::Test {
 protected:
  engine::GameObject* Element(engine::GameObject* parent, engine::Vec2 at, engine::Vec2 pivot, engine::Vec2 size) {
    engine::GameObject* e = world.CreateObject("element", parent);
    // The anchored position places the pivot, not the centre, so the same position with another
    // pivot gives another centre. The conversions have to allow for this.
    e->rect().pivot = pivot;
    e->rect().sizeDelta = size;
    e->rect().anchoredPosition = at;
    return e;
  }

  // Members are initialised in the order they are declared, and each one below uses those above
  // it: the world makes the camera and the root, and the canvas needs both. Keep this order.
  engine::World world;
  engine::Camera* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* root = world.CreateObject("Canvas");
  engine::Canvas* canvas = [this] {
    auto* c = root->AddComponent<engine::Canvas>();
    c->worldCamera = camera;
    c->Layout(1080, 1920);
    return c;
  }();
};

TEST_F(UIUtilsCanvasTest, CentreAndRectangleFollowThePivotThroughScaledParents) {
  // The pivot is the lower left corner, so the centre is half the size further on: 200 + 50 = 250
  // and -300 + 25 = -275.
  engine::GameObject* flat = Element(root, {200, -300}, {0, 0}, {100, 50});
  ExpectNear(*UIUtils::GetCenterPosInCanvas(canvas, flat), {250, -275});
  EXPECT_EQ(*UIUtils::GetRectInCanvas(canvas, flat), (engine::Rect{200, -300, 100, 50}));

  engine::GameObject* parent = Element(root, {100, 0}, {0.5f, 0.5f}, {10, 10});
  parent->rect().localScale = {2, 2, 1};
  // The parent sits at 100 and doubles distances, so the child's centre is at 100 + 50 × 2 = 200.
  // The rectangle puts the unscaled 100 × 50 around that centre, which makes its left edge 200 -
  // 50 = 150; with the scaled width it would be 100.
  engine::GameObject* nested = Element(parent, {50, 0}, {0.5f, 0.5f}, {100, 50});
  ExpectNear(*UIUtils::GetCenterPosInCanvas(canvas, nested), {200, 0});
  // The element's own size, not its scaled one.
  const engine::Rect r = *UIUtils::GetRectInCanvas(canvas, nested);
  ExpectNear(r.min(), {150, -25});
  ExpectNear({r.width, r.height}, {100, 50});
}

TEST_F(UIUtilsCanvasTest, ScreenPositionAddsHalfTheScreenInWholePixels) {
  engine::GameObject* e = Element(root, {200, -300}, {0, 0}, {100, 50});
  // The centre in the canvas, {250, -275}, plus half of the 1080 × 1920 screen gives {790, 685},
  // counted from the lower left.
  ExpectNear(*UIUtils::GetUIScreenPos(canvas, e), {250 + 540, -275 + 960});
  // Odd sizes show the whole-number halves: 641 / 2 is 320 and 1137 / 2 is 568. The element is
  // anchored to the canvas centre, so its own position does not change with the new layout.
  canvas->Layout(641, 1137);
  ExpectNear(*UIUtils::GetUIScreenPos(canvas, e), {250 + 320, -275 + 568});
}

TEST_F(UIUtilsCanvasTest, SetScreenPositionPutsTheCentreThere) {
  engine::GameObject* e = Element(root, {50, 0}, {0, 1}, {100, 50});
  // The pivot is the upper left corner, so to centre the element on {-120, 300} the pivot must go
  // to -120 - 50 = -170 and 300 + 25 = 325.
  UIUtils::SetScreenPosition(e, canvas, {-120, 300});
  ExpectNear(*UIUtils::GetCenterPosInCanvas(canvas, e), {-120, 300});
  ExpectNear(e->rect().anchoredPosition, {-170, 325});
}

TEST_F(UIUtilsCanvasTest, PositionsScaleBetweenCanvasesBySize) {
  engine::GameObject* other = world.CreateObject("Small");
  auto* small = other->AddComponent<engine::Canvas>();
  // With half the reference resolution on the same screen, this canvas is half as large in units.
  // A position is multiplied by 320 / 640, so {100, -50} becomes {50, -25}.
  small->referenceResolution = {320, 568};
  small->Layout(640, 1136);  // 320 × 568 units
  canvas->Layout(640, 1136);  // 640 × 1136 units
  ExpectNear(UIUtils::GetPositionForNewCanvas(canvas, small, {100, -50}), {50, -25});
}

TEST_F(UIUtilsCanvasTest, AConversionThatFailsIsReportedAndAnswersNothing) {
  engine::GameObject* e = Element(root, {200, -300}, {0, 0}, {100, 50});
  // A zero scale cannot be inverted, so no point can be brought into the canvas's space. The
  // getters then return an empty optional, which callers must test before dereferencing.
  root->rect().localScale = {0, 0, 0};
  engine::LogCapture log;
  EXPECT_FALSE(UIUtils::GetCenterPosInCanvas(canvas, e));
  EXPECT_FALSE(UIUtils::GetRectInCanvas(canvas, e));
  EXPECT_FALSE(UIUtils::GetUIScreenPos(canvas, e));
  // The setter needs the element's present centre as well. When that fails it leaves the element
  // where it was, as the next check shows.
  UIUtils::SetScreenPosition(e, canvas, {0, 0});
  EXPECT_EQ(e->rect().anchoredPosition, (engine::Vec2{200, -300}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "could not get the centre of 'element'"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "could not get the rectangle of 'element'"));
}

TEST_F(UIUtilsCanvasTest, ThePointerIsMeasuredFromTheScreenCentreUpwards) {
  canvas->Layout(640, 1136);
  // The input state is one object shared by the whole process, so it is reset both before the test
  // and after it to keep the pointer from leaking between tests.
  engine::Input::Get().Reset();
  engine::Input::Get().InjectPointerMove({100, 200});
  engine::Input::Get().BeginFrame();
  // Pointer pixels count down from the upper left, whereas the result counts up from the centre:
  // 100 - 320 = -220 and 568 - 200 = 368. At this layout one unit is one pixel.
  ExpectNear(UIUtils::GetMouseCenterPosInCanvas(), {100 - 320, 568 - 200});
  engine::Input::Get().Reset();

  // Angles are in degrees, counter-clockwise from the positive x axis.
  ExpectNear(UIUtils::AngleToVector2D(90), {0, 1});
  ExpectNear(UIUtils::AngleToVector2D(-180), {-1, 0});
}

TEST(UIUtilsSceneTest, AttachAndResetFillsTheAnchorsOrCopiesTheTemplate) {
  engine::World world;
  engine::GameObject* parent = world.CreateObject("parent");
  parent->rect().sizeDelta = {300, 200};
  engine::GameObject* go = world.CreateObject("frame");
  go->rect().anchorMin = {0, 0};
  go->rect().anchorMax = {1, 1};
  // The size, position and scale set here are all wrong on purpose for a filling frame. With
  // stretched anchors only a zero size delta matches the parent, so equal rectangles prove that
  // the values were cleared.
  go->rect().sizeDelta = {-40, 12};
  go->rect().anchoredPosition = {7, 9};
  go->rect().localScale = {3, 3, 3};
  UIUtils::AttachAndReset(go, parent);
  EXPECT_EQ(go->parent(), parent);
  EXPECT_EQ(go->rect().rect(), parent->rect().rect());
  EXPECT_EQ(go->rect().localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(go->rect().localScale, (engine::Vec3{1, 1, 1}));

  engine::GameObject* shape = world.CreateObject("shape");
  shape->rect().anchorMin = {0, 0};
  shape->rect().anchorMax = {1, 1};
  // Offsets are distances from the anchors, here the parent's corners. In the 300 × 200 parent the
  // copied values leave a frame of 300 - 10 - 30 = 260 by 200 - 20 - 40 = 120.
  shape->rect().SetOffsetMin({10, 20});
  shape->rect().SetOffsetMax({-30, -40});
  UIUtils::AttachAndReset(go, parent, shape);
  EXPECT_EQ(go->rect().offsetMin(), (engine::Vec2{10, 20}));
  EXPECT_EQ(go->rect().offsetMax(), (engine::Vec2{-30, -40}));
}

TEST(UIUtilsSceneTest, HiddenChildrenAreFoundDepthFirstWithTheParentFirst) {
  engine::World world;
  engine::GameObject* root = world.CreateObject("root");
  engine::GameObject* a = world.CreateObject("a", root);
  engine::GameObject* hidden = world.CreateObject("hidden", a, /*active=*/false);
  engine::GameObject* deep = world.CreateObject("t", hidden);
  world.CreateObject("t", root);  // a later sibling of "a": found only after a's whole subtree
  // Two objects are called "t". The deeper one wins because the whole branch of "a" is searched
  // before its sibling, and the inactive object on the way does not stop the search.
  EXPECT_EQ(UIUtils::FindHideChildSceneObject(root, "t"), deep);
  EXPECT_EQ(UIUtils::FindHideChildSceneObject(root, "root"), root);
  EXPECT_EQ(UIUtils::FindHideChildSceneObject(root, "none"), nullptr);
  // The typed form returns the component of the object found, and null when that object does not
  // have it.
  EXPECT_EQ(UIUtils::FindHideChildSceneObject<engine::CanvasGroup>(root, "t"), nullptr);
}

TEST(UIUtilsSceneTest, ChildHelpersTouchOnlyTheDirectChildren) {
  engine::World world;
  engine::GameObject* parent = world.CreateObject("parent");
  engine::GameObject* child = world.CreateObject("child", parent);
  engine::GameObject* grandchild = world.CreateObject("grandchild", child);
  world.CreateObject("second", parent);

  UIUtils::SetAllChildrenActive(parent, false);
  EXPECT_TRUE(parent->activeSelf());
  EXPECT_FALSE(child->activeSelf());
  // The grandchild keeps its own active flag although its parent is now off, so turning the
  // children on again brings the subtree back as it was.
  EXPECT_TRUE(grandchild->activeSelf());

  UIUtils::SetAllChildrenLayer(parent, 5);
  EXPECT_EQ(parent->layer(), 5);
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(grandchild->layer(), 0);

  auto* canvas = parent->AddComponent<engine::Canvas>();
  UIUtils::SetCanvasRarcaster(parent, false);
  EXPECT_FALSE(canvas->raycasterEnabled);
  UIUtils::SetCanvasRarcaster(child, true);  // no canvas there: nothing happens
  EXPECT_FALSE(canvas->raycasterEnabled);

  UIUtils::DestroyChildren(parent);
  // Destroyed children leave the parent only when a frame runs; until then they may still be
  // counted.
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(parent->childCount(), 0u);

  // An empty name becomes "GameObject", and the typed form without a name uses the component's
  // type name. The two vectors are the local position and the local rotation in degrees.
  engine::GameObject* made = UIUtils::CreateSceneObject(parent, "", {1, 2, 0}, {0, 0, 30});
  EXPECT_EQ(made->name(), "GameObject");
  EXPECT_EQ(made->parent(), parent);
  EXPECT_EQ(made->rect().localPosition(), (engine::Vec3{1, 2, 0}));
  EXPECT_EQ(made->rect().localEulerAngles.z, 30);
  auto* group = UIUtils::CreateSceneObject<engine::CanvasGroup>(parent);
  EXPECT_EQ(group->gameObject().name(), "CanvasGroup");
}

// The routines run on the frame shown: a "Canvas" with the frame manager and its main frame.
class UIUtilsRoutineTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0 / 60);
  }

  engine::World world;
  engine::GameObject* canvas = world.CreateObject("Canvas");
  FrameManager* frames = canvas->AddComponent<FrameManager>();
  // The delayed helpers start their routine on the manager's main frame, so it must be set before
  // any of them is called.
  Frame* mainFrame = [this] {
    auto* f = world.CreateObject("MainFrame", canvas)->AddComponent<Frame>();
    frames->SetMainFrame(f);
    return f;
  }();
  engine::GameObject* target = world.CreateObject("effect", canvas);
  int called = 0;
  CallBack count = CallBack::Function([this] { ++called; });
};

TEST_F(UIUtilsRoutineTest, FadingOutDeactivatesAndRemovesTheGroupItAdded) {
  UIUtils::DelayDesOrDisObject(target, 0.5f, /*isDestroy=*/false, /*isFadeOut=*/true, count);
  auto* group = target->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts);
  // 12 frames are 0.2 of the 0.5 seconds. A steady fade would be near 0.6 by now, so the limit of
  // 0.75 leaves room for timing while still showing that the fade has begun.
  Frames(12);
  EXPECT_LT(group->alpha, 0.75f);
  EXPECT_TRUE(target->activeSelf());
  // By now 1.2 seconds have passed, well beyond the fade. The group that the helper added is
  // removed again, so an object activated later starts out opaque and can be tapped.
  Frames(60);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_EQ(target->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_EQ(called, 1);
}

TEST_F(UIUtilsRoutineTest, AGroupThatWasThereStaysAtFullAlphaWithTapsStillOff) {
  auto* group = target->AddComponent<engine::CanvasGroup>();
  UIUtils::DelayDesOrDisObject(target, 0.2f, false, true, count);
  Frames(60);
  EXPECT_FALSE(target->activeSelf());
  ASSERT_EQ(target->GetComponent<engine::CanvasGroup>(), group);
  // A group that was already there is kept and its alpha goes back to 1, but the two input flags
  // stay off. Code that shows the object again has to turn them on itself.
  EXPECT_EQ(group->alpha, 1);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FALSE(group->interactable);
}

TEST_F(UIUtilsRoutineTest, DestroyingWaitsTheDelayInRealTime) {
  // With the game clock stopped, only real time can end the delay. Half a second is 30 frames, so
  // the object is alive after 29 and gone after 32.
  world.time().SetTimeScale(0);
  engine::Ref<engine::GameObject> handle(target);
  UIUtils::DelayDesOrDisObject(target, 0.5f, /*isDestroy=*/true, /*isFadeOut=*/false, count);
  Frames(29);
  EXPECT_TRUE(handle);
  Frames(3);
  EXPECT_FALSE(handle);
  EXPECT_EQ(called, 1);
}

TEST_F(UIUtilsRoutineTest, ARoutineEndsWithItsFrame) {
  UIUtils::DelayDesOrDisObject(target, 0.5f, true, false, count);
  // The frame that carries the routine goes away before the delay is over. Neither the action on
  // the target nor the callback happens then, so work that must be done should not depend on this
  // callback alone.
  world.Destroy(&mainFrame->gameObject());
  Frames(60);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(target->activeSelf());
}

// Screen capture on a small headless frame whose bottom ten rows are red.
class UIUtilsCaptureTest : public UIUtilsRoutineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.Open({.headless = true, .headlessWidth = 64, .headlessHeight = 114})) << display.error();
    // The canvas renderer needs the SDL renderer, which exists only after Open succeeds. It is
    // declared after the display, so it is also destroyed before it.
    renderer = std::make_unique<engine::CanvasRenderer>(world, display.renderer());
    engine::ClearTarget(display.renderer(), {0, 0, 0, 255});
    // Drawing counts rows from the top, so rows 104 to 113 of the 114 are red and everything above
    // them is black.
    engine::DrawSolidQuad(display.renderer(), engine::PixelQuad::FromRect({0, 104, 64, 10}), kRed);
  }
  static constexpr SDL_Color kRed{255, 0, 0, 255};
  engine::Display display;
  std::unique_ptr<engine::CanvasRenderer> renderer;
};

TEST_F(UIUtilsCaptureTest, RectanglesAndOffsetsCountFromTheBottomLeft) {
  // The rectangle starts at the bottom of the screen, but the image stores its top row first. Of
  // the 20 rows, 0 to 9 are black and 10 to 19 are red.
  const engine::RgbaImage strip = UIUtils::PrintScreen({0, 0, 64, 20});
  ASSERT_EQ(strip.width, 64);
  ASSERT_EQ(strip.height, 20);
  EXPECT_EQ(strip.Get(5, 19).r, 255) << "the bottom row is the screen's bottom row";
  EXPECT_EQ(strip.Get(5, 0).r, 0);

  // The second argument shifts where the pixels land in the result: with 3, columns 0 to 2 stay
  // empty and the copy begins at column 3.
  const engine::RgbaImage shifted = UIUtils::PrintScreen({0, 0, 8, 8}, {3, 0});
  EXPECT_EQ(shifted.Get(1, 7).r, 0) << "left of the offset nothing was copied";
  EXPECT_EQ(shifted.Get(4, 7).r, 255);
  EXPECT_EQ(shifted.Get(4, 7).a, 255);
}

TEST_F(UIUtilsCaptureTest, OnlyTextureTypeTwoGivesPng) {
  std::vector<std::vector<std::uint8_t>> results;
  const UIUtils::ScreenBytesCallBack keep =
      UIUtils::ScreenBytesCallBack::Function([&results](const std::vector<std::uint8_t>& bytes) { results.push_back(bytes); });
  // The three requests wait side by side for the same frame, and their results arrive in the order
  // they were made, so the index in the list equals the type.
  for (int type : {0, 1, 2}) UIUtils::PrintScreenNextFrame({0, 0, 16, 16}, keep, type);
  EXPECT_TRUE(results.empty()) << "taken once the frame has been drawn";
  Frames(1);
  ASSERT_EQ(results.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    ASSERT_GT(results[i].size(), 3u);
    // A JPEG stream begins with the bytes FF D8, and a PNG carries the letters "PNG" after its
    // first byte.
    EXPECT_EQ(results[i][0], 0xFF);
    EXPECT_EQ(results[i][1], 0xD8) << "JPEG for type " << i;
  }
  const std::vector<std::uint8_t>& png = results[2];
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

  // The final 1 lets SDL_image close the memory stream. The stream does not copy the bytes, so the
  // vector has to stay alive while it is being decoded.
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  EXPECT_EQ(decoded->w, 16);
  EXPECT_EQ(decoded->h, 16);
  // The decoded format can vary, so the picture is converted until the bytes are red, green, blue,
  // alpha in memory. The result is a second surface, and both have to be freed.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  // Row 15 is the last of the 16. Rows are stepped by pitch, in bytes, because a surface may pad
  // them.
  const auto* bottomRow = static_cast<const std::uint8_t*>(rgba->pixels) + 15 * rgba->pitch;
  EXPECT_EQ(bottomRow[0], 255);
  EXPECT_EQ(bottomRow[1], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(decoded);
}

}  // namespace

namespace {

TEST(UIUtilsRegisterButtonTest, WiresTheButtonAtThePathAndIgnoresMissingOnes) {
  engine::World world;
  engine::GameObject* root = world.CreateObject("root");
  engine::GameObject* button = world.CreateObject("btnClose", world.CreateObject("panel", root));
  int ran = 0;
  UIUtils::RegisterButton("panel/btnClose", CallBack::Function([&] { ++ran; }), root);
  // The path has no object behind it. Adding 100 here would show up in the total if this handler
  // were ever run.
  UIUtils::RegisterButton("panel/none", CallBack::Function([&] { ran += 100; }), root);
  auto* listener = button->GetComponent<UGUIEventListener>();
  ASSERT_NE(listener, nullptr);
  // The delegate is called directly, with no canvas or pointer involved, so only the wiring is
  // tested.
  listener->onClick(button);
  EXPECT_EQ(ran, 1);
  UIUtils::RegisterButton("panel/btnClose", CallBack::Function([&] { ran += 10; }), root);
  listener->onClick(button);
  // 1 + 10 = 11. Had the second handler been added beside the first, the total would be 12.
  EXPECT_EQ(ran, 11) << "the new handler replaced the old one";
}

}  // namespace
