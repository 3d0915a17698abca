#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/display.hpp"
#include "engine/render/image_io.hpp"

namespace {

struct HeadlessSizeCase {
  std::optional<SDL_Point> asked;  // nothing: the default
  SDL_Point expected;

  friend void PrintTo(const HeadlessSizeCase& c, std::ostream* out) {
    *out << (c.asked ? "asked " : "default ") << c.expected.x << "x" << c.expected.y;
  }
};

class RenderDisplayHeadless : public ::testing::TestWithParam<HeadlessSizeCase> {};

TEST_P(RenderDisplayHeadless, DrawsIntoASurfaceOfTheChosenSize) {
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
  EXPECT_LE(size.x, GetParam().usable.w * 0.9);
  EXPECT_LE(size.y, GetParam().usable.h * 0.9);
}

INSTANTIATE_TEST_SUITE_P(Desktops, RenderDisplayFit,
                         ::testing::Values(FitCase{{0, 0, 1920, 1080}, {548, 972}},   // height-bound
                                           FitCase{{0, 30, 1024, 738}, {374, 664}},   // below a panel
                                           FitCase{{0, 0, 400, 2000}, {360, 639}},    // width-bound
                                           FitCase{{0, 0, 2560, 1600}, {811, 1440}}));

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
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
  engine::Display display;
  if (!display.Open({})) GTEST_SKIP() << "no video here: " << display.error();
  ASSERT_NE(display.window(), nullptr);
  EXPECT_FALSE(display.headless());
  EXPECT_GT(display.height(), display.width());

  SDL_SetWindowSize(display.window(), 360, 640);
  bool changed = false;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event)) changed |= display.HandleEvent(event);
  EXPECT_TRUE(changed);
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(display.window(), &windowWidth, &windowHeight);
  // Output pixels: the window size times the screen's density.
  EXPECT_EQ(display.width() * windowHeight, display.height() * windowWidth);
  EXPECT_EQ(display.width() % 360, 0);
}

TEST(RenderDisplay, NoVideoMeansAOneLineReasonNotACrash) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video is already running in this process";
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = previous ? previous : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  engine::Display display;
  const bool opened = display.Open({});
  if (previous) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");

  EXPECT_FALSE(opened);
  EXPECT_FALSE(display.isOpen());
  EXPECT_NE(display.error().find("video"), std::string::npos) << display.error();
  EXPECT_NE(display.error().find("no-such-driver"), std::string::npos) << display.error();
  EXPECT_EQ(display.error().find('\n'), std::string::npos);
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

}  // namespace
