// Level 31 on its shipped template: the rules a played ending does not show. The snake guards
// every egg until the vinegar drives it off; the three eggs merge whatever order they are taken
// in; the egg mix thrown anywhere but into the vinegar comes back, again and again; the boy eats
// the noodles only while he is still by the pot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_31.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_31Test : HeadlessGameTest {
  Level_31* Open() {
    auto* level = dynamic_cast<Level_31*>(FrameManager::Instance()->OpenFrame("Level_31", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  // Pours the vinegar into the bowl and waits for the smell to chase the boy and the snake off.
  void PourVinegar(Level_31* level) {
    level->UseGoods(Level_31::kVinegar, level->gameObject().FindDeep("sw31_wan"));
    Seconds(2);
  }
  static engine::GameObject* Zone(Level_31* level, const std::string& name) {
    return level->gameObject().FindDeep(name);
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static bool Playing(const engine::Ref<MyAnimEvent>& a) { return a && a->myAnim && a->myAnim->IsPlaying(); }
  static bool BarHolds(const std::string& name) { return MenuFrame::Instance()->FindGoods(name) != nullptr; }
  static engine::Ref<engine::GameObject> Egg(Level_31* level, int i) {
    return i == 0 ? level->d_jd : i == 1 ? level->d_jd1 : level->d_jd2;
  }
};

TEST_F(Level_31Test, TheSnakeStrikesAtEveryEggUntilTheVinegarDrivesItOff) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("egg " + std::to_string(i));
    Level_31* level = Open();
    ASSERT_NE(level, nullptr);
    Click(Egg(level, i).get());
    EXPECT_TRUE(Playing(level->sheAnim));
    EXPECT_TRUE(Active(Egg(level, i)));
    EXPECT_FALSE(BarHolds(Egg(level, i)->name()));
  }
  Level_31* level = Open();
  PourVinegar(level);
  EXPECT_FALSE(Active(level->sheAnim));
  EXPECT_FALSE(Active(level->sw_xp));
  Click(level->d_jd1.get());
  EXPECT_FALSE(Active(level->d_jd1));
  EXPECT_TRUE(BarHolds("d_jd1"));
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_31Test, TheThreeEggsMergeInAnyOrder) {
  for (const std::vector<int>& order : std::vector<std::vector<int>>{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}}) {
    SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    Level_31* level = Open();
    ASSERT_NE(level, nullptr);
    level->sheAnim->Hide();  // the snake gone, as the vinegar leaves it
    for (int i : order) Click(Egg(level, i).get());
    EXPECT_TRUE(BarHolds(Level_31::kEggs));
    for (const char* egg : {"d_jd", "d_jd1", "d_jd2"}) EXPECT_FALSE(BarHolds(egg)) << egg;
  }
}

TEST_F(Level_31Test, TheEggMixComesBackFromThePotEveryTimeAndSoaksOnlyInTheVinegar) {
  Level_31* level = Open();
  ASSERT_NE(level, nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    level->UseGoods(Level_31::kEggs, Zone(level, "sw31_guo"));
    EXPECT_TRUE(Active(level->tsAnim));
    Seconds(1.5);
    EXPECT_TRUE(BarHolds(Level_31::kEggs)) << "the hot water throws the eggs back";
    MenuFrame::Instance()->RemoveGoods(Level_31::kEggs);  // as the drop uses the unit up
  }
  level->UseGoods(Level_31::kEggs, Zone(level, Level_31::kVinegarBowl));
  EXPECT_TRUE(BarHolds(Level_31::kVinegarEggs));
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_31Test, TheNoodlesAreEatenOnlyWhileTheBoyIsByThePot) {
  struct Case {
    const char* what;
    bool vinegarFirst;
    bool eaten;
  };
  for (const Case& c : std::vector<Case>{{"the boy waiting", false, true}, {"the boy chased off", true, false}}) {
    SCOPED_TRACE(c.what);
    Level_31* level = Open();
    ASSERT_NE(level, nullptr);
    if (c.vinegarFirst) PourVinegar(level);
    level->UseGoods("d_pm", Zone(level, "sw31_guo"));
    EXPECT_EQ(Active(level->ctlAnim), c.eaten);
    EXPECT_EQ(Active(level->pmAnim), !c.eaten);
  }
}

}  // namespace
