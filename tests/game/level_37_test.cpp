// Level 37 on its shipped template: the rules a played ending does not show. The spade at the
// mushroom fails only while the bird still sits on its branch, the seed sends the bird to the
// fence without starting the dig, and the dug-out mushroom cannot be picked up from under the
// noodle packet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_37.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_37Test : HeadlessGameTest {
  Level_37* Open() {
    auto* level = dynamic_cast<Level_37*>(FrameManager::Instance()->OpenFrame("Level_37", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static bool InBar(const std::string& goods) { return MenuFrame::Instance()->FindGoods(goods) != nullptr; }
};

TEST_F(Level_37Test, TheSpadeFailsOnlyWhileTheBirdWatchesOrInTheSnakesHole) {
  struct Case {
    const char* what;
    bool seedFirst;
    const char* zone;
    bool over;
    bool mushroomOut;
  };
  const std::vector<Case> cases = {
      {"at the mushroom, bird on its branch", false, "sw37_xg", true, false},
      {"at the mushroom, bird pecking its seed", true, "sw37_xg", false, true},
      {"in the snake's hole", false, "sw37_zd", true, false},
      {"in the snake's hole, bird pecking", true, "sw37_zd", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_37* level = Open();
    ASSERT_NE(level, nullptr);
    if (c.seedFirst) {
      level->UseGoods("d_fl", level->gameObject().FindDeep("sw37_gz"));
      EXPECT_FALSE(Active(level->gzAnim));
      EXPECT_TRUE(Active(level->bsAnim));
      Seconds(2.5);
      EXPECT_TRUE(GameController::Instance()->isInput) << "the seed alone starts no dig";
      EXPECT_FALSE(Active(level->d_xg));
    }
    engine::GameObject* zone = level->gameObject().FindDeep(c.zone);
    ASSERT_NE(zone, nullptr);
    level->UseGoods("d_zd", zone);
    Seconds(2.5);
    EXPECT_EQ(level->IsOver(), c.over);
    EXPECT_EQ(Active(level->d_xg), c.mushroomOut);
  }
}

TEST_F(Level_37Test, TheMushroomUnderTheNoodlesIsTakenOnlyOnceTheNoodlesAreGone) {
  Level_37* level = Open();
  ASSERT_NE(level, nullptr);
  level->d_xg->SetActive(true);  // dug out: the dig has its own test above
  Click(level->d_xg.get());
  EXPECT_TRUE(Active(level->d_xg));
  EXPECT_FALSE(InBar("d_xg"));
  Click(level->d_pm.get());
  EXPECT_TRUE(InBar("d_pm"));
  Click(level->d_xg.get());
  EXPECT_FALSE(Active(level->d_xg));
  EXPECT_TRUE(InBar("d_xg"));
}

}  // namespace
