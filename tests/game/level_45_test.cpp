// Level 45 on its shipped template, played through the real input path: the flour sack answers
// its first tap with the greens and stays, and only its second tap takes it. (The endings are
// played by tests/scripts/level_45_*.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_45.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_45Test : HeadlessGameTest {
};

TEST_F(Level_45Test, TheSackGivesItsGreensFirstAndItselfSecond) {
  struct Case {
    int taps;
    bool isOn, sackInScene, greensOnSack, greensInBar, sackInBar;
  };
  const std::vector<Case> cases = {
      {0, false, true, true, false, false},
      {1, true, true, false, true, false},
      {2, true, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    std::string lines = "open Level_45\nidle\n";
    for (int i = 0; i < c.taps; ++i) lines += "tap d_sct\ntap trueBtn\n";
    std::string printed;
    ASSERT_TRUE(PlayLines(lines, &printed)) << printed;
    auto* level = dynamic_cast<Level_45*>(FrameManager::Instance()->CurrentFrame());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->isOn, c.isOn);
    EXPECT_EQ(level->d_sct->activeSelf(), c.sackInScene);
    EXPECT_EQ(level->d_sct->FindDeep("greens")->activeInHierarchy(), c.greensOnSack);
    EXPECT_EQ(MenuFrame::Instance()->FindGoods(Level_45::kGreensGoods) != nullptr, c.greensInBar);
    EXPECT_EQ(MenuFrame::Instance()->FindGoods("d_sct") != nullptr, c.sackInBar);
    EXPECT_FALSE(level->sw_sc->activeSelf()) << "the greens reach the pot only when used there";
  }
}

}  // namespace
