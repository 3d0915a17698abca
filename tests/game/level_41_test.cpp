// Level 41 on its shipped template, played through the real input path: the two tools in the
// crock share one tap, which the snake answers while it is there and which otherwise brings out
// the spatula in front first; the pass clears the spatula stood in the pot away.
// (The endings themselves are played by tests/scripts/level_41_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levels/level_41.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_41Test : HeadlessGameTest {
  static Level_41* Shown() { return dynamic_cast<Level_41*>(FrameManager::Instance()->CurrentFrame()); }
};

constexpr const char* kFeedTheSnake = "tap d_jc\ntap trueBtn\nuse d_jc sw41_hg\nidle\n";

TEST_F(Level_41Test, EitherToolTapDependsOnTheSnakeAndOnWhatIsInFront) {
  struct Case {
    const char* what;
    std::string lines;  // after the level has opened; every expectation is a line of the script
    bool over;
  };
  const std::vector<Case> cases = {
      {"with the snake there, a tap on the spatula is bitten too, and takes nothing",
       "tap d_gc\nidle\nexpect noitem d_gc\nexpect active d_gc\n", true},
      {"without the snake, the whisk tap brings the spatula out first, then the whisk",
       std::string(kFeedTheSnake) +
           "tap d_ct\ntap trueBtn\nexpect item d_gc 1\nexpect noitem d_ct\nexpect active d_ct\n"
           "tap d_ct\ntap trueBtn\nexpect item d_ct 1\nexpect inactive d_ct\n",
       false},
      {"the spatula tap does the same once the snake has gone",
       std::string(kFeedTheSnake) + "tap d_gc\ntap trueBtn\nexpect item d_gc 1\nexpect active d_ct\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string printed;
    EXPECT_TRUE(PlayLines("open Level_41\nidle\n" + c.lines, &printed)) << printed;
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->IsOver(), c.over);
  }
}

TEST_F(Level_41Test, ThePassServesTheBowlAndClearsTheSpatulaFromThePot) {
  std::string printed;
  ASSERT_TRUE(PlayLines(std::string("open Level_41\nidle\n") + kFeedTheSnake +
                       "tap d_gc\ntap trueBtn\nuse d_gc sw41_guo\nidle\nexpect active gcAnim\n"
                       "tap d_pm\ntap trueBtn\nuse d_pm sw41_guo\nidle\n",
                   &printed))
      << printed;
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->IsOver());
  EXPECT_TRUE(Shown()->sw_zz->activeSelf());
  EXPECT_FALSE(Shown()->gcAnim->gameObject().activeSelf());
  EXPECT_TRUE(PlayLines("expect over pass\n", &printed)) << printed;
}

}  // namespace
