// Level 42 on its shipped template, played through the real input path: the stage the hat is
// at, the picture in its thought bubble (one at a time), and the dragon fruit that comes back
// from every visit to the hat but not from the basin. (The endings themselves are played by
// tests/scripts/level_42_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levels/level_42.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_42Test : HeadlessGameTest {
  static Level_42* Shown() { return dynamic_cast<Level_42*>(FrameManager::Instance()->CurrentFrame()); }
};

// Up to the dragon fruit in the bar, at stage 1 with the hat's answer given.
constexpr const char* kToTheFruit =
    "tap d_dhj\ntap trueBtn\nuse d_dhj sw42_zq\nidle\ntap ztAnim\nidle\n"
    "tap d_ld\ntap trueBtn\nuse d_ld sw42_ld\ntap trueBtn\n";

TEST_F(Level_42Test, StagesBubblesAndTheReturningFruit) {
  struct Case {
    const char* what;
    std::string lines;  // after the level has opened; every expectation is a line of the script
    int stage;
    const char* bubble;  // the zqList entry shown, or nothing
  };
  const std::vector<Case> cases = {
      {"nothing used yet: stage 0, no bubble", "", 0, nullptr},
      {"the fruit comes back from the hat every time",
       std::string(kToTheFruit) + "use d42_hlg sw42_zq\nidle\nexpect item d42_hlg\n"
                                  "use d42_hlg sw42_zq\nidle\nexpect item d42_hlg\nexpect inactive zq1\n",
       2, "zq2"},
      {"washed before the hat has seen it, the fruit is gone and stage 2 never begins",
       std::string(kToTheFruit) + "use d42_hlg sw_shui\nexpect active sw_hlg\nexpect noitem d42_hlg\n"
                                  "tap ztAnim\nidle\nexpect inactive d_pm\n",
       1, "zq1"},
      {"the drink after the lighter: the bubble changes to the drink",
       "tap d_dhj\ntap trueBtn\nuse d_dhj sw42_zq\nidle\ntap d_yl\ntap trueBtn\nuse d_yl sw42_zq\nidle\n"
       "expect inactive zq1\nexpect inactive sw_hj\n",
       3, "zq3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    EXPECT_TRUE(PlayLines("open Level_42\nidle\n" + c.lines, &printed)) << printed;
    Level_42* level = Shown();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->curNum, c.stage);
    if (c.bubble) {
      ASSERT_NE(level->CurZq(), nullptr);
      EXPECT_EQ(level->CurZq()->name(), c.bubble);
      EXPECT_TRUE(level->CurZq()->activeSelf());
    } else {
      EXPECT_EQ(level->CurZq(), nullptr);
    }
    EXPECT_FALSE(level->IsOver());
  }
}

}  // namespace
