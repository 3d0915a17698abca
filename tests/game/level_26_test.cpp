// Level 26 on its shipped template: Dad's clicks step the two slide lists together, one entry
// shown in each at a time; past the last slide the counter keeps rising and nothing changes; and a
// lose list shorter than the screen's stops the stepping instead of running off its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_game_test.hpp"
#include "levels/level_26.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_26Test : HeadlessGameTest {
  Level_26* Open() {
    auto* level = dynamic_cast<Level_26*>(FrameManager::Instance()->OpenFrame("Level_26", true));
    eng->Frame();
    return level;
  }
  // The index of the one shown entry of the list, or -1 when none or several are shown.
  static int Shown(const std::vector<engine::Ref<engine::GameObject>>& list) {
    int shown = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) {
        if (shown != -1) return -1;
        shown = static_cast<int>(i);
      }
    return shown;
  }
};

TEST_F(Level_26Test, DadsClicksStepBothListsTogetherAndStopAtTheLastSlide) {
  Level_26* level = Open();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->toujingList.size(), 3u);
  ASSERT_EQ(level->toujingLoseList.size(), 3u);
  struct Step {
    int curNum, shown;
  };
  const std::vector<Step> steps = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(std::to_string(i) + " clicks");
    if (i > 0) Click(level->ssrBtn.get());
    EXPECT_EQ(level->curNum, steps[i].curNum);
    EXPECT_EQ(Shown(level->toujingList), steps[i].shown);
    EXPECT_EQ(Shown(level->toujingLoseList), steps[i].shown);
    EXPECT_EQ(level->CurTouJing(), level->toujingList[steps[i].shown].get());
    EXPECT_EQ(level->CurTouJingLose(), level->toujingLoseList[steps[i].shown].get());
  }
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_26Test, AShorterLoseListStopsTheSteppingAtItsEnd) {
  Level_26* level = Open();
  ASSERT_NE(level, nullptr);
  level->toujingLoseList.pop_back();
  for (int i = 0; i < 3; ++i) Click(level->ssrBtn.get());
  EXPECT_EQ(level->curNum, 3);
  EXPECT_EQ(Shown(level->toujingList), 1) << "the screen stops where the lose list ends";
  EXPECT_EQ(Shown(level->toujingLoseList), 1);
}

}  // namespace
