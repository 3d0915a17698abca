/*
 * Drives the scheduler by hand, calling Update with fixed frame times and checking which handlers
 * ran, in what order and with what argument. The handlers are methods of small owner objects that
 * append their names to one shared list, so a test reads the order from the list and the times
 * from the owner. A fresh schedule goes into the global slot and the list is emptied before each
 * test. Tests with several phases empty the list again in between, so each expectation covers one
 * phase.
 */
#include "timing/ov_schedule.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Orvek::OVLoopHandler;
using Orvek::OVSchedule;

namespace {

std::vector<std::string> g_calls;

// A registration owner; its two methods make two distinct handlers.
struct Unit {
  explicit Unit(std::string n) : name(std::move(n)) {}
  std::string name;
  std::vector<float> args;
  // Runs inside the handler, while Update is still going through its registrations, so a test can
  // add and remove entries in the middle of a run.
  std::function<void()> also;
  void Tick(float dlt) {
    g_calls.push_back(name);
    args.push_back(dlt);
    if (also) also();
  }
  // Records under a different name and drops its argument, so args holds the values from Tick
  // alone.
  void Tock(float) { g_calls.push_back(name + ".tock"); }
  // Builds a new handler on each call. Tests remove and pause with a second one, so the schedule
  // has to match handlers by owner and method, not by object.
  OVLoopHandler tick() { return OVLoopHandler::Method(this, &Unit::Tick); }
  OVLoopHandler tock() { return OVLoopHandler::Method(this, &Unit::Tock); }
};

class OVScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    OVSchedule::SP = std::make_unique<OVSchedule>();
  }
  // Comes before the fixture's units are destroyed, so the schedule does not outlive the owners
  // its handlers point to.
  void TearDown() override { OVSchedule::SP.reset(); }
  OVSchedule& schedule() { return *OVSchedule::SP; }
  void Runs(int n, float dlt) {
    for (int i = 0; i < n; ++i) schedule().Update(dlt);
  }
  Unit a{"a"}, b{"b"}, c{"c"}, d{"d"};
};

using Calls = std::vector<std::string>;

TEST_F(OVScheduleTest, RunsByAscendingPriorityEntriesBeforeTimersBeforeRender) {
  // Registered in roughly the reverse of the expected order, so running in order of addition would
  // fail.
  schedule().AddScheduleRender(a.tick(), &a, false);
  schedule().AddScheduleTimer(b.tick(), &b, 0.0f, false);
  schedule().AddScheduleEntry(c.tick(), &c, false);
  schedule().AddScheduleEntry(d.tick(), &d, 100, false);
  schedule().AddScheduleEntry(d.tock(), &d, 500, false);  // same priority as c: the older runs first
  schedule().Update(0.25f);
  EXPECT_EQ(g_calls, (Calls{"d", "c", "d.tock", "b", "a"}));
  EXPECT_EQ(c.args, std::vector<float>{0.25f}) << "entries get the frame's delta time";
  EXPECT_EQ(b.args, std::vector<float>{0.0f}) << "timers get 0";
}

TEST_F(OVScheduleTest, RemovalAndAdditionDuringARunAreDeferred) {
  schedule().AddScheduleEntry(a.tick(), &a, 100, false);
  schedule().AddScheduleEntry(b.tick(), &b, 200, false);
  schedule().AddScheduleEntry(c.tick(), &c, 300, false);
  // a runs first, at 100. c, at 300, must be skipped in this same run although it was due, while d
  // must wait even though its priority 0 would put it in front.
  a.also = [&] {
    schedule().RemoveSchedule(a.tick(), &a);  // itself
    schedule().RemoveSchedule(c.tick(), &c);  // one not yet reached
    schedule().AddScheduleEntry(d.tick(), &d, 0, false);
  };
  schedule().Update(0.1f);
  EXPECT_EQ(g_calls, (Calls{"a", "b"})) << "the new entry waits for the next run";
  // The two left are b and d.
  EXPECT_EQ(schedule().count(), 2u) << "removed registrations are gone after the run";
  g_calls.clear();
  schedule().Update(0.1f);
  EXPECT_EQ(g_calls, (Calls{"d", "b"}));
}

TEST_F(OVScheduleTest, ARemovedRegistrationAddedAgainBeforeTheRunIsRevivedNotDuplicated) {
  schedule().AddScheduleEntry(a.tick(), &a, false);
  // An identical second registration adds nothing, so the count stays 1.
  schedule().AddScheduleEntry(a.tick(), &a, false);
  EXPECT_EQ(schedule().count(), 1u);
  schedule().RemoveSchedule(a.tick(), &a);
  schedule().AddScheduleEntry(a.tick(), &a, false);
  // Two runs must give two calls; a duplicate would give four.
  Runs(2, 0.1f);
  EXPECT_EQ(g_calls, (Calls{"a", "a"}));
  EXPECT_EQ(schedule().count(), 1u);
}

TEST_F(OVScheduleTest, PauseResumeAndRemoveAllWorkPerTarget) {
  schedule().AddScheduleEntry(a.tick(), &a, false);
  schedule().AddScheduleEntry(a.tock(), &a, false);
  schedule().AddScheduleEntry(b.tick(), &b, true);  // starts paused
  schedule().Update(0.1f);
  EXPECT_EQ(g_calls, (Calls{"a", "a.tock"}));
  g_calls.clear();
  schedule().ResumeShcedule(b.tick(), &b);
  schedule().PauseShcedule(a.tock(), &a);
  schedule().Update(0.1f);
  EXPECT_EQ(g_calls, (Calls{"a", "b"}));
  g_calls.clear();
  // Takes out both of a's handlers, the running tick and the paused tock, without naming either.
  schedule().RemoveAllSchedule(&a);
  schedule().Update(0.1f);
  EXPECT_EQ(g_calls, Calls{"b"});
  EXPECT_EQ(schedule().count(), 1u);
}

// One timer set-up and the runs expected to call it. Times are in seconds, and frame is what each
// Update is given.
struct TimerCase {
  const char* name;
  float interval, delay;
  int repeat;
  float frame;
  int runs;
  std::vector<int> callsInRun;  // 1-based runs that call the handler
  std::size_t countAfter;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of raw
// bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class OVScheduleTimerTest : public OVScheduleTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(OVScheduleTimerTest, CallsOnItsScheduleAndRemovesItselfWhenLimited) {
  const TimerCase& t = GetParam();
  schedule().AddScheduleTimer(a.tick(), &a, t.interval, t.delay, t.repeat, 1000, false);
  std::vector<int> called;
  for (int run = 1; run <= t.runs; ++run) {
    // Tick adds one argument per call, so a longer list after Update means this run called the
    // handler.
    const std::size_t before = a.args.size();
    schedule().Update(t.frame);
    if (a.args.size() != before) called.push_back(run);
  }
  EXPECT_EQ(called, t.callsInRun);
  EXPECT_EQ(schedule().count(), t.countAfter);
  for (float arg : a.args) EXPECT_EQ(arg, 0.0f);
}

// A repeat of -1 leaves the timer registered, hence a final count of 1. In "limited", 1 s on 0.5 s
// frames is due every second run, so the third call comes in run 6, the timer goes, and runs 7 to
// 10 stay silent.
INSTANTIATE_TEST_SUITE_P(
    OVScheduleTimers, OVScheduleTimerTest,
    ::testing::Values(
        // Every 2 s on 0.5 s frames, for ever; time past one interval is not made up.
        TimerCase{"forever", 2, 0, -1, 0.5f, 12, {4, 8, 12}, 1},
        TimerCase{"coarse_frames", 1, 0, -1, 2.5f, 3, {1, 2, 3}, 1},
        // 3 s delay then every 2.5 s, twice: the delay's run keeps the 2 s from before it, so the
        // second call comes in the very next run, and the timer goes.
        TimerCase{"delayed_twice", 2.5f, 3, 2, 1, 8, {3, 4}, 0},
        TimerCase{"limited", 1, 0, 3, 0.5f, 10, {2, 4, 6}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(OVScheduleTest, AddingATimerAgainRestartsItWithTheNewValues) {
  schedule().AddScheduleTimer(a.tick(), &a, 1.0f, false);
  Runs(3, 0.25f);  // 0.75 s into its interval
  schedule().AddScheduleTimer(a.tick(), &a, 0.5f, 0.0f, 1, 1000, false);
  EXPECT_EQ(schedule().count(), 1u);
  // The old timer would have reached its 1 s here, and 0.75 s of kept time would also exceed the
  // new 0.5 s. No call shows that the elapsed time was dropped.
  Runs(1, 0.25f);
  EXPECT_TRUE(a.args.empty()) << "restarted from zero";
  Runs(1, 0.25f);
  EXPECT_EQ(a.args.size(), 1u);
  EXPECT_EQ(schedule().count(), 0u) << "one repeat only now";
}

}  // namespace
