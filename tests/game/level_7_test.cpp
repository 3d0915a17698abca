// Level 7's wiring on its shipped template: the slippers and the noodles can be taken only once
// the animation that uncovers them has ended, and the boy's jump can be started once only.
// (The endings themselves are played by tests/scripts/level_7_*.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_7.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_7Test : OpenLevelTest<Level_7> {
  static void Tap(engine::GameObject* go) {
    engine::PointerEventData tap;
    UGUIEventListener::Get(go)->OnPointerClick(tap);
  }
};

TEST_F(Level_7Test, UncoveredItemsCanBeTakenOnlyOnceTheirAnimationHasEnded) {
  struct Case {
    engine::GameObject* item;
    MyAnimEvent* uncoveredBy;
  };
  const std::vector<Case> cases = {{level->d_mm.get(), level->hbAnim.get()},
                                   {level->d_pm.get(), level->xmAnim.get()}};
  for (const Case& c : cases) {
    ASSERT_NE(c.item, nullptr);
    ASSERT_NE(c.uncoveredBy, nullptr);
    SCOPED_TRACE(c.item->name());
    // Shown early (as a player could see it mid-animation): a tap takes nothing yet.
    c.item->SetActive(true);
    Tap(c.item);
    EXPECT_TRUE(c.item->activeSelf());
    EXPECT_EQ(MenuFrame::Instance()->FindGoods(c.item->name()), nullptr);

    c.uncoveredBy->onEndEvent();
    Tap(c.item);
    EXPECT_FALSE(c.item->activeSelf());
    EXPECT_NE(MenuFrame::Instance()->FindGoods(c.item->name()), nullptr);
  }
}

TEST_F(Level_7Test, TheBoyJumpsOnTheFirstTapOnly) {
  engine::GameObject& jump = level->jumpAnim->gameObject();
  Tap(level->sw_xm.get());
  EXPECT_TRUE(jump.activeSelf());

  // Back to the start, with the gate open again, as if the jump had never run.
  jump.SetActive(false);
  level->sw_xm->SetActive(true);
  GameController::Instance()->isInput = true;
  Tap(level->sw_xm.get());
  EXPECT_FALSE(jump.activeSelf()) << "the first tap stopped the boy's clicks";
}

}  // namespace
