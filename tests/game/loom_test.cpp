/*
 * Work queued from any thread waits in Loom until the world runs a frame, and then runs on that
 * frame's thread. The tests drive frames by hand, so they know when each piece is due.
 */
#include "sdk/loom.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/world.hpp"

namespace {

using Orvek::Loom;

// The world is a member, so it exists before Initialize and outlives ClearQueues, which keeps one
// test's work from reaching the next.
class LoomTest : public ::testing::Test {
 protected:
  LoomTest() { Loom::Initialize(); }
  ~LoomTest() override { Loom::ClearQueues(); }
  engine::World world;
};

TEST_F(LoomTest, WorkQueuedOnAnotherThreadRunsOnTheMainThreadNextFrame) {
  std::vector<int> seen;
  std::thread::id ranOn;
  std::thread producer([&] {
    for (int i = 0; i < 3; ++i)
      Loom::QueueOnMainThread(
          [&](const std::any& p) {
            seen.push_back(std::any_cast<int>(p));
            ranOn = std::this_thread::get_id();
          },
          i);
  });
  // Joined first, so the lists are never touched by two threads.
  producer.join();
  EXPECT_TRUE(seen.empty());
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LoomTest, DelayedWorkWaitsForGameTimeAndWorkQueuedByWorkWaitsAFrame) {
  int delayed = 0, chained = 0;
  world.RunFrame(1.0 / 60);
  Loom::QueueOnMainThread([&](const std::any&) { ++delayed; }, {}, 0.5f);
  Loom::QueueOnMainThread([&](const std::any&) {
    Loom::QueueOnMainThread([&](const std::any&) { ++chained; });
  });
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(chained, 0);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(chained, 1);
  // Half a second is 30 frames: 27 have run after this loop, 37 after the next.
  for (int i = 0; i < 25; ++i) world.RunFrame(1.0 / 60);
  EXPECT_EQ(delayed, 0);
  for (int i = 0; i < 10; ++i) world.RunFrame(1.0 / 60);
  EXPECT_EQ(delayed, 1);
}

TEST_F(LoomTest, OneHiddenLoomPerWorld) {
  Loom* first = Loom::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Loom::Current(), first);
  EXPECT_EQ(first->gameObject().name(), "Loom");
}

}  // namespace
