// Level 16 on its shipped template: the rules a played ending does not show. The drink is taken
// only once the sister has gone, and the pot takes the noodles only once Mum is asleep.

#include <gtest/gtest.h>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_16.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_16Test : HeadlessGameTest {
  Level_16* Open() {
    auto* level = dynamic_cast<Level_16*>(FrameManager::Instance()->OpenFrame("Level_16", true));
    eng->Frame();
    GameController::Instance()->isInput = true;
    return level;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static bool Holds(const char* item) { return MenuFrame::Instance()->FindGoods(item) != nullptr; }
};

TEST_F(Level_16Test, TheDrinkIsTakenOnlyOnceTheSisterHasGone) {
  struct Case {
    const char* what;
    bool sisterThere;
    bool taken, told;
  } cases[] = {
      {"sister by the table: she tells", true, false, true},
      {"sister gone: the drink goes into the bar", false, true, false},
  };
  for (const Case& c : cases) {
    Level_16* level = Open();
    ASSERT_NE(level, nullptr);
    level->mmZone->SetActive(c.sisterThere);
    Click(level->jiuBtn.get());
    EXPECT_EQ(Holds("jiuBtn"), c.taken) << c.what;
    EXPECT_EQ(Active(level->jiuBtn), !c.taken) << c.what;
    EXPECT_EQ(Active(level->mm2), c.told) << c.what;
    EXPECT_FALSE(Active(level->mmZone)) << c.what;
  }
}

// The pot's zone waits for Mum to fall asleep (the end of her drink), so the noodles cannot be
// cooked under her eyes.
TEST_F(Level_16Test, ThePotTakesTheNoodlesOnlyOnceMumIsAsleep) {
  Level_16* level = Open();
  ASSERT_NE(level, nullptr);
  engine::GameObject* pot = level->gameObject().FindDeep("guoZone");
  ASSERT_NE(pot, nullptr);
  EXPECT_FALSE(pot->activeSelf());
  level->UseGoods("jiuBtn", level->maZone.get());
  EXPECT_FALSE(Active(level->maZone));
  Seconds(1);
  EXPECT_FALSE(pot->activeSelf()) << "Mum is still drinking";
  Seconds(2.2);
  EXPECT_TRUE(pot->activeSelf());
}

}  // namespace
