// Level 36 on its shipped template: mum's five-second timer, which no played ending times. A
// second door change starts it again from the beginning (it must not run twice as fast), fetching
// the noodles pauses it, a restart leaves no timer of the old level behind, and the boy stuck in
// his own glue takes no more taps while the ending fades in.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/game_controller.hpp"
#include "headless_game_test.hpp"
#include "levels/level_36.hpp"
#include "screens/frame_manager.hpp"
#include "timing/my_time_manager.hpp"

namespace {

struct Level_36Test : HeadlessGameTest {
  Level_36* Open() {
    auto* level = dynamic_cast<Level_36*>(FrameManager::Instance()->OpenFrame("Level_36", true));
    eng->Frame();
    GameController::Instance()->isInput = true;  // as the over pop-up's restart leaves it
    return level;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class C>
  static bool Active(const engine::Ref<C>& c) {
    return c && c->gameObject().activeSelf();
  }
  static bool Input() { return GameController::Instance()->isInput; }
  static std::size_t Registered(const MyTime* t) {
    return static_cast<std::size_t>(std::count(MyTimeManager::timers.begin(), MyTimeManager::timers.end(), t));
  }
};

TEST_F(Level_36Test, MumComesFiveSecondsAfterTheLastDoorChangeNotCountingTheFetch) {
  struct Case {
    const char* what;
    std::function<void(Level_36*, Level_36Test&)> after1s;  // done one second after the door moved
    double notYet;  // seconds after the first door change: mum is not out yet
    double outBy;   // ... and she is out by then
  };
  const std::vector<Case> cases = {
      {"door once", [](Level_36*, Level_36Test&) {}, 4.8, 5.3},
      {"door again after a second", [](Level_36* l, Level_36Test&) { Click(&l->menBtn->gameObject()); }, 5.8, 6.3},
      {"noodles fetched meanwhile", [](Level_36* l, Level_36Test&) { Click(l->d_pm.get()); }, 7.0, 7.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level_36* level = Open();
    ASSERT_NE(level, nullptr);
    level->isOn = true;  // the lullaby has played
    Click(&level->menBtn->gameObject());
    EXPECT_TRUE(Active(level->sw_sq));
    Seconds(1);
    c.after1s(level, *this);
    EXPECT_EQ(Registered(level->maTimer.get()), 1u);
    Seconds(c.notYet - 1);
    EXPECT_FALSE(Active(level->maComAnim));
    EXPECT_TRUE(Active(level->sw_sq));
    Seconds(c.outBy - c.notYet);
    EXPECT_TRUE(Active(level->maComAnim));
    EXPECT_FALSE(Active(level->sw_sq));
    EXPECT_FALSE(Input()) << "nothing can be done while mum catches him";
    Seconds(1.5);
    EXPECT_TRUE(level->IsOver());
  }
}

TEST_F(Level_36Test, WithTheGlueDownMumStaysStuckAndTheLevelPlaysOn) {
  Level_36* level = Open();
  ASSERT_NE(level, nullptr);
  level->isOn = true;
  level->UseGoods("d_js", nullptr);
  Click(&level->menBtn->gameObject());
  Seconds(5.3);
  EXPECT_TRUE(Active(level->majsComAnim));
  EXPECT_FALSE(Active(level->maComAnim));
  Seconds(2);
  EXPECT_TRUE(Input());
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_36Test, ARestartLeavesNoTimerOfTheOldLevel) {
  Level_36* level = Open();
  ASSERT_NE(level, nullptr);
  level->isOn = true;
  Click(&level->menBtn->gameObject());
  Seconds(2);
  const MyTime* old = level->maTimer.get();
  level = Open();
  EXPECT_EQ(Registered(old), 0u);
  Seconds(4);
  EXPECT_FALSE(Active(level->maComAnim)) << "the old level's timer did not reach the new level";
  EXPECT_FALSE(Active(level->sw_sq));
  EXPECT_FALSE(level->IsOver());
}

TEST_F(Level_36Test, TheBoyStuckInHisGlueTakesNoMoreTaps) {
  Level_36* level = Open();
  ASSERT_NE(level, nullptr);
  level->UseGoods("d_js", nullptr);
  Click(level->d_pm.get());
  Seconds(2.4);  // the fetch has ended in the glue
  EXPECT_TRUE(Active(level->sw_pb));
  EXPECT_TRUE(Active(level->xpComAnim));
  EXPECT_FALSE(Input()) << "a tap here would fetch again behind the ending";
  Seconds(2);
  EXPECT_TRUE(level->IsOver());
}

}  // namespace
