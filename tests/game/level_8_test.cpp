// Level 8's rules on its shipped template: what a tap on the mouse does depends on the bar, the
// mouse jumps once and hides itself at its end (shown again, it stands still), the cape ends the mouse's
// taps and brings the noodles, and the hero flies past only while his cape still hangs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/engine.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_8.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_8Test : OpenLevelTest<Level_8> {
  void Frames(int n) {
    for (int i = 0; i < n; ++i) eng->Frame();
  }
  static void Click(engine::GameObject* go) {
    UGUIEventListener* listener = UGUIEventListener::Get(go);
    ASSERT_TRUE(listener->onClick) << go->name() << " takes no taps";
    listener->onClick(go);
  }
  static bool Held(const std::string& item) { return MenuFrame::Instance()->FindGoods(item) != nullptr; }
};

TEST_F(Level_8Test, ATapOnTheMouseDependsOnTheBar) {
  struct Case {
    const char* what;
    std::vector<const char*> held;
    bool jumps, stampede;
  };
  const std::vector<Case> cases = {
      {"nothing held: it jumps", {}, true, false},
      {"the cape held: it still jumps", {"pfDJ"}, true, false},
      {"the firecrackers held: it lights them", {"bxDJ"}, false, true},
      {"both held: the firecrackers win", {"pfDJ", "bxDJ"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    for (const char* item : c.held) MenuFrame::Instance()->AddGoods(item);
    level->ClickShu();
    EXPECT_EQ(level->shuJump->gameObject().activeSelf(), c.jumps);
    EXPECT_EQ(level->niuAnim1->gameObject().activeSelf(), c.stampede);
    EXPECT_EQ(level->niuAnim->gameObject().activeSelf(), !c.stampede) << "the idle cow gives way to the stampede";
    EXPECT_EQ(Held("bxDJ"), false) << "the mouse takes the firecrackers, and only them";
    for (const char* item : c.held) {
      if (std::string(item) == "bxDJ") continue;
      EXPECT_TRUE(Held(item)) << item;
    }
  }
}

TEST_F(Level_8Test, TheMouseJumpsOnceThenStandsOnTheJumpsLastPose) {
  engine::GameObject* mouse = level->shuJump->gameObject().Find("mouse");
  ASSERT_NE(mouse, nullptr);
  const float ground = mouse->rect().anchoredPosition.y;
  Click(level->shuBtn.get());
  float highest = ground;
  for (int i = 0; i < 75 && level->shuJump->gameObject().activeSelf(); ++i) {
    eng->Frame();
    highest = std::max(highest, mouse->rect().anchoredPosition.y);
  }
  EXPECT_GT(highest, ground + 50) << "the mouse leaves the floor";
  EXPECT_FALSE(level->shuJump->gameObject().activeSelf()) << "the jump hides itself at its end";
  EXPECT_TRUE(level->shuBtn->activeSelf()) << "the still mouse is back";

  // Shown again after its end, the jump only stands on its last pose, the mouse at rest.
  Click(level->shuBtn.get());
  for (int i = 0; i < 75; ++i) {
    eng->Frame();
    EXPECT_FLOAT_EQ(mouse->rect().anchoredPosition.y, ground);
  }
  EXPECT_TRUE(level->shuJump->gameObject().activeSelf());
  EXPECT_TRUE(GameController::Instance()->isInput) << "a shown jump that never starts leaves taps working";
}

TEST_F(Level_8Test, TheCapeEndsTheMouseTapsAndBringsTheNoodles) {
  level->UseGoods("pfDJ", level->gameObject().FindDeep("sw8_shuZone"));
  EXPECT_TRUE(level->shu_pifeng->activeSelf());
  EXPECT_FALSE(level->niuAnim->gameObject().activeSelf());
  EXPECT_TRUE(level->niuAnim2->gameObject().activeSelf());
  EXPECT_FALSE(UGUIEventListener::Get(level->shuBtn.get())->onClick) << "held firecrackers are harmless now";
  EXPECT_FALSE(level->pmDJ->activeSelf());
  Frames(175);  // the flight, and the frame after its end
  EXPECT_FALSE(level->shu_pmBtn->activeSelf());
  EXPECT_TRUE(level->pmDJ->activeSelf());
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_8Test, TheHeroFliesPastOnlyWhileHisCapeHangs) {
  Click(level->chuanghuBtn.get());
  EXPECT_TRUE(level->supermanAnim->gameObject().activeSelf());
  Frames(160);
  EXPECT_FALSE(level->supermanAnim->gameObject().activeSelf());
  EXPECT_TRUE(level->pfDJ->activeSelf()) << "the gag leaves the cape where it is";
  MenuFrame::Instance()->AddGoods(level->pfDJ.get());
  Click(level->chuanghuBtn.get());
  EXPECT_FALSE(level->supermanAnim->gameObject().activeSelf());
}

}  // namespace
