// Level 27 on its shipped template, played through the real input path: the jump for the noodles
// can be tried again and again (from the kitten or the cup, before and after the kitten has gone)
// and always ends and hides itself; and once the kitten has been blown away, the bucket has
// nowhere to go and stays in the bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_game_test.hpp"
#include "levels/level_27.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_27Test : HeadlessGameTest {
  static Level_27* Level() { return dynamic_cast<Level_27*>(FrameManager::Instance()->CurrentFrame()); }
};

TEST_F(Level_27Test, EveryTryAtTheJumpRunsItAgainAndItHidesItselfAtItsEnd) {
  struct Case {
    const char* what;
    const char* before;  // lines after the level has opened
    const char* tapped;
  };
  const std::vector<Case> cases = {
      {"the kitten, kitten there", "", "xiaomao"},
      {"the cup, kitten there", "", "pmDJ"},
      {"the cup, kitten blown away", "tap dcfDj\ntap trueBtn\nuse dcfDj xiaomao\nidle\n", "pmDJ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    ASSERT_TRUE(PlayLines(std::string("open Level_27\nidle\n") + c.before, &printed)) << printed;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("try " + std::to_string(i + 1));
      const std::string tap = std::string("tap ") + c.tapped + "\n";
      ASSERT_TRUE(PlayLines(tap + "expect active jump_ez\nstate\nidle\nexpect inactive jump_ez\n", &printed)) << printed;
      EXPECT_NE(printed.find("\"input\":false"), std::string::npos) << "the jump holds the taps while it runs";
    }
    EXPECT_TRUE(PlayLines("expect noitem pmDJ\nexpect active pmDJ\n", &printed)) << printed;
    EXPECT_FALSE(Level()->IsOver());
  }
}

TEST_F(Level_27Test, OnceTheKittenIsGoneTheBucketStaysInTheBar) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_27\nidle\ntap stDJ\ntap trueBtn\ntap dcfDj\ntap trueBtn\n"
                        "use dcfDj xiaomao\nidle\nexpect inactive xm_dcf\n",
                        &printed))
      << printed;
  EXPECT_FALSE(PlayLines("use stDJ\n", &printed)) << "the kitten was the bucket's only place";
  EXPECT_NE(printed.find("found none"), std::string::npos) << printed;
  EXPECT_TRUE(PlayLines("expect item stDJ 1\n", &printed)) << printed;
  EXPECT_FALSE(Level()->IsOver());
}

}  // namespace
