/*
 * Checks the display and the geometry around it: headless surfaces, the size of a new window, the
 * portrait screen inside a window of any shape, pointer positions on that screen, and restoring a
 * saved window. The geometry functions are driven by tables of plain numbers and need no video.
 * Only the last two tests try to open a real window, and they skip themselves where the process
 * cannot do it meaningfully.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/window_placement.hpp"

namespace {

struct HeadlessSizeCase {
  std::optional<SDL_Point> asked;  // nothing: the default
  SDL_Point expected;

  // GoogleTest finds this by argument lookup and uses it to print the parameter instead of raw
  // bytes.
  friend void PrintTo(const HeadlessSizeCase& c, std::ostream* out) {
    *out << (c.asked ? "asked " : "default ") << c.expected.x << "x" << c.expected.y;
  }
};

class RenderDisplayHeadless : public ::testing::TestWithParam<HeadlessSizeCase> {};

TEST_P(RenderDisplayHeadless, DrawsIntoASurfaceOfTheChosenSize) {
  // The sizes are overwritten only when a case asks for them, so the other case checks the
  // defaults of DisplayOptions itself.
  engine::DisplayOptions options{.headless = true};
  if (GetParam().asked) {
    options.headlessWidth = GetParam().asked->x;
    options.headlessHeight = GetParam().asked->y;
  }
  engine::Display display;
  ASSERT_TRUE(display.Open(options)) << display.error();
  EXPECT_TRUE(display.headless());
  EXPECT_EQ(display.window(), nullptr);
  EXPECT_EQ(display.width(), GetParam().expected.x);
  EXPECT_EQ(display.height(), GetParam().expected.y);
  // Reads the picture back from the renderer, so that the surface really drawn to is measured and
  // not just the numbers the display reports.
  const auto frame = engine::ReadRenderedPixels(display.renderer());
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->width, GetParam().expected.x);
  EXPECT_EQ(frame->height, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderDisplayHeadless,
                         ::testing::Values(HeadlessSizeCase{std::nullopt, {640, 1136}},
                                           HeadlessSizeCase{SDL_Point{1080, 1920}, {1080, 1920}}));

TEST(RenderDisplay, HeadlessRefusesAnEmptySize) {
  engine::Display display;
  // Only the width is zero; one empty side is enough to refuse. The display stays closed and its
  // error must mention the size.
  EXPECT_FALSE(display.Open({.headless = true, .headlessWidth = 0}));
  EXPECT_FALSE(display.isOpen());
  EXPECT_NE(display.error().find("size"), std::string::npos) << display.error();
}

struct FitCase {
  SDL_Rect usable;
  SDL_Point expected;

  friend void PrintTo(const FitCase& c, std::ostream* out) {
    *out << "usable " << c.usable.w << "x" << c.usable.h;
  }
};

class RenderDisplayFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(RenderDisplayFit, KeepsThePortraitAspectWithinNinetyPercent) {
  const SDL_Point size = engine::FitPortraitWindow(GetParam().usable);
  EXPECT_EQ(size.x, GetParam().expected.x);
  EXPECT_EQ(size.y, GetParam().expected.y);
  // Checks the ninety percent limit directly, independently of the expected sizes in the table.
  EXPECT_LE(size.x, GetParam().usable.w * 0.9);
  EXPECT_LE(size.y, GetParam().usable.h * 0.9);
}

INSTANTIATE_TEST_SUITE_P(Desktops, RenderDisplayFit,
                         ::testing::Values(FitCase{{0, 0, 1920, 1080}, {548, 972}},   // height-bound
                                           FitCase{{0, 30, 1024, 738}, {374, 664}},   // below a panel
                                           FitCase{{0, 0, 400, 2000}, {360, 639}},    // width-bound
                                           FitCase{{0, 0, 2560, 1600}, {811, 1440}}));

struct ScreenCase {
  SDL_Point output;
  SDL_Rect expected;
};

class RenderDisplayScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RenderDisplayScreen, StaysAPortraitScreenInAnyWindow) {
  const SDL_Rect r = engine::FitGameScreen(GetParam().output.x, GetParam().output.y);
  const SDL_Rect& e = GetParam().expected;
  EXPECT_EQ(r.x, e.x);
  EXPECT_EQ(r.y, e.y);
  EXPECT_EQ(r.w, e.w);
  EXPECT_EQ(r.h, e.h);
}

// For 900 x 600 the width is 600 * 640 / 1136 = 338, and the remaining 562 pixels are split into
// bars of 281. For 1080 x 1920 the exact height would be 1917, but so small a difference is not
// worth bars and the whole window is used. A window of one pixel still gets a screen of one pixel,
// not an empty one.
INSTANTIATE_TEST_SUITE_P(Windows, RenderDisplayScreen,
                         ::testing::Values(ScreenCase{{640, 1136}, {0, 0, 640, 1136}},     // the reference
                                           ScreenCase{{1080, 1920}, {0, 0, 1080, 1920}},   // near it: all of it
                                           ScreenCase{{900, 600}, {281, 0, 338, 600}},     // landscape: side bars
                                           ScreenCase{{400, 1000}, {0, 145, 400, 710}},    // tall: bars above, below
                                           ScreenCase{{1920, 1080}, {656, 0, 608, 1080}},  // full screen
                                           ScreenCase{{1, 1}, {0, 0, 1, 1}}));

TEST(RenderDisplay, PointerLandsOnTheLetterboxedScreen) {
  // A 900 x 600 window on a screen of density 2: the game's screen starts 562 pixels in.
  const engine::ScreenMapping mapping{{900, 600}, {2, 2}, {562, 0}};
  engine::Input& input = engine::Input::Get();
  // Input is one shared object, so it is reset here and again at the end to keep this press out of
  // other tests.
  input.Reset();
  SDL_Event e{};
  // The last two values are the position in window units. Doubled for density and shifted by the
  // offset, x becomes 450 * 2 - 562 = 338 and y becomes 300 * 2 = 600.
  e.button = {SDL_MOUSEBUTTONDOWN, 0, 1, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 450, 300};
  input.HandleEvent(e, mapping);
  input.BeginFrame();
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 338);  // the middle of the 676-pixel-wide screen
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 600);
  e = {};
  // SDL gives finger positions as fractions of the window: 0.25 of 900 is 225, which ends up at
  // -112. Positions on a bar are thus reported outside the screen and not clamped to its edge.
  e.tfinger = {SDL_FINGERUP, 0, 1, 7, 0.25f, 0.5f, 0, 0, 0, 1};
  input.HandleEvent(e, mapping);  // a finger that never went down: ignored
  e.tfinger.type = SDL_FINGERDOWN;
  input.HandleEvent(e, mapping);
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 225 * 2 - 562.0f);  // left of the screen: a bar
  input.Reset();
}

struct PlacementCase {
  const char* name;
  engine::WindowPlacement saved;
  std::optional<SDL_Point> position;
  SDL_Point size;
};

class RenderDisplayPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RenderDisplayPlacement, ComesBackWhereItFitsToday) {
  // Two displays side by side, the second starting at x = 1920; the last argument below is the
  // smallest size allowed. A window at x = 2000 therefore belongs to the second display, while one
  // at x = 4000 is on neither and loses its position but keeps its size.
  const std::vector<SDL_Rect> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
  const engine::FittedPlacement fitted = engine::FitPlacement(GetParam().saved, displays, {180, 320});
  EXPECT_EQ(fitted.position.has_value(), GetParam().position.has_value());
  // Dereferences only when both are present, so a mismatch is reported by the check above instead
  // of reading an empty optional.
  if (fitted.position && GetParam().position) {
    EXPECT_EQ(fitted.position->x, GetParam().position->x);
    EXPECT_EQ(fitted.position->y, GetParam().position->y);
  }
  EXPECT_EQ(fitted.size.x, GetParam().size.x);
  EXPECT_EQ(fitted.size.y, GetParam().size.y);
  EXPECT_EQ(fitted.fullscreen, GetParam().saved.fullscreen);
}

INSTANTIATE_TEST_SUITE_P(
    Saved, RenderDisplayPlacement,
    ::testing::Values(PlacementCase{"as left", {100, 50, 900, 600, false}, SDL_Point{100, 50}, {900, 600}},
                      PlacementCase{"second display", {2000, 10, 500, 900, true}, SDL_Point{2000, 10}, {500, 900}},
                      PlacementCase{"taller than the display", {10, 0, 600, 2000, false}, SDL_Point{10, 0}, {600, 1050}},
                      PlacementCase{"display gone", {4000, 0, 500, 900, false}, std::nullopt, {500, 900}},
                      PlacementCase{"too small", {0, 0, 20, 20, false}, SDL_Point{0, 0}, {180, 320}}),
    [](const auto& param) {
      // GoogleTest allows only letters, digits and underscores in these names, so the spaces must
      // go.
      std::string name = param.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// Allocations made on this thread between the two calls are left out of the leak report.
struct IgnoreLeaksInScope {
  IgnoreLeaksInScope() { __lsan_disable(); }
  ~IgnoreLeaksInScope() { __lsan_enable(); }
};
#else
struct IgnoreLeaksInScope {
  ~IgnoreLeaksInScope() {}  // not trivial, so the guard does not count as unused
};
#endif

TEST(RenderDisplay, WindowOpensPortraitAndFollowsResizes) {
  // A window on the off-screen test driver loads the system's EGL stack, which never frees what
  // it allocates and is unloaded at exit; the leak checker would blame those blocks on us.
  IgnoreLeaksInScope systemLibraries;
  // Declared after the guard and so destroyed before it, which keeps the closing of the window
  // inside the ignored scope too.
  engine::Display display;
  if (!display.Open({})) GTEST_SKIP() << "no video here: " << display.error();
  ASSERT_NE(display.window(), nullptr);
  EXPECT_FALSE(display.headless());
  EXPECT_GT(display.height(), display.width());

  SDL_SetWindowSize(display.window(), 360, 640);
  // Other events may be queued along with the resize, so one true answer among them is enough.
  bool changed = false;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event)) changed |= display.HandleEvent(event);
  EXPECT_TRUE(changed);
  // The check below multiplies crosswise to compare the two aspects exactly, without division or
  // rounding.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(display.window(), &windowWidth, &windowHeight);
  // Output pixels: the window size times the screen's density.
  EXPECT_EQ(display.width() * windowHeight, display.height() * windowWidth);
  // The window is 360 wide, so a whole-number density gives 360, 720 and so on.
  EXPECT_EQ(display.width() % 360, 0);
}

TEST(RenderDisplay, NoVideoMeansAOneLineReasonNotACrash) {
  // If video is already up, changing the driver variable would no longer provoke the failure this
  // test needs.
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video is already running in this process";
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer from getenv. The pointer itself is later used
  // only to tell an unset variable from an empty one.
  const std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  engine::Display display;
  // The result is kept and the environment put back before anything is checked, so later tests see
  // the original driver setting.
  const bool opened = display.Open({});
  if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");

  EXPECT_FALSE(opened);
  EXPECT_FALSE(display.isOpen());
  EXPECT_NE(display.error().find("video"), std::string::npos) << display.error();
  EXPECT_NE(display.error().find("no-such-driver"), std::string::npos) << display.error();
  EXPECT_EQ(display.error().find('\n'), std::string::npos);
  // A failed Open must not leave SDL's video subsystem running.
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

}  // namespace
