/*
 * Runs MyTime timers in a World stepped by sixtieths of a second and checks their callbacks, ratio
 * and registration. Start enters a timer in the static list MyTimeManager::timers, the manager
 * component advances what it finds there each frame, and a timer that ends without looping leaves
 * the list. Calls counts the callbacks of one timer, and Registered looks a timer up by its
 * address.
 */
#include "timing/my_time.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.hpp"
#include "timing/my_time_manager.hpp"

namespace {

// Counts the callbacks of one timer.
struct Calls {
  int start = 0, update = 0, end = 0, loop = 0, pause = 0, resume = 0, cancel = 0;
  // The callbacks hold a pointer to this object, so it has to stay in place for as long as the
  // timer may call them.
  void Watch(MyTime& t) {
    t.OnStart = CallBack::Function([this] { ++start; });
    t.OnUpdate = CallBack::Function([this] { ++update; });
    t.OnEnd = CallBack::Function([this] { ++end; });
    t.OnLoop = CallBack::Function([this] { ++loop; });
    t.OnPause = CallBack::Function([this] { ++pause; });
    t.OnContinue = CallBack::Function([this] { ++resume; });
    t.OnCancel = CallBack::Function([this] { ++cancel; });
  }
};

bool Registered(const MyTime& t) {
  return std::count(MyTimeManager::timers.begin(), MyTimeManager::timers.end(), &t) > 0;
}

class MyTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { world.CreateObject("Timers")->AddComponent<MyTimeManager>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0 / 60);
  }
  engine::World world;
  Calls calls;
};

TEST_F(MyTimeTest, PausingPushesTheEndBackAndKeepsTheRatio) {
  MyTime timer(5, false);
  calls.Watch(timer);
  timer.Start();
  EXPECT_EQ(calls.start, 1);
  Frames(120);  // 2 s
  timer.Pause();
  const float atPause = timer.Ratio();
  EXPECT_NEAR(atPause, 0.4f, 0.01f);
  Frames(180);  // paused for 3 s
  EXPECT_NEAR(timer.Ratio(), atPause, 1e-4f);
  EXPECT_EQ(calls.update, 300) << "OnUpdate runs every frame, pause included";
  timer.Continue();
  EXPECT_EQ(calls.resume, 1);
  // Five seconds plus a three second pause make the end due at frame 480. 300 + 178 stops two
  // frames short, and four more go two past it, which leaves room for float error.
  Frames(178);  // 7.97 s after the start
  EXPECT_EQ(calls.end, 0);
  EXPECT_TRUE(timer.IsStart);
  Frames(4);  // 8.03 s
  EXPECT_EQ(calls.end, 1);
  EXPECT_EQ(timer.FinishCount, 1);
  EXPECT_FALSE(timer.IsStart);
  EXPECT_FALSE(Registered(timer));
  EXPECT_EQ(timer.Ratio(), 0);
}

TEST_F(MyTimeTest, ACancelledTimerIsSilentUntilResetAndStartingItAgainDoesNotDoubleItsSpeed) {
  MyTime timer(1, false);
  calls.Watch(timer);
  timer.Start();
  Frames(10);
  timer.Cancel();
  const int updates = calls.update;
  Frames(120);
  EXPECT_EQ(calls.update, updates);
  EXPECT_EQ(calls.end, 0);
  EXPECT_TRUE(Registered(timer)) << "a cancelled timer stays registered";

  timer.Start();  // still registered: must be advanced once per frame, not twice
  EXPECT_EQ(std::count(MyTimeManager::timers.begin(), MyTimeManager::timers.end(), &timer), 1);
  // A fresh second takes 60 frames. Had the ten frames before Cancel been kept, the end would come
  // at about 50; with two entries in the list, at about 30.
  Frames(58);
  EXPECT_EQ(calls.end, 0);
  Frames(4);
  EXPECT_EQ(calls.end, 1);
  EXPECT_EQ(timer.StartCount, 2);
}

TEST_F(MyTimeTest, ResetOnAnEndedTimerMarksItRunningButNothingAdvancesIt) {
  MyTime timer(0.1f, false);
  calls.Watch(timer);
  timer.Start();
  Frames(10);
  ASSERT_EQ(calls.end, 1);
  // Reset sets IsStart but does not enter the timer in the list again, so CurTime stands still.
  timer.Reset();
  const float cur = timer.CurTime;
  const int updates = calls.update;
  Frames(30);
  EXPECT_TRUE(timer.IsStart);
  EXPECT_EQ(timer.CurTime, cur);
  EXPECT_EQ(calls.update, updates);
}

TEST_F(MyTimeTest, ALoopingTimerRunsOnLoopEveryFramePastItsEndUntilReset) {
  // 0.51 s is 30.6 frames, so frame 31 is the first one past the end.
  MyTime timer(0.51f, true);
  calls.Watch(timer);
  timer.Start();
  Frames(40);
  EXPECT_EQ(calls.loop, 10);  // frames 31..40
  EXPECT_EQ(calls.end, 0);
  timer.Reset();
  // Ten frames after Reset are far from the 31 needed, so the loop count stays where it was.
  Frames(10);
  EXPECT_EQ(calls.loop, 10);
  EXPECT_TRUE(Registered(timer));
}

TEST_F(MyTimeTest, ATimerEndingInTheWalkLeavesItAtOnceAndTheNextWaitsAFrame) {
  // 0.11 s is 6.6 frames, so the short timer ends on the seventh.
  MyTime shortOne(0.11f, false), longOne(5, false);
  shortOne.Start();
  longOne.Start();
  Frames(7);  // the short one ends in this walk
  EXPECT_FALSE(Registered(shortOne));
  EXPECT_NEAR(longOne.CurTime, 6.0f / 60, 1e-5f) << "it moved into the ended timer's place";
  Frames(1);
  EXPECT_NEAR(longOne.CurTime, 7.0f / 60, 1e-5f);
}

TEST_F(MyTimeTest, ATimerDestroyedWhileRegisteredIsNeverTouchedAgain) {
  auto owned = std::make_unique<MyTime>(0.1f, false);
  auto other = std::make_unique<MyTime>(1, false);
  other->Start();
  owned->Start();
  // The timer is destroyed from inside its own callback, in the middle of the manager's walk, so
  // the walk must not use it after the call returns.
  owned->OnEnd = CallBack::Function([&] { owned.reset(); });  // its owner drops it on the end
  Frames(10);
  EXPECT_EQ(owned, nullptr);
  other.reset();
  // The list is static and shared by all tests, so this also relies on earlier timers having left
  // it.
  EXPECT_TRUE(MyTimeManager::timers.empty());
  Frames(2);  // AddressSanitizer watches the walk
}

}  // namespace
