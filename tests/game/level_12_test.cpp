// Level 12's flyover on its shipped template: the plane comes four seconds after the level opens,
// and a restart before then starts the wait again instead of inheriting the old level's.

#include <gtest/gtest.h>

#include "headless_game_test.hpp"
#include "engine/engine.hpp"
#include "levels/level_12.hpp"
#include "screens/frame_manager.hpp"

namespace {

struct Level_12Test : HeadlessGameTest {
  Level_12* Open() {
    auto* level = dynamic_cast<Level_12*>(FrameManager::Instance()->OpenFrame("Level_12", true));
    eng->Frame();
    return level;
  }
  static bool Flying(const Level_12* level) { return level->sw12_fj->gameObject().activeSelf(); }
};

TEST_F(Level_12Test, ThePlaneComesFourSecondsAfterOpening) {
  Level_12* level = Open();
  ASSERT_NE(level, nullptr);
  Seconds(3.8);
  EXPECT_FALSE(Flying(level));
  EXPECT_FALSE(level->bomb->activeInHierarchy());
  Seconds(0.4);
  EXPECT_TRUE(Flying(level));
  Seconds(2.5);
  EXPECT_TRUE(level->bomb->activeInHierarchy()) << "the bomb has landed in the garden";
}

TEST_F(Level_12Test, ARestartWaitsTheFullFourSecondsAgain) {
  ASSERT_NE(Open(), nullptr);
  Seconds(2);
  Level_12* level = Open();
  ASSERT_NE(level, nullptr);
  Seconds(2.5);
  EXPECT_FALSE(Flying(level)) << "the first level's wait must not carry over";
  Seconds(1.7);
  EXPECT_TRUE(Flying(level)) << "the restarted level's own wait still runs";
}

}  // namespace
