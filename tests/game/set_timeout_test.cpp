/*
 * Checks when and in what order delayed callbacks run. Entries sit in a static table,
 * SetTimeout::mCallbackList, which the component on the "Timeouts" object walks as the world runs
 * its frames; handlers note their names in g_ran, which the tests compare. The table outlives a
 * test's world, so the fixture empties it before and after each test. Delays are chosen against
 * frames of 1/60 s, so the frame counts decide what is due.
 */
#include "timing/set_timeout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace {

std::vector<std::string> g_ran;

// Each handler is a method of its own step object, so callbacks compare by (object, method).
struct Step : engine::Behaviour {
  std::string name;
  // Optional extra work done inside the handler, and so in the middle of the table's walk. It is
  // tested first because calling an empty std::function throws.
  std::function<void()> also;
  void Run() {
    g_ran.push_back(name);
    if (also) also();
  }
};

class SetTimeoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ran.clear();
    SetTimeout::RemoveAll();
    timeouts->AddComponent<SetTimeout>();
  }
  // Runs before the fixture's world is destroyed, so no entry bound to one of its steps is left in
  // the static table for the next test.
  void TearDown() override { SetTimeout::RemoveAll(); }

  Step* MakeStep(const std::string& name) {
    auto* s = world.CreateObject(name)->AddComponent<Step>();
    s->name = name;
    return s;
  }
  // Builds a new CallBack on each call, yet two made for the same step compare equal, which is how
  // contains and remove find an entry.
  static CallBack Of(Step* s) { return CallBack::Method(s, &Step::Run); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0 / 60);
  }
  float Now() const { return static_cast<float>(world.time().realtimeSinceStartup()); }

  engine::World world;
  engine::GameObject* timeouts = world.CreateObject("Timeouts");
};

using Ran = std::vector<std::string>;

// Thirty frames make 0.5 s, just short of 0.505, and the thirty-first makes about 0.517. The odd
// delay keeps the due time off a frame boundary, where rounding could decide. "now" is added last
// but runs first, as the others are not yet due.
TEST_F(SetTimeoutTest, DueEntriesRunInTheOrderAddedAndZeroDelayRunsInTheNextWalk) {
  SetTimeout::add(0.505f, Of(MakeStep("a")), true);
  SetTimeout::add(0.505f, Of(MakeStep("b")), true);
  SetTimeout::add(0, Of(MakeStep("now")), true);
  Frames(1);
  EXPECT_EQ(g_ran, Ran{"now"});
  Frames(29);  // 0.5 s
  EXPECT_EQ(g_ran, Ran{"now"});
  Frames(1);
  EXPECT_EQ(g_ran, (Ran{"now", "a", "b"}));
  Frames(60);
  EXPECT_EQ(g_ran.size(), 3u) << "one-shot entries run once";
  EXPECT_TRUE(SetTimeout::mCallbackList.empty());
}

TEST_F(SetTimeoutTest, AnEqualPendingCallbackKeepsTheFirstRegistrationUntilItHasRun) {
  Step* s = MakeStep("s");
  SetTimeout::add(1, Of(s), true);
  SetTimeout::add(0.1f, Of(s), true);
  EXPECT_EQ(SetTimeout::mCallbackList.size(), 1u);
  // At 0.5 s the ignored 0.1 s delay would long have fired; 61 frames, about 1.017 s, pass the
  // first registration's 1 s.
  Frames(30);
  EXPECT_TRUE(g_ran.empty()) << "the second, shorter delay was ignored";
  Frames(31);
  EXPECT_EQ(g_ran, Ran{"s"});
  EXPECT_FALSE(SetTimeout::contains(Of(s)));

  SetTimeout::add(0.1f, Of(s), true);  // allowed again once it has run
  Frames(7);
  EXPECT_EQ(g_ran, (Ran{"s", "s"}));
}

TEST_F(SetTimeoutTest, RemoveCancelsOnlyAPendingEntryAndSaysWhetherItDid) {
  Step* kept = MakeStep("kept");
  Step* cancelled = MakeStep("cancelled");
  SetTimeout::add(0.2f, Of(kept), true);
  SetTimeout::add(0.2f, Of(cancelled), true);
  EXPECT_FALSE(SetTimeout::remove(Of(MakeStep("stranger"))));
  EXPECT_EQ(SetTimeout::mCallbackList.size(), 2u);
  EXPECT_TRUE(SetTimeout::remove(Of(cancelled)));
  EXPECT_FALSE(SetTimeout::remove(Of(cancelled)));
  Frames(20);
  EXPECT_EQ(g_ran, Ran{"kept"});
}

// The clock goes on while the component is inactive. The 210th frame reaches 3.5 s and one walk
// makes up the runs due at 1, 2 and 3 s. Each next due time is the previous one plus the delay, so
// 4 s follows: 239 frames (3.98 s) are too few and 241 (4.02 s) enough.
TEST_F(SetTimeoutTest, ARepeatingEntryThatFellBehindCatchesUpFromItsDueTimes) {
  SetTimeout::add(1, Of(MakeStep("tick")), false);
  timeouts->SetActive(false);  // nothing walks the table for 3.5 s
  Frames(209);
  timeouts->SetActive(true);
  Frames(1);
  EXPECT_EQ(g_ran.size(), 3u) << "due at 1, 2 and 3 s";
  ASSERT_EQ(SetTimeout::mCallbackList.size(), 1u);
  EXPECT_NEAR(SetTimeout::mCallbackList[0].endTime - Now(), 0.5f, 1e-4f) << "next due at 4 s, not 4.5 s";
  Frames(29);
  EXPECT_EQ(g_ran.size(), 3u);
  Frames(2);
  EXPECT_EQ(g_ran.size(), 4u);
}

// All three are due by the seventh frame, about 0.117 s. The first handler removes the entry after
// itself and appends one, so the walk must neither skip "third" nor stop at the length the table
// had when it began.
TEST_F(SetTimeoutTest, CallbacksMayAddAndRemoveEntriesDuringTheWalk) {
  Step* first = MakeStep("first");
  Step* doomed = MakeStep("doomed");
  Step* third = MakeStep("third");
  Step* late = MakeStep("late");
  first->also = [&] {
    EXPECT_TRUE(SetTimeout::remove(Of(doomed)));
    SetTimeout::add(0, Of(late), true);
  };
  SetTimeout::add(0.1f, Of(first), true);
  SetTimeout::add(0.1f, Of(doomed), true);
  SetTimeout::add(0.1f, Of(third), true);
  Frames(7);
  EXPECT_EQ(g_ran, (Ran{"first", "third", "late"})) << "an entry added by the walk runs in the same walk";
}

TEST_F(SetTimeoutTest, AnEntryWhoseOwnerWasDestroyedIsDroppedAndNeverRuns) {
  Step* level = MakeStep("level");
  Step* other = MakeStep("other");
  int lambdaRuns = 0;
  const CallBack bound = CallBack::Bind(level, [&] { ++lambdaRuns; });
  SetTimeout::add(0.5f, Of(level), true);
  SetTimeout::add(0.2f, bound, false);
  SetTimeout::add(0.5f, Of(other), true);

  // Made before Destroy because level dangles once the frame has ended, and the later contains
  // check still needs the callback.
  const CallBack levelStep = Of(level);
  world.Destroy(&level->gameObject());  // a level closed during its delays
  Frames(1);                            // gone at the end of this frame
  EXPECT_FALSE(SetTimeout::contains(levelStep)) << "an entry that can never run is not pending";
  EXPECT_FALSE(SetTimeout::contains(bound));
  // The owner goes at the end of a frame, after that frame's walk, so it takes another walk to
  // take its entries out of the table.
  Frames(1);
  ASSERT_EQ(SetTimeout::mCallbackList.size(), 1u) << "the walk removed both dead entries";
  Frames(60);
  EXPECT_EQ(g_ran, Ran{"other"});
  EXPECT_EQ(lambdaRuns, 0);
}

TEST_F(SetTimeoutTest, TheTableFollowsRealTimeWhileAdd2FollowsGameTime) {
  world.time().SetTimeScale(0.5);
  SetTimeout::add(0.505f, Of(MakeStep("real")), true);
  timeouts->GetComponent<SetTimeout>()->add2(0.505f, Of(MakeStep("game")));
  EXPECT_EQ(SetTimeout::mCallbackList.size(), 1u) << "add2 is not part of the table";
  // At half speed 31 frames are about 0.517 s of real time but only 0.258 s of game time; 62
  // frames bring game time to 0.517 s.
  Frames(31);
  EXPECT_EQ(g_ran, Ran{"real"});
  Frames(31);
  EXPECT_EQ(g_ran, (Ran{"real", "game"}));
}

// Zero delay is fine for a one-shot entry. A repeating one would get the same due time again after
// every run and stay due for ever.
TEST_F(SetTimeoutTest, ARepeatingTimeoutWithoutAPositiveDelayIsRefused) {
  engine::LogCapture log;
  SetTimeout::add(0, Of(MakeStep("spin")), false);
  EXPECT_TRUE(SetTimeout::mCallbackList.empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "positive delay"));
  Frames(1);  // would never finish the walk if it had been added
  EXPECT_TRUE(g_ran.empty());
}

}  // namespace
