// What `idle` waits for among the tweens of the level shown: a one-shot tween (a fade) is something
// about to finish; a looping one, or one moving something the player can tap (a packet drifting off,
// to be caught in time), keeps nothing busy.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "automation/script_runner.hpp"
#include "headless_game_test.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/ugui_event_listener.hpp"
#include "screens/frame_manager.hpp"
#include "ui/common_animation.hpp"

namespace {

struct IdleTweenTest : HeadlessGameTest {
};

TEST_F(IdleTweenTest, IdleWaitsForOneShotTweensOfWhatCannotBeTapped) {
  struct Case {
    const char* what;
    float time;
    bool loop;
    bool tappable;
    bool playingAfterIdle;
  };
  const std::vector<Case> cases = {
      {"a half-second fade is waited for", 0.6f, false, false, false},
      {"a slow one-shot slide too", 20, false, false, false},
      {"a looping tween never ends, so it is not waited for", 0.6f, true, false, true},
      {"a packet drifting off is there to be tapped in time, not waited out", 20, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(PlayLines("open Level_89\nidle\n"));
    LevelFrame* level = FrameManager::Instance()->CurrentFrame();
    ASSERT_NE(level, nullptr);
    engine::GameObject* cup = level->gameObject().FindDeep("cup");
    ASSERT_NE(cup, nullptr);
    auto* tween = cup->AddComponent<CommonAnimation>();
    tween->alpha = true;
    tween->alphaList = {1, 0};
    tween->time = c.time;
    tween->isLoop = c.loop;
    UGUIEventListener::Get(cup)->onClick =
        c.tappable ? UGUIEventListener::VoidDelegate::Bind(level, [](engine::GameObject*) {}) : nullptr;
    tween->Play();
    ASSERT_TRUE(tween->IsPlayingOnce() || c.loop);
    ASSERT_TRUE(PlayLines("idle\n"));
    EXPECT_EQ(tween->IsPlayingOnce() || (c.loop && cup->activeInHierarchy()), c.playingAfterIdle);
  }
}

}  // namespace
