// Level 11's rules on its shipped template: what a tap on the noodles does depends on mother
// being dazed and on the broken window, and the ball's throw follows the zone it lands on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_game_test.hpp"
#include "engine/engine.hpp"
#include "levelplay/menu_frame.hpp"
#include "levels/level_11.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_11Test : OpenLevelTest<Level_11> {
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a->gameObject().activeSelf(); }
};

TEST_F(Level_11Test, NoodleTapFollowsMothersState) {
  struct Case {
    const char* what;
    bool dazed, windowBroken;
    bool taken, caught, caughtByWindow;
  };
  const std::vector<Case> cases = {
      {"mother watching", false, false, false, true, false},
      {"mother watching, window broken", false, true, false, false, true},
      {"mother dazed", true, false, true, false, false},
      {"mother dazed wins over the window", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    level->mamaYun->SetActive(c.dazed);
    level->meimei_boli->gameObject().SetActive(c.windowBroken);
    level->ClickPaoMian();
    EXPECT_EQ(MenuFrame::Instance()->FindGoods("paomian") != nullptr, c.taken);
    EXPECT_EQ(level->paomian->activeSelf(), !c.taken);
    EXPECT_EQ(Active(level->mamaFind), c.caught);
    EXPECT_EQ(Active(level->mamaFind2), c.caughtByWindow);
  }
}

TEST_F(Level_11Test, BallThrowFollowsTheZone) {
  struct Case {
    const char* zone;
    bool atMother, atWindow;
  };
  const std::vector<Case> cases = {
      {"MeiLeft", true, false},
      {"MeiRight", false, true},
      {"sw11_zao", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Open();
    engine::GameObject* zone = level->gameObject().Find(c.zone);
    ASSERT_NE(zone, nullptr);
    level->UseGoods("qiuBtn", zone);
    EXPECT_EQ(Active(level->meimei_ma), c.atMother);
    EXPECT_EQ(Active(level->meimei_boli), c.atWindow);
    EXPECT_FALSE(level->mamaYun->activeSelf()) << "mother is dazed only once the ball has hit";
  }
}

// Mother stays dazed for the rest of the attempt: the cat can no longer give the player away.
TEST_F(Level_11Test, DazedMotherStopsTheCatTrap) {
  level->UseGoods("qiuBtn", level->gameObject().Find("MeiLeft"));
  for (int i = 0; i < 3 * 60; ++i) eng->Frame();
  EXPECT_TRUE(level->mamaYun->activeSelf());
  EXPECT_FALSE(level->gameObject().Find("sw11_mao")->activeSelf());
}

}  // namespace
