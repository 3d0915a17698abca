// Level 44 on its shipped template, played through the real input path: what the stick does away
// from the branch depends on whether the swarm sits by the noodles, and the nest on the sill hands
// the stick back only once. (The endings themselves are played by tests/scripts/level_44_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_44.hpp"
#include "screens/frame_manager.hpp"

namespace {

// The nest knocked down and set on the sill, the stick pulled back out of it.
const char* const kStickBack =
    "tap d_mb\ntap trueBtn\nuse d_mb sw44_xx\ntap trueBtn\nuse d44_mfb sw44_mf\nidle\ntap trueBtn\n"
    "tap sw_mfb\ntap trueBtn\nidle\n";

struct Level_44Test : HeadlessGameTest {
  Level_44* Level() { return dynamic_cast<Level_44*>(FrameManager::Instance()->CurrentFrame()); }
};

TEST_F(Level_44Test, TheStickOnTheShelfGivesTheSprayUnlessTheSwarmSitsByTheNoodles) {
  struct Case {
    const char* what;
    std::string before;  // after the stick is back in the bar
    bool stung;
  };
  const std::vector<Case> cases = {
      {"no swarm yet", "", false},
      {"the swarm beside the noodles", "use d44_cyy sw44_xyy\nidle\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameController::Instance()->isInput = true;  // as the restart button leaves it after a fail
    std::string printed;
    ASSERT_TRUE(PlayLines(std::string("open Level_44\nidle\n") + kStickBack + c.before + "use d_mb sw44_sc\n", &printed))
        << printed;
    Level_44* level = Level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->xpAnim->gameObject().activeSelf(), c.stung);
    EXPECT_EQ(level->gameObject().FindDeep("sw44_sc")->activeSelf(), c.stung) << "the shelf keeps the spray when stung";
    EXPECT_EQ(MenuFrame::Instance()->FindGoods(Level_44::kSprayGoods) != nullptr, !c.stung);
  }
}

TEST_F(Level_44Test, TheNestOnTheSillHandsTheStickBackOnce) {
  ASSERT_TRUE(PlayLines(std::string("open Level_44\nidle\n") + kStickBack + "expect item d_mb 1\n"));
  Level_44* level = Level();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->sw_mfb->activeSelf()) << "the scattering hornets take the nest along";
  EXPECT_FALSE(level->mfbAnim->gameObject().activeSelf());
  EXPECT_TRUE(level->scjAnim->gameObject().activeSelf());
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
