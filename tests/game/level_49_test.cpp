// Level 49 on its shipped template: the switch box takes taps only once the lever is in it, and
// from then on every tap throws it exactly once. (The endings are played by
// tests/scripts/level_49_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levels/level_49.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_49Test : HeadlessGameTest {
  static bool Active(const engine::Ref<engine::GameObject>& x) { return x && x->activeSelf(); }
};

TEST_F(Level_49Test, TheSwitchTakesTapsOnlyWithItsLeverAndEachTapThrowsItOnce) {
  const std::string kTap = "tap sw_bdx\n";
  const std::string kLever = "tap d_lg\ntap trueBtn\nuse d_lg sw49_lg\nidle\n";
  struct Case {
    const char* what;
    std::string lines;  // after the level has opened
    bool right;         // the switch points to the right-hand line
    bool leverShown;
  };
  const std::vector<Case> cases = {
      {"no lever: taps leave the template's left", kTap + kTap + kTap, false, false},
      {"lever in, untouched: still left, the lever shows", kLever, false, true},
      {"lever in, one tap: right", kLever + kTap, true, true},
      {"lever in, two taps: left again", kLever + kTap + kTap, false, true},
      {"taps before the lever do not count", kTap + kTap + kLever + kTap, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    ASSERT_TRUE(PlayLines("open Level_49\nidle\n" + c.lines, &printed)) << printed;
    auto* level = dynamic_cast<Level_49*>(FrameManager::Instance()->CurrentFrame());
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->sw_bdx);
    EXPECT_EQ(level->sw_bdx->isTrue, c.right);
    EXPECT_EQ(Active(level->sw_ycd), c.right);
    EXPECT_EQ(Active(level->sw_zcd), !c.right);
    EXPECT_EQ(Active(level->sw_bdx->trueOption) || Active(level->sw_bdx->falseOption), c.leverShown);
    EXPECT_FALSE(level->IsOver());
  }
}

TEST_F(Level_49Test, TheParkedEngineTakesTapsOnlyAfterItHasParked) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_49\nidle\n", &printed)) << printed;
  auto* level = dynamic_cast<Level_49*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(level, nullptr);
  // Shown early, the engine has no click handler yet: a tap is nothing.
  level->sw_xx->SetActive(true);
  Click(level->sw_xx.get());
  Seconds(1);
  EXPECT_FALSE(level->xxAnim->gameObject().activeSelf());
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
