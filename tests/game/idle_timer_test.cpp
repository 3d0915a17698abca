// `idle` (and the explorer after each move) waits for a one-shot timer still running, as it does
// for a one-shot timeout: the level has something still to do. A paused or looping timer never
// ends by itself, so waiting for it would only run into the idle limit.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "automation/player_input.hpp"
#include "headless_game_test.hpp"
#include "timing/my_time.hpp"

namespace {

struct IdleTimerTest : HeadlessGameTest {};

TEST_F(IdleTimerTest, IdleWaitsOnlyForATimerThatWillEnd) {
  struct Case {
    const char* what;
    bool loop;
    std::function<void(MyTime&)> step;
    bool busy;
  };
  const std::vector<Case> cases = {
      {"running", false, [](MyTime& t) { t.Start(); }, true},
      {"paused", false, [](MyTime& t) { t.Start(); t.Pause(); }, false},
      {"continued", false, [](MyTime& t) { t.Start(); t.Pause(); t.Continue(); }, true},
      {"cancelled", false, [](MyTime& t) { t.Start(); t.Cancel(); }, false},
      {"looping", true, [](MyTime& t) { t.Start(); }, false},
      {"never started", false, [](MyTime&) {}, false},
  };
  ASSERT_FALSE(player_input::Busy());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MyTime timer(2, c.loop);
    c.step(timer);
    EXPECT_EQ(player_input::Busy(), c.busy);
  }
}

TEST_F(IdleTimerTest, SettleRunsUntilTheTimerHasEnded) {
  int ended = 0;
  MyTime timer(1.5f, false);
  timer.OnEnd = CallBack::Function([&ended] { ++ended; });
  timer.Start();
  const long before = player_input::FramesRun();
  ASSERT_TRUE(player_input::Settle(*eng));
  EXPECT_EQ(ended, 1);
  EXPECT_GE(player_input::FramesRun() - before, 90);
  EXPECT_FALSE(player_input::Busy());
}

}  // namespace
