/*
 * Checks the keyframe tween CommonAnimation by stepping a world in frames of 1/60 s and reading
 * the object's transform. At these frames a channel takes 50 × time frames in all, split evenly
 * over its segments, so time 0.1 with two keys takes 5. The fixture's Tween fills the point
 * channel, Play starts it, Frames collects the x values, and EndCounter, on the same object,
 * records the end action. The expected paths in the tests follow from that step.
 */
#include "ui/common_animation.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui/game_tool.hpp"

namespace {

// Counts the end actions it is given.
struct EndCounter : engine::Behaviour {
  int ends = 0;
  // Whether the object was still active when the end action last ran, which tells the order of end
  // action and disabling.
  bool activeAtEnd = false;
  void End() {
    ++ends;
    activeAtEnd = gameObject().activeSelf();
  }
};

class CommonAnimationTest : public ::testing::Test {
 protected:
  // A tween on the x axis through `xs`, one key a list entry.
  CommonAnimation* Tween(std::vector<float> xs, float time) {
    // The fixture adds no CommonAnimation itself, so GetCom has to supply one. Clearing the list
    // below keeps keys of an earlier Tween out of the new one; flags such as isLoop are not
    // touched.
    auto* anim = GameTool::GetCom<CommonAnimation>(go);
    anim->time = time;
    anim->point = true;
    anim->pointList.clear();
    for (float x : xs) anim->pointList.push_back({x, 0, 0});
    anim->pointEndAction = CallBack::Method(counter, &EndCounter::End);
    return anim;
  }
  float X() const { return go->rect().localPosition().x; }
  // The x shown after each of `n` frames.
  std::vector<float> Frames(int n) {
    std::vector<float> xs;
    for (int i = 0; i < n; ++i) {
      world.RunFrame(1.0 / 60);
      xs.push_back(X());
    }
    return xs;
  }

  engine::World world;
  engine::GameObject* go = world.CreateObject("pot");
  EndCounter* counter = go->AddComponent<EndCounter>();
};

void ExpectPath(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "frame " << i + 1;
}

// framesPerSegment is 50 × time / (keys - 1): time 0.3 with 4 keys gives 15 / 3 = 5 frames for
// each of the 3 segments.
struct FrameCountCase {
  float time;
  int keys;
  int framesPerSegment;
  friend void PrintTo(const FrameCountCase& c, std::ostream* os) {
    *os << "time " << c.time << ", " << c.keys << " keys";
  }
};

class CommonAnimationFrameCountTest : public CommonAnimationTest,
                                      public ::testing::WithParamInterface<FrameCountCase> {};

// Float sums of the step fall just short of 1 (5 × 0.2f < 1): the last step must still land.
TEST_P(CommonAnimationFrameCountTest, ASegmentTakesFiftyTimesTimeOverSegmentsFrames) {
  const FrameCountCase c = GetParam();
  std::vector<float> keys;
  for (int k = 0; k < c.keys; ++k) keys.push_back(100.0f * static_cast<float>(k));
  Tween(keys, c.time)->Play();
  const int total = c.framesPerSegment * (c.keys - 1);
  // Stops one frame short: for time 2 and 3 keys that is frame 99 of 100, where x must still be
  // below 200 and the end action must not have run.
  Frames(total - 1);
  EXPECT_LT(X(), keys.back()) << "arrived a frame early";
  EXPECT_EQ(counter->ends, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), keys.back()) << "not there on frame " << total;
  EXPECT_EQ(counter->ends, 1);
  Frames(10);
  EXPECT_EQ(counter->ends, 1) << "the end action runs once";
  EXPECT_EQ(world.coroutines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Durations, CommonAnimationFrameCountTest,
                         ::testing::Values(FrameCountCase{0.1f, 2, 5}, FrameCountCase{0.2f, 2, 10},
                                           FrameCountCase{1.0f, 2, 50}, FrameCountCase{2.0f, 3, 50},
                                           FrameCountCase{0.3f, 4, 5}));

TEST_F(CommonAnimationTest, TheFirstKeyIsAppliedAtPlayAndTheTargetOnTheFifthFrame) {
  // -40 is no key, so reading 0 right after Play, before a frame has run, shows that the first key
  // was applied.
  go->rect().SetLocalPosition({-40, 0, 0});
  Tween({0, 100}, 0.1f)->Play();
  EXPECT_FLOAT_EQ(X(), 0) << "a channel without delay starts on its first key at once";
  // The step is 1 / (50 × 0.1) = 0.2 of the segment, 20 units a frame; the sixth value shows x
  // staying on the target.
  ExpectPath(Frames(6), {20, 40, 60, 80, 100, 100});
}

TEST_F(CommonAnimationTest, TwoEqualKeysOrASingleKeyDoNothing) {
  go->rect().SetLocalPosition({-40, 0, 0});
  // x stays at -40, so even the first key is not applied when there is no distance to cover. No
  // end action runs either, so nothing may wait for one.
  Tween({7, 7}, 0.1f)->Play();
  Frames(10);
  Tween({7}, 0.1f)->Play();
  Frames(10);
  EXPECT_FLOAT_EQ(X(), -40);
  EXPECT_EQ(counter->ends, 0);
}

TEST_F(CommonAnimationTest, PingPongRunsBackAndForthWithoutAJump) {
  // Three keys, half a segment a step.
  CommonAnimation* anim = Tween({0, 10, 20}, 0.08f);
  anim->isLoop = true;
  anim->isPingPong = true;
  anim->Play();
  // Two segments over 50 × 0.08 = 4 frames make half a segment, 5 units, a frame. At each turn the
  // end key, 20 or 0, shows for a single frame.
  ExpectPath(Frames(14), {5, 10, 15, 20, 15, 10, 5, 0, 5, 10, 15, 20, 15, 10});
  EXPECT_EQ(counter->ends, 0) << "a looping channel never finishes";
}

TEST_F(CommonAnimationTest, LoopWithoutPingPongStartsAgainFromTheFirstKey) {
  CommonAnimation* anim = Tween({0, 10, 20}, 0.08f);
  anim->isLoop = true;
  anim->Play();
  // 20 is followed by 5, not 0: the last key and the first share a frame at the wrap, so a round
  // stays four frames long.
  ExpectPath(Frames(8), {5, 10, 15, 20, 5, 10, 15, 20});
}

TEST_F(CommonAnimationTest, TurningLoopingOffMidPingPongEndsTheChannelOnce) {
  CommonAnimation* anim = Tween({0, 10, 20}, 0.08f);
  anim->isLoop = true;
  anim->isPingPong = true;
  anim->Play();
  Frames(5);  // on the way back
  anim->isLoop = false;
  // After five frames x was back at 15. The test fixes that one end action runs, not on which key
  // the tween stops.
  Frames(40);
  EXPECT_EQ(counter->ends, 1);
  EXPECT_EQ(world.coroutines().count(), 0u);
}

TEST_F(CommonAnimationTest, DisappearDisablesAfterTheEndActionOrDestroys) {
  CommonAnimation* anim = Tween({0, 100}, 0.1f);
  anim->isDisappear = true;
  anim->disType = DisappearType::Disable;
  anim->Play();
  Frames(5);
  EXPECT_EQ(counter->ends, 1);
  EXPECT_TRUE(counter->activeAtEnd) << "the end action runs before the object goes";
  EXPECT_FALSE(go->activeSelf());

  go->SetActive(true);
  anim->disType = DisappearType::Destroy;
  anim->Play();
  // A Ref turns false once its object is destroyed, which a raw pointer such as go cannot show.
  engine::Ref<engine::GameObject> handle(go);
  for (int i = 0; i < 5; ++i) world.RunFrame(1.0 / 60);  // not Frames: it reads the object
  EXPECT_FALSE(handle);
}

TEST_F(CommonAnimationTest, PauseHoldsTheValueAndContinueResumesFromTheSameProgress) {
  CommonAnimation* anim = Tween({0, 100}, 0.1f);
  anim->Play();
  Frames(2);
  anim->Pause();
  const std::vector<float> held = Frames(20);
  for (float x : held) EXPECT_FLOAT_EQ(x, 40);
  anim->Continue();
  std::vector<float> distinct{40};
  // Repeated values are dropped, so frames still at 40 after Continue do not matter, while a jump
  // or a restart from 0 would.
  for (float x : Frames(20))
    if (distinct.empty() || distinct.back() != x) distinct.push_back(x);
  ExpectPath(distinct, {40, 60, 80, 100});
  EXPECT_EQ(counter->ends, 1);
}

TEST_F(CommonAnimationTest, StopPutsTheChannelBackOnItsFirstKey) {
  CommonAnimation* anim = Tween({0, 100}, 0.1f);
  anim->Play();
  Frames(2);
  anim->Stop();
  ExpectPath(Frames(3), {0, 0, 0});
  EXPECT_FALSE(anim->isStop) << "returning to the first key clears the request";
  EXPECT_EQ(counter->ends, 0);
}

TEST_F(CommonAnimationTest, ADelayIsRealTimeAndRunsWhileGameTimeIsFrozen) {
  world.time().SetTimeScale(0);
  go->rect().SetLocalPosition({-40, 0, 0});
  // Time 10 means 500 frames of 0.2 units, so x stays within 1 of the first key just after the
  // delay. 29 frames are 0.483 s and 31 are 0.517 s, either side of the 0.5 s delay.
  CommonAnimation* anim = Tween({0, 100}, 10);
  anim->pointDelayTime = 0.5f;
  anim->Play();
  Frames(29);
  EXPECT_FLOAT_EQ(X(), -40) << "the first key waits for the delay";
  Frames(2);
  EXPECT_NEAR(X(), 0, 1) << "started after 0.5 s of real time";
}

TEST_F(CommonAnimationTest, DeactivatingEndsTheTweenAndAutoPlayStartsAfreshOnActivation) {
  CommonAnimation* anim = Tween({0, 100}, 0.1f);
  // The object is already active, so it is switched off and on to get the activation that starts
  // autoplay.
  anim->isAutoPlay = true;
  go->SetActive(false);
  go->SetActive(true);
  Frames(2);
  EXPECT_FLOAT_EQ(X(), 40);
  go->SetActive(false);
  Frames(10);
  EXPECT_FLOAT_EQ(X(), 40) << "deactivation ended it";
  go->SetActive(true);
  EXPECT_FLOAT_EQ(X(), 0) << "activation starts again from the first key";
}

TEST_F(CommonAnimationTest, EveryChannelReachesItsTargetAndRunsItsOwnEndAction) {
  auto* image = go->AddComponent<engine::Image>();
  auto* anim = GameTool::GetCom<CommonAnimation>(go);
  anim->time = 0.1f;
  anim->angleList = {{0, 0, 0}, {0, 0, 90}};
  anim->scaleList = {{1, 1, 1}, {2, 3, 1}};
  anim->colorList = {{1, 1, 1, 1}, {1, 0, 0, 0.5f}};
  anim->alphaList = {1, 0};
  anim->sizeList = {{10, 10}, {60, 110}};
  int ends[5] = {};
  CallBack* actions[] = {&anim->angleEndAction, &anim->scaleEndAction, &anim->colorEndAction,
                         &anim->alphaEndAction, &anim->sizeEndAction};
  for (int i = 0; i < 5; ++i) *actions[i] = CallBack::Function([&ends, i] { ++ends[i]; });
  anim->Play();

  auto* group = go->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "the alpha channel adds a group";
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  Frames(5);
  EXPECT_FLOAT_EQ(go->rect().localEulerAngles.z, 90);
  EXPECT_EQ(go->rect().localScale, (engine::Vec3{2, 3, 1}));
  EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(go->rect().sizeDelta, (engine::Vec2{60, 110}));
  // The point channel counts as number 1, so index 0, the angle, is reported as channel 2.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ends[i], 1) << "channel " << i + 2;
}

TEST_F(CommonAnimationTest, WorldSpaceMovesTheObjectInTheWorld) {
  engine::GameObject* parent = world.CreateObject("parent");
  parent->rect().SetLocalPosition({500, 0, 0});
  go->SetParent(parent);
  CommonAnimation* anim = Tween({0, 100}, 0.1f);
  anim->space = Space::World;
  anim->Play();
  Frames(5);
  EXPECT_FLOAT_EQ(go->rect().position().x, 100);
  EXPECT_FLOAT_EQ(X(), -400);
}

TEST_F(CommonAnimationTest, ClearResetsTheSettingsButKeepsMarksPingPongAndSpace) {
  CommonAnimation* anim = Tween({0, 100}, 0.5f);
  anim->isLoop = anim->isPingPong = anim->isAutoPlay = anim->isDisappear = true;
  anim->disType = DisappearType::Disable;
  anim->space = Space::World;
  anim->pointDelayTime = 2;
  anim->Clear();
  EXPECT_TRUE(anim->pointList.empty());
  EXPECT_TRUE(anim->pointEndAction.empty());
  EXPECT_EQ(anim->pointDelayTime, 0);
  EXPECT_EQ(anim->time, 1);
  EXPECT_FALSE(anim->isLoop || anim->isAutoPlay || anim->isDisappear);
  EXPECT_EQ(anim->disType, DisappearType::Destroy);
  // Clear leaves these three as they were, so whoever reuses a cleared component must set them
  // again.
  EXPECT_TRUE(anim->point);
  EXPECT_TRUE(anim->isPingPong);
  EXPECT_EQ(anim->space, Space::World);
}

}  // namespace

namespace {

// A tween counts while it runs or waits out its delay, provided it is not looping or paused, its
// object is active and its end does something: runs an end action or makes the object disappear.
TEST_F(CommonAnimationTest, OnlyATweenOnItsWayToAnEndCountsAsPlaying) {
  EXPECT_FALSE(CommonAnimation::AnyOneShotPlaying());
  CommonAnimation* anim = Tween({0, 100}, 0.1f);
  anim->pointDelayTime = 0.05f;
  anim->Play();
  EXPECT_TRUE(CommonAnimation::AnyOneShotPlaying()) << "waiting out its delay";
  for (int i = 0; i < 20 && counter->ends == 0; ++i) world.RunFrame(1.0 / 60);
  ASSERT_EQ(counter->ends, 1);
  EXPECT_FALSE(CommonAnimation::AnyOneShotPlaying()) << "ended";

  anim->pointEndAction = nullptr;
  anim->Play();
  EXPECT_FALSE(CommonAnimation::AnyOneShotPlaying()) << "a decoration: nothing happens at its end";
  // Set after Play, so the answer follows the current settings, not those at the start.
  anim->isDisappear = true;
  anim->disType = DisappearType::Disable;
  EXPECT_TRUE(CommonAnimation::AnyOneShotPlaying()) << "its object goes at the end";
  anim->isDisappear = false;
  anim->OverAnim();
  anim->pointEndAction = CallBack::Method(counter, &EndCounter::End);

  struct Case {
    const char* what;
    bool loop, pause, deactivate;
  };
  for (const Case& c : {Case{"looping", true, false, false}, Case{"paused", false, true, false},
                        Case{"on an inactive object", false, false, true}}) {
    SCOPED_TRACE(c.what);
    go->SetActive(true);
    anim->pointDelayTime = 0;
    anim->isLoop = c.loop;
    anim->Play();
    Frames(1);
    anim->isPause = c.pause;
    if (c.deactivate) go->SetActive(false);
    EXPECT_FALSE(CommonAnimation::AnyOneShotPlaying());
    // Clears the case's flags and ends the tween so that nothing of it carries into the next case.
    anim->isLoop = anim->isPause = false;
    anim->OverAnim();
  }
  // A tween destroyed mid-way leaves nothing counted behind.
  go->SetActive(true);
  anim->Play();
  world.Destroy(go);
  // The frame lets the destruction take effect; go, anim and counter must not be used after it.
  world.RunFrame(1.0 / 60);
  EXPECT_FALSE(CommonAnimation::AnyOneShotPlaying());
}

}  // namespace
