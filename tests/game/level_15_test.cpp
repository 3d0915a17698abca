// Level 15 on its shipped template: the pick-up handler the shell leaves on the bar. Every confirm
// of the pick-up panel schedules taking the shell from her hand again, a confirm while one waits
// adds none, and a restarted level's bar no longer runs it.

#include <gtest/gtest.h>

#include "core/game_controller.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "headless_game_test.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "levels/level_15.hpp"
#include "screens/frame_manager.hpp"
#include "timing/set_timeout.hpp"

namespace {

struct Level_15Test : HeadlessGameTest {
  Level_15* Open() {
    auto* level = dynamic_cast<Level_15*>(FrameManager::Instance()->OpenFrame("Level_15", true));
    eng->Frame();
    GameController::Instance()->isInput = true;
    return level;
  }
  static void Confirm() { Click(MenuFrame::Instance()->trueBtn.get()); }
  static int Pending() { return static_cast<int>(SetTimeout::mCallbackList.size()); }
};

TEST_F(Level_15Test, EachConfirmTakesTheShellAgainButNotTwiceWithinHalfASecond) {
  Level_15* level = Open();
  ASSERT_NE(level, nullptr);
  const int before = Pending();
  Click(level->mry_bk.get());
  Confirm();
  Confirm();  // a second confirm while the first waits
  EXPECT_EQ(Pending(), before + 1);
  Seconds(0.6);
  EXPECT_FALSE(level->dbkBtn->isTrue);
  EXPECT_EQ(Pending(), before);

  level->dbkBtn->SetValue(true);
  Click(level->ywDJ.get());  // a later pick-up in the same level
  Confirm();
  Seconds(0.6);
  EXPECT_FALSE(level->dbkBtn->isTrue) << "the handler stays on the bar for the rest of the level";
}

TEST_F(Level_15Test, ARestartedLevelNoLongerRunsTheOldHandler) {
  Level_15* level = Open();
  ASSERT_NE(level, nullptr);
  Click(level->mry_bk.get());
  Confirm();  // the reset is pending as the level restarts
  Level_15* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(MenuFrame::Instance()->getCallBack) << "the new level's bar starts without it";
  Click(again->ywDJ.get());
  Confirm();
  Seconds(1);
  EXPECT_TRUE(again->dbkBtn->isTrue) << "neither the old timeout nor the old handler reached the new shell";
  EXPECT_FALSE(again->isCollect);
}

}  // namespace
