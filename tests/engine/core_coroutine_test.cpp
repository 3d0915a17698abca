/*
 * Checks at which point of a frame a coroutine resumes and what ends it. Each test starts a
 * Routine on the host component, steps the world in frames of 1/60 s and reads a log or counter
 * that the coroutine changes through a reference. StartCoroutine runs the body up to its first
 * wait, so effects can show before any frame has run.
 */
#include <gtest/gtest.h>

#include "core_test_components.hpp"
#include "engine/platform/log.hpp"

using engine::Routine;

namespace {

class Host : public engine::Behaviour {};

struct CoroutineTest : ::testing::Test {
  engine::World world;
  // Initialisers run in declaration order, so the world exists before the object and the object
  // before its component.
  engine::GameObject* object = world.CreateObject("host");
  Host* host = object->AddComponent<Host>();
  std::vector<std::string> log;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0 / 60);
  }
};

Routine Waits(std::vector<std::string>& log, double game, double real) {
  co_await engine::WaitForSeconds{game};
  log.push_back("game");
  co_await engine::WaitForSecondsRealtime{real};
  log.push_back("real");
}

TEST_F(CoroutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
  world.time().SetTimeScale(0.5);
  host->StartCoroutine(Waits(log, 1.0, 1.0));
  Frames(110);  // 110 / 60 s real = 0.92 s game
  EXPECT_TRUE(log.empty());
  // 122 frames at half speed are 1.017 s of game time, just past the one-second wait.
  Frames(12);  // game time passes 1 s
  EXPECT_EQ(log, std::vector<std::string>{"game"});
  Frames(55);
  EXPECT_EQ(log.size(), 1u);
  // The second wait takes about 60 frames. Had it followed the time scale, it would have needed
  // about 120.
  Frames(6);  // one real second after the first wait ended
  EXPECT_EQ(log, (std::vector<std::string>{"game", "real"}));
}

Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");  // runs inside StartCoroutine
  co_await engine::WaitForNextFrame{};
  log.push_back("next");
  co_await engine::WaitForEndOfFrame{};
  log.push_back("drawn");
}

TEST_F(CoroutineTest, RunsAtOnceThenNextFrameThenAfterDrawing) {
  // Logging from the Draw phase places "draw" between the two resumptions, which proves that the
  // end-of-frame wait resumes after drawing.
  world.AddSystem(engine::FramePhase::Draw, [&] { log.push_back("draw"); });
  host->StartCoroutine(Steps(log));
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "next", "draw", "drawn"}));
}

Routine Forever(int& ticks) {
  for (;;) {
    // Counts before waiting, so the start itself gives one tick and each later resumption another.
    ++ticks;
    co_await engine::WaitForNextFrame{};
  }
}

TEST_F(CoroutineTest, DeactivationAndDestroyStopCoroutinesButDisablingDoesNot) {
  int ticks = 0;
  host->StartCoroutine(Forever(ticks));
  host->SetEnabled(false);
  Frames(2);
  // One tick at the start and one for each of the two frames, although the host is disabled.
  EXPECT_EQ(ticks, 3);
  object->SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 3);
  object->SetActive(true);
  Frames(2);
  EXPECT_EQ(ticks, 3) << "reactivation does not restart stopped coroutines";

  host->StartCoroutine(Forever(ticks));
  // Destroy does not take effect at once: the count goes from 3 to 4 at the start and to 5 in the
  // next frame, then stays there.
  world.Destroy(object);
  Frames(3);
  EXPECT_EQ(ticks, 5) << "ran at start and in the destroying frame only";
  EXPECT_EQ(world.coroutines().count(), 0u);
}

// The id arrives by pointer because it is unknown until StartCoroutine returns. The first wait
// keeps the body from reading it too early, as the log is still empty then.
Routine StopsItself(Host* host, std::vector<std::string>& log, const engine::CoroutineId* self) {
  co_await engine::WaitUntil{[&log] { return log.size() == 1; }};
  host->StopCoroutine(*self);  // frame destroyed only once control returns
  log.push_back("after stop");
  // The stopped coroutine runs on to this wait and is not resumed from it.
  co_await engine::WaitForNextFrame{};
  log.push_back("never");
}

TEST_F(CoroutineTest, WaitUntilAndStoppingFromInside) {
  engine::CoroutineId id = 0;
  id = host->StartCoroutine(StopsItself(host, log, &id));
  Frames(2);
  EXPECT_TRUE(log.empty());
  // Brings the log to one entry, which makes the awaited condition true.
  log.push_back("go");
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"go", "after stop"}));
}

TEST_F(CoroutineTest, InactiveObjectCannotStartCoroutines) {
  engine::LogCapture logs;
  object->SetActive(false);
  int ticks = 0;
  // An id of 0 means that nothing was started; the tick count shows that the body was not even
  // entered.
  EXPECT_EQ(host->StartCoroutine(Forever(ticks)), 0u);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(logs.contains(engine::LogLevel::Warning, "inactive"));
}

}  // namespace
