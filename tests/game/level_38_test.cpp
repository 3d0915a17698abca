// Level 38 on its shipped template: the rules a played ending does not show. The seedling grows
// only at the third watering and takes taps only once grown; a gloved pick renames the pot, so
// the noodles burn in it until water goes in, which switches the pot's zone off, shows the water
// zone and gives the bottle back.

#include <gtest/gtest.h>

#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_38.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_38Test : HeadlessGameTest {
  Level_38* Open() {
    auto* level = dynamic_cast<Level_38*>(FrameManager::Instance()->OpenFrame("Level_38", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  void Water(Level_38* level, int times) {
    for (int i = 0; i < times; ++i) {
      level->UseGoods("d_kqs", level->gameObject().FindDeep("sw38_zw"));
      Seconds(1.95);
    }
  }
};

TEST_F(Level_38Test, TheSeedlingGrowsAtTheThirdWateringAndOnlyThenTakesATap) {
  struct Case {
    int waterings;
    bool grown;
  };
  for (const Case& c : std::vector<Case>{{2, false}, {3, true}}) {
    SCOPED_TRACE(std::to_string(c.waterings) + " waterings");
    Level_38* level = Open();
    ASSERT_NE(level, nullptr);
    Water(level, c.waterings);
    EXPECT_EQ(level->curNum, c.waterings);
    EXPECT_EQ(Active(level->scsAnim), c.grown);
    Click(level->sw_zw.get());  // bare-handed
    EXPECT_EQ(Active(level->gpAnim), c.grown);
  }
}

TEST_F(Level_38Test, AGlovedPickBoilsThePotDryUntilFreshWaterGoesIn) {
  struct Case {
    const char* what;
    bool waterFirst;
    const char* noodleZone;
    bool pass;
  };
  const std::vector<Case> cases = {
      {"noodles in the dry pot", false, "sw38_guo", false},
      {"water, then noodles in it", true, "sw38_shui", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_38* level = Open();
    ASSERT_NE(level, nullptr);
    level->isUse = true;  // the gloves are on
    Water(level, 3);
    engine::GameObject& pot = level->guoCollider->gameObject();
    EXPECT_EQ(pot.name(), "sw38_zao");
    Click(level->sw_zw.get());
    EXPECT_TRUE(Active(level->sw_hxp));
    EXPECT_FALSE(Active(level->gpAnim));
    EXPECT_EQ(pot.name(), "sw38_guo");
    EXPECT_TRUE(level->shuiCollider->enabled());
    if (c.waterFirst) {
      level->UseGoods("d_kqs", &pot);
      EXPECT_FALSE(level->guoCollider->enabled());
      EXPECT_TRUE(Active(level->sw_shui));
      EXPECT_NE(MenuFrame::Instance()->FindGoods("d_kqs"), nullptr) << "the bottle comes back";
      EXPECT_EQ(level->curNum, 3) << "pouring into the pot is no watering";
    }
    level->UseGoods("d_pm", level->gameObject().FindDeep(c.noodleZone));
    EXPECT_EQ(Active(level->pmAnim), c.pass);
    EXPECT_EQ(Active(level->hjAnim), !c.pass);
    Seconds(3.2);
    EXPECT_TRUE(level->IsOver());
  }
}

}  // namespace
