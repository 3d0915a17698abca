// Level 32 on its shipped template: the toy box's bomb comes out only on the tap after its last
// picture (the level's handler replaces the box's own mid-tap), the box obeys the input gate,
// and the bowling ball's animation follows whether the brother is still on the rug.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_32.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_32Test : HeadlessGameTest {
  Level_32* Open() {
    auto* level = dynamic_cast<Level_32*>(FrameManager::Instance()->OpenFrame("Level_32", true));
    eng->Frame();  // the box hooks its picture cycling before this first frame
    return level;
  }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
};

TEST_F(Level_32Test, TheBombComesOutOnTheTapAfterTheLastPicture) {
  Level_32* level = Open();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->sw_zd);
  ASSERT_EQ(level->sw_zd->spriteList.size(), 3u);
  engine::GameObject* box = &level->sw_zd->gameObject();

  GameController::Instance()->isInput = false;
  Click(box);
  EXPECT_EQ(level->sw_zd->curFrame, 0) << "a tap while an animation runs changes nothing";
  GameController::Instance()->isInput = true;

  struct Step {
    int picture;  // shown after the tap
    bool bomb;    // the bar holds the bomb
  };
  const std::vector<Step> steps = {{1, false}, {2, false}, {2, true}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    Click(box);
    EXPECT_EQ(level->sw_zd->curFrame, steps[i].picture);
    EXPECT_EQ(MenuFrame::Instance()->FindGoods(Level_32::kBombGoods) != nullptr, steps[i].bomb);
    EXPECT_EQ(box->activeSelf(), !steps[i].bomb);
  }
}

TEST_F(Level_32Test, TheBallKnocksThePinsIntoTheBrotherOnlyWhileHeIsThere) {
  struct Case {
    const char* what;
    bool remoteFirst;
    bool fails;
  };
  const std::vector<Case> cases = {
      {"the brother on the rug gets a pin on his toes", false, true},
      {"the brother at the TV misses the strike", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_32* level = Open();
    ASSERT_NE(level, nullptr);
    if (c.remoteFirst) level->UseGoods("d_ykq", level->gameObject().FindDeep("sw32_ykq"));
    EXPECT_EQ(level->sw_xp->activeSelf(), !c.remoteFirst);
    EXPECT_EQ(level->sw_ykq->activeSelf(), c.remoteFirst);
    level->UseGoods("d_blq", level->gameObject().FindDeep("sw32_blq"));
    EXPECT_EQ(Active(level->gzAnim), c.fails);
    EXPECT_EQ(Active(level->ykqAnim), !c.fails);
    Seconds(3);
    EXPECT_EQ(level->IsOver(), c.fails);
    EXPECT_TRUE(GameController::Instance()->isInput || c.fails) << "the strike gives the taps back";
  }
}

}  // namespace
