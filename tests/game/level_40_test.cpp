// Level 40 on its shipped template, played through the real input path: where the knife lands
// decides what it does, and the mooncake under the noodle packet cannot be taken before the
// packet. (The endings themselves are played by tests/scripts/level_40_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levels/level_40.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_40Test : HeadlessGameTest {
  static Level_40* Shown() { return dynamic_cast<Level_40*>(FrameManager::Instance()->CurrentFrame()); }
};

TEST_F(Level_40Test, TheKnifeAndTheMooncakeFollowWhatHappenedBefore) {
  struct Case {
    const char* what;
    const char* lines;  // after the level has opened; every expectation is a line of the script
  };
  const std::vector<Case> cases = {
      {"the knife bounces off the rubber chicken and comes back, again and again",
       "tap d_dao\ntap trueBtn\nuse d_dao sw40_ji\nidle\nexpect item d_dao 1\n"
       "use d_dao sw40_ji\nidle\nexpect item d_dao\nexpect inactive d_yb\n"},
      {"the ribbon is only there once the box is on the counter",
       "tap d_dao\ntap trueBtn\ndrop d_dao sw40_ybw\nexpect item d_dao 1\nexpect inactive d_yb\n"
       "tap d_hz\ntap trueBtn\nuse d_hz sw40_ybw\nidle\nuse d_dao sw40_yb\n"
       "expect inactive ybAnim\nexpect inactive sw40_yb\nexpect active d_yb\nexpect noitem d_dao\n"},
      {"the mooncake under the packet stays put until the packet is taken",
       "tap d_hz\ntap trueBtn\nuse d_hz sw40_ybw\nidle\ntap d_dao\ntap trueBtn\nuse d_dao sw40_yb\n"
       "tap d_yb\nexpect active d_yb\nexpect noitem d_yb\n"
       "tap d_pm\ntap trueBtn\ntap d_yb\ntap trueBtn\nexpect inactive d_yb\nexpect item d_yb 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    EXPECT_TRUE(PlayLines(std::string("open Level_40\nidle\n") + c.lines, &printed)) << printed;
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Shown()->IsOver());
    EXPECT_FALSE(Shown()->sw_yb->activeSelf()) << "only the mooncake used on the pot shows in it";
  }
}

}  // namespace
