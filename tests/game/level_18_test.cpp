// Level 18 on its shipped template, played through the real input path: each of the kangaroo's
// clips holds the input gate for its whole length, so a noodle cup or another poke cannot slip
// in and end the level a second way, and once it has its gloves it can be neither poked nor fed.
// (The endings themselves are played by tests/scripts/level_18_*.)

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_18.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Case {
  const char* what;
  const char* lines;  // the step that starts the clip, after the cup is in the bar
  double length;      // of the clip, in seconds
  bool fails;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// A fresh game for each case: an ended level leaves its pop-up and its timeouts behind.
struct Level_18Test : HeadlessGameTest, ::testing::WithParamInterface<Case> {
};

TEST_P(Level_18Test, TheClipHoldsTheGateToItsEndAndOnlyAWrongStepFails) {
  const Case& c = GetParam();
  std::string printed;
  ASSERT_TRUE(PlayLines(std::string("open Level_18\nidle\ntap pmBtn\ntap trueBtn\n") + c.lines, &printed)) << printed;
  auto* level = dynamic_cast<Level_18*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(level, nullptr);
  Seconds(c.length - 0.2);
  EXPECT_FALSE(GameController::Instance()->isInput) << "still playing";
  EXPECT_FALSE(level->IsOver());
  Seconds(0.3);
  EXPECT_EQ(level->IsOver(), c.fails);
  if (c.fails) return;
  EXPECT_TRUE(GameController::Instance()->isInput);
  EXPECT_FALSE(PlayLines("tap daishuBtn\n", &printed)) << "the kangaroo at the bag is no longer the one to poke";
  EXPECT_FALSE(PlayLines("tap hbBtn\ntap trueBtn\nuse hbBtn\n", &printed)) << "nor to feed";
  EXPECT_NE(printed.find("found none"), std::string::npos) << printed;
  Seconds(3);
  EXPECT_FALSE(level->IsOver());
}

INSTANTIATE_TEST_SUITE_P(
    Kangaroo, Level_18Test,
    ::testing::Values(Case{"APoke", "tap daishuBtn\n", 2.4, true},
                      Case{"TheBurger", "tap hbBtn\ntap trueBtn\nuse hbBtn sw18_ds\n", 3.0, true},
                      Case{"TheGloves", "tap qtBtn\ntap trueBtn\nuse qtBtn sw18_ds\n", 3.6, false}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

}  // namespace
