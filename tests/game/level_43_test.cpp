// Level 43 on its shipped template, played through the real input path: where each quarter of the
// packet lies when the wand is waved decides the ending, and only the last placement of a quarter
// counts. (The endings themselves are played by tests/scripts/level_43_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_43.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_43Test : HeadlessGameTest {
  Level_43* Level() { return dynamic_cast<Level_43*>(FrameManager::Instance()->CurrentFrame()); }
  // Takes quarter n from wherever it lies and lays it on rune `rune`.
  static std::string Lay(int n, int rune) {
    const std::string piece = "d_pm" + std::to_string(n);
    return "tap " + piece + "\ntap trueBtn\nuse " + piece + " sw43_yg" + std::to_string(rune) + "\nidle\n";
  }
  static std::string AllOnOwnRunes() { return Lay(1, 1) + Lay(2, 2) + Lay(3, 3) + Lay(4, 4); }
};

TEST_F(Level_43Test, TheLastPlacementOfEachQuarterDecidesWhatTheWandDoes) {
  struct Case {
    const char* what;
    std::string moves;  // after the level has opened
    bool mends;
  };
  const std::vector<Case> cases = {
      {"every quarter on its own rune", AllOnOwnRunes(), true},
      {"two quarters swapped", Lay(1, 2) + Lay(2, 1) + Lay(3, 3) + Lay(4, 4), false},
      {"a quarter moved from a wrong rune onto its own", Lay(1, 4) + Lay(2, 2) + Lay(3, 3) + Lay(1, 1) + Lay(4, 4),
       true},
      {"a quarter moved off its own rune onto another", AllOnOwnRunes() + Lay(3, 4), false},
      {"two quarters stacked on one rune", Lay(1, 1) + Lay(2, 2) + Lay(3, 3) + Lay(4, 3), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameController::Instance()->isInput = true;  // as the restart button leaves it after a fail
    std::string printed;
    ASSERT_TRUE(PlayLines("open Level_43\nidle\n" + c.moves + "tap sw_dyg\n", &printed)) << printed;
    Level_43* level = Level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->d_pm->activeSelf(), c.mends);
    EXPECT_EQ(level->sw_shi->activeSelf(), !c.mends);
    EXPECT_EQ(level->IsOver(), !c.mends);
  }
}

TEST_F(Level_43Test, TheCircleLightsAtTheFourthPlacementAndAgainAtEveryLaterOne) {
  ASSERT_TRUE(PlayLines("open Level_43\nidle\n" + Lay(1, 1) + Lay(2, 2) + Lay(3, 3)));
  Level_43* level = Level();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->mfzAnim->gameObject().activeSelf()) << "three quarters down: no light yet";
  // The fourth quarter lands on a wrong rune: the circle lights all the same.
  ASSERT_TRUE(PlayLines("tap d_pm4\ntap trueBtn\nuse d_pm4 sw43_yg1\n"));
  EXPECT_TRUE(level->mfzAnim->gameObject().activeSelf());
  EXPECT_FALSE(GameController::Instance()->isInput) << "the light holds the taps while it plays";
  ASSERT_TRUE(PlayLines("idle\nexpect active sw_dyg\n"));
  // A quarter picked up from its rune and laid again lights the circle again.
  ASSERT_TRUE(PlayLines("tap d_pm4\ntap trueBtn\nuse d_pm4 sw43_yg4\n"));
  EXPECT_FALSE(GameController::Instance()->isInput);
  EXPECT_EQ(level->d_pm4->parent(), level->gameObject().FindDeep("sw43_yg4"));
  ASSERT_TRUE(PlayLines("idle\n"));
  EXPECT_TRUE(level->isPass4);
}

}  // namespace
