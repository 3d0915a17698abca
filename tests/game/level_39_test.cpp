// Level 39 on its shipped template, played through the real input path: what the landing net
// brings up depends on the turtle still swimming, the net planted in the bank can be pulled out
// again until the boy holds on to it, and the drifting packet is saved for good once tapped.
// (The endings themselves are played by tests/scripts/level_39_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levels/level_39.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_39Test : HeadlessGameTest {
  static Level_39* Shown() { return dynamic_cast<Level_39*>(FrameManager::Instance()->CurrentFrame()); }
};

TEST_F(Level_39Test, TheNetAndThePoleFollowWhatHappenedBefore) {
  struct Case {
    const char* what;
    const char* lines;  // after the level has opened; every expectation is a line of the script
  };
  const std::vector<Case> cases = {
      {"the first catch is the turtle, the next ones the duck; the net always comes back",
       "tap d_lyg\ntap trueBtn\nuse d_lyg sw39_he\nidle\ntap trueBtn\n"
       "expect item d_hg 1\nexpect noitem d_lyq\nexpect item d_lyg 1\n"
       "use d_lyg sw39_he\nidle\ntap trueBtn\nexpect item d_lyq 1\nexpect item d_hg 1\nexpect item d_lyg 1\n"},
      {"planted in the bank the net leaves the bar; pulled out it is the net again",
       "tap d_lyg\ntap trueBtn\nuse d_lyg sw39_td\nexpect noitem d_lyg\nexpect active sw_lyg\n"
       "tap sw_lyg\ntap trueBtn\nexpect inactive sw_lyg\nexpect item d_lyg 1\nexpect noitem sw_lyg\n"},
      {"once the boy has the duck, the planted net stays in the bank",
       "tap d_lyg\ntap trueBtn\nuse d_lyg sw39_he\nidle\ntap trueBtn\n"
       "use d_lyg sw39_he\nidle\ntap trueBtn\nuse d_lyg sw39_td\nuse d_lyq sw39_lyq\nidle\n"
       "tap sw_lyg\nexpect active sw_lyg\nexpect noitem d_lyg\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    EXPECT_TRUE(PlayLines(std::string("open Level_39\nidle\n") + c.lines, &printed)) << printed;
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->IsOver());
  }
}

// The deadline is the packet's own drift: taken in time, its end never comes, and the pass is
// the only ending; left in the water, the level fails on its own even in the middle of a catch.
TEST_F(Level_39Test, OnlyThePacketLeftInTheWaterFailsWhenTheDriftEnds) {
  std::string printed;
  ASSERT_TRUE(PlayLines("open Level_39\nidle\ntap d_pm\ntap trueBtn\nwait 26\n", &printed)) << printed;
  ASSERT_NE(Shown(), nullptr);
  EXPECT_FALSE(Shown()->IsOver()) << "a packet taken out of the water drifts no further";
  EXPECT_TRUE(PlayLines("use d_pm sw39_guo\nexpect over pass\n", &printed)) << printed;

  ASSERT_TRUE(PlayLines("open Level_39\nidle\ntap d_lyg\ntap trueBtn\nwait 23.9\nuse d_lyg sw39_he\n", &printed)) << printed;
  Seconds(2);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->IsOver());
  EXPECT_FALSE(Shown()->d_pm->activeSelf());
  EXPECT_TRUE(PlayLines("expect over fail\n", &printed)) << printed;
}

}  // namespace
