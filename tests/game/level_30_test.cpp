// Level 30 on its shipped template: the rules a played ending does not show. The saucepan put
// back on its stand (empty it can be taken again, full it stays), the carrot once Dad has drunk
// (out of reach after he dozes off alone, a way to wake him when he dozes by the washed sister),
// and the noodles that leave the shelf and Dad's dream together.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_30.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_30Test : HeadlessGameTest {
  Level_30* Open() {
    auto* level = dynamic_cast<Level_30*>(FrameManager::Instance()->OpenFrame("Level_30", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  static engine::GameObject* Zone(Level_30* level, const std::string& name) {
    return level->gameObject().FindDeep(name);
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static bool BarHolds(const std::string& name) { return MenuFrame::Instance()->FindGoods(name) != nullptr; }
};

TEST_F(Level_30Test, TheSaucepanOnItsStandCanBeTakenAgainOnlyWhenEmpty) {
  struct Case {
    const char* item;
    bool water;
    bool takenAgain;
  };
  for (const Case& c : std::vector<Case>{{"d_guo", false, true}, {"d46_guo", true, false}}) {
    SCOPED_TRACE(c.item);
    Level_30* level = Open();
    ASSERT_NE(level, nullptr);
    Click(level->sw_guo.get());
    EXPECT_FALSE(Active(level->sw_guo));
    level->UseGoods(c.item, Zone(level, "sw50_gz"));
    EXPECT_TRUE(Active(level->sw_guo));
    EXPECT_EQ(Active(level->sw_shui), c.water);
    MenuFrame::Instance()->RemoveGoods("d_guo");
    Click(level->sw_guo.get());
    EXPECT_EQ(!Active(level->sw_guo), c.takenAgain);
    EXPECT_EQ(BarHolds("d_guo"), c.takenAgain);
  }
}

TEST_F(Level_30Test, OnceDadHasDrunkTheCarrotWakesHimOnlyBesideTheWashedSister) {
  struct Case {
    const char* what;
    bool sisterWashed;
    bool wakes;
  };
  for (const Case& c : std::vector<Case>{{"Dad alone", false, false}, {"beside the washed sister", true, true}}) {
    SCOPED_TRACE(c.what);
    Level_30* level = Open();
    ASSERT_NE(level, nullptr);
    level->isUse = c.sisterWashed;
    level->UseGoods("d46_guo", Zone(level, "sw50_gg"));
    Seconds(1.8);
    EXPECT_TRUE(BarHolds("d_guo")) << "the empty saucepan comes back as he finishes";
    Seconds(2.2);
    EXPECT_TRUE(Active(c.sisterWashed ? level->xlsnAnim : level->hssnAnim));
    EXPECT_TRUE(GameController::Instance()->isInput);
    Click(level->d_hlb.get());
    EXPECT_EQ(Active(level->hlbAnim), c.wakes);
    EXPECT_TRUE(Active(level->d_hlb)) << "the carrot is never taken once he sleeps";
    EXPECT_FALSE(BarHolds("d_hlb"));
  }
}

TEST_F(Level_30Test, TheNoodlesLeaveTheShelfAndDadsDreamTogether) {
  Level_30* level = Open();
  ASSERT_NE(level, nullptr);
  level->UseGoods("d46_guo", Zone(level, "sw50_gg"));
  Seconds(4);
  ASSERT_TRUE(Active(level->sw_pm));
  ASSERT_TRUE(Active(level->sw_hlb1));
  ASSERT_EQ(level->pmList.size(), 2u);
  Click(level->pmList[1].get());
  for (const auto& pm : level->pmList) EXPECT_FALSE(Active(pm));
  EXPECT_FALSE(Active(level->sw_pm));
  EXPECT_FALSE(Active(level->sw_pm1));
  EXPECT_TRUE(BarHolds("d_pm"));
  EXPECT_FALSE(level->IsOver());
}

}  // namespace
