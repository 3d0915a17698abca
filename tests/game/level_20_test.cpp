// Level 20 on its shipped template: the rules a played ending does not show. Which way the pinch
// faces, the spade with and without the lollipop, and the crab's five-second timeout against a
// restart (the old level's Close cancels it before the new level schedules its own).

#include <gtest/gtest.h>

#include <vector>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_20.hpp"
#include "screens/frame_manager.hpp"
#include "timing/set_timeout.hpp"
#include "ui/common_animation.hpp"

namespace {

// Drives the level by calling UseGoods, clicking the crab and writing its fields directly, then
// steps time with Seconds and reads back which objects are active, whether the input gate is open
// and whether the level is over. Loops and restarts go through Open, so each case begins on a
// newly opened level with the gate set open.
struct Level_20Test : HeadlessGameTest {
  Level_20* Open() {
    auto* level = dynamic_cast<Level_20*>(FrameManager::Instance()->OpenFrame("Level_20", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  // A null reference counts as inactive, so a missing object fails an expectation of true instead
  // of crashing, but satisfies an expectation of false.
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  static bool Active(const engine::Ref<MyAnimEvent>& a) { return a && a->gameObject().activeSelf(); }
  static bool Input() { return GameController::Instance()->isInput; }
};

TEST_F(Level_20Test, ThePinchFacesTheSideTheCrabStoodOn) {
  struct Case {
    float crabX;
    float turnY;
  };
  // Zero belongs to the left side: x = 0 expects a turn of 180, while 0.5 already expects 0.
  for (const Case& c : std::vector<Case>{{-120, 180}, {0, 180}, {0.5f, 0}, {120, 0}}) {
    SCOPED_TRACE("crab at x " + std::to_string(c.crabX));
    Level_20* level = Open();
    ASSERT_NE(level, nullptr);
    level->pxDJ->SetActive(true);  // out early: the timeout has its own test below
    eng->Frame();
    Click(level->pxDJ.get());
    EXPECT_TRUE(level->pxDJ->GetComponent<CommonAnimation>()->isPause);
    EXPECT_TRUE(Active(level->px_gongji));
    EXPECT_FALSE(Active(level->px_zoudong));
    EXPECT_FALSE(Input());
    engine::Vec3 at = level->pxDJ->rect().localPosition();
    // The crab is moved after the tap, so the expected turn holds only if the side is read when
    // the pinch appears, not when the crab is clicked.
    level->pxDJ->rect().SetLocalPosition({c.crabX, at.y, at.z});
    Seconds(0.5);
    EXPECT_FLOAT_EQ(level->pxDJ->rect().localPosition().x, c.crabX) << "the paused crab stands still";
    EXPECT_FALSE(Input()) << "nothing can be done while it raises its claws";
    // This makes 1.1 seconds since the tap, so the crab must give way to the pinch somewhere
    // between 0.5 and 1.1 seconds.
    Seconds(0.6);
    EXPECT_FALSE(Active(level->pxDJ));
    ASSERT_TRUE(Active(level->px_jiaShou));
    EXPECT_FLOAT_EQ(level->px_jiaShou->gameObject().rect().localEulerAngles.y, c.turnY);
  }
  // Carries on with the last case's level, whose pinch is already showing.
  Level_20* level = dynamic_cast<Level_20*>(FrameManager::Instance()->CurrentFrame());
  ASSERT_NE(level, nullptr);
  Seconds(2.5);
  EXPECT_TRUE(level->IsOver()) << "the pinch fails the level";
  EXPECT_FALSE(Input());
}

TEST_F(Level_20Test, TheSpadeMakesTheSisterCryOnlyBeforeHerLollipop) {
  struct Case {
    const char* what;
    bool lollipopFirst;
    bool crying;
  };
  for (const Case& c : std::vector<Case>{{"spade alone", false, true}, {"lollipop, then spade", true, false}}) {
    SCOPED_TRACE(c.what);
    Level_20* level = Open();
    ASSERT_NE(level, nullptr);
    if (c.lollipopFirst) {
      level->UseGoods("tgDJ", level->mmZone.get());
      EXPECT_FALSE(Active(level->mmZone));
      Seconds(2);
    }
    level->UseGoods("czDJ", level->sw_sb.get());
    EXPECT_FALSE(Active(level->sw_sb));
    EXPECT_TRUE(Active(level->sw_sb1));
    // Holds in both cases, so only mm_daku and the ending tell them apart.
    EXPECT_FALSE(Active(level->mmZone));
    EXPECT_EQ(Active(level->mm_daku), c.crying);
    Seconds(3);
    EXPECT_EQ(level->IsOver(), c.crying);
  }
}

TEST_F(Level_20Test, OnlyTheCrabInThePotMakesTheBowlCollectedAndARestartForgetsIt) {
  Level_20* level = Open();
  ASSERT_NE(level, nullptr);
  level->UseGoods("pmDJ", nullptr);
  EXPECT_FALSE(level->isCollect);
  // Reopened so that nothing done by pmDJ can account for the flag that pxDJ sets.
  level = Open();
  level->UseGoods("pxDJ", nullptr);
  EXPECT_TRUE(level->isCollect);
  EXPECT_TRUE(Active(level->sw_px));
  EXPECT_TRUE(Active(level->sw_px1));
  level = Open();
  EXPECT_FALSE(level->isCollect);
}

TEST_F(Level_20Test, ARestartKeepsTheNewCrabTimeoutAndLeavingCancelsIt) {
  Level_20* level = Open();
  ASSERT_NE(level, nullptr);
  Seconds(1);
  level = Open();  // restart: the first level's Close runs before the new one's Open
  // Now 5.5 seconds after the first opening but only 4.5 after the restart, so a surviving first
  // timeout would already have shown the crab.
  Seconds(4.5);
  EXPECT_FALSE(Active(level->pxDJ)) << "the first level's timeout did not carry over";
  Seconds(0.7);
  EXPECT_TRUE(Active(level->pxDJ)) << "the restarted level's own timeout survived";

  // The previous timeout has already fired; a new opening gives the leave something to cancel.
  Open();
  FrameManager::Instance()->OpenFrame("MainFrame", false);
  EXPECT_TRUE(SetTimeout::mCallbackList.empty()) << "leaving cancels the crab's timeout";
}

}  // namespace
