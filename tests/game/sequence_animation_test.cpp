/*
 * Steps a SequenceAnimation through three sprites in a bare world and compares the index of the
 * sprite shown after each frame with an expected list. The fixture puts the image and the
 * animation on one object; Frames advances the world and Shown turns the image's sprite back into
 * an index. Most tests use frames of 0.25 s, longer than the animation's period, so that each
 * frame makes at most one flip.
 */
#include "ui/sequence_animation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace {

class SequenceAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The load order fixes the indices the tests expect: bar is 0, pot is 1 and ring is 2.
    for (const char* name : {"bar", "pot", "ring"}) {
      auto sprite = engine::SpriteImage::Load(std::string(FK_TEST_DIR) + "/fixtures/sprites/" + name + ".svg", name);
      ASSERT_NE(sprite, nullptr);
      anim->SpriteFrames.push_back(sprite);
    }
  }
  // The index of the sprite the image shows, -1 for none of the frames.
  int Shown() const {
    // Compares the sprite pointers, not the pictures, so the image must hold the very object
    // stored in SpriteFrames.
    for (std::size_t i = 0; i < anim->SpriteFrames.size(); ++i)
      if (image->sprite == anim->SpriteFrames[i]) return static_cast<int>(i);
    return -1;
  }
  std::vector<int> Frames(int n, double seconds) {
    std::vector<int> shown;
    for (int i = 0; i < n; ++i) {
      world.RunFrame(seconds);
      shown.push_back(Shown());
    }
    return shown;
  }

  // Members are initialised in the order declared: the world must exist before the object, and the
  // image is already on the object when the animation is added.
  engine::World world;
  engine::GameObject* go = world.CreateObject("flame");
  engine::Image* image = go->AddComponent<engine::Image>();
  SequenceAnimation* anim = go->AddComponent<SequenceAnimation>();
};

using Seq = std::vector<int>;

// Nothing has assigned ImageSource, so the animation found the image by itself. Play leaves the
// sprite alone, hence -1 rather than 0.
TEST_F(SequenceAnimationTest, TheImageOnTheObjectIsTakenAndPlayLeavesItUntilTheFirstFlip) {
  EXPECT_EQ(anim->ImageSource.get(), image);
  anim->Play();
  EXPECT_EQ(Shown(), -1);
}

// A flip needs strictly more than a period gathered, and what is over is dropped.
TEST_F(SequenceAnimationTest, FramesLongerThanHalfAPeriodFlipEveryOtherFrame) {
  // At 0.15 s a frame, the first gathers too little and the second reaches 0.30 s and flips to 1.
  // The rest is dropped, so the third frame starts from nothing and stays on 1.
  anim->Loop = true;
  anim->Play();
  EXPECT_EQ(Frames(6, 0.15), (Seq{-1, 1, 1, 2, 2, 0}));
}

// Turning round at an end takes a period of its own, so 2 and 0 each appear twice in a row before
// the index moves back.
TEST_F(SequenceAnimationTest, PingPongShowsEachEndFrameForTwoPeriods) {
  anim->Loop = true;
  anim->PingPong = true;
  anim->Play();
  EXPECT_EQ(Frames(8, 0.25), (Seq{1, 2, 2, 1, 0, 0, 1, 2}));
}

TEST_F(SequenceAnimationTest, ARunThatDoesNotLoopEndsOnePeriodAfterItsLastFrame) {
  int ended = 0;
  anim->onPlayEndCall = CallBack::Function([&ended] { ++ended; });
  anim->isSetNativeSize = true;
  anim->Play();
  EXPECT_EQ(Frames(2, 0.25), (Seq{1, 2}));
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(anim->IsPlaying);
  // Sprite 2 has to stay for a full period before the run counts as over, so the callback and
  // IsPlaying change only in these frames.
  EXPECT_EQ(Frames(3, 0.25), (Seq{2, 2, 2})) << "the last frame stays";
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(anim->IsPlaying);
  EXPECT_EQ(anim->mCurFrame, 2);
  EXPECT_EQ(go->rect().sizeDelta.x, static_cast<float>(anim->SpriteFrames[2]->width())) << "native size";
}

TEST_F(SequenceAnimationTest, AnActionForFrameZeroRunsOnEachWrapNotWhenPlayStarts) {
  int zeros = 0;
  anim->AddActionAtFrame(0, CallBack::Function([&zeros] { ++zeros; }));
  anim->Loop = true;
  anim->Play();
  Frames(2, 0.25);
  EXPECT_EQ(zeros, 0);
  Frames(1, 0.25);
  EXPECT_EQ(zeros, 1);
  Frames(3, 0.25);
  EXPECT_EQ(zeros, 2);

  // A second action for the same frame is refused with an error. Had it replaced the first, the
  // next wrap would leave zeros at 2.
  engine::LogCapture log;
  anim->AddActionAtFrame(0, CallBack::Function([] {}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "frame 0 already has an action"));
  Frames(3, 0.25);
  EXPECT_EQ(zeros, 3) << "the first action is kept";
}

TEST_F(SequenceAnimationTest, PauseStopsTheNextFlipAndContinueResumesFromTheFrameShown) {
  anim->Loop = true;
  anim->Play();
  Frames(1, 0.25);
  anim->Pause();
  EXPECT_EQ(Frames(3, 0.25), (Seq{1, 1, 1}));
  anim->Continue();
  EXPECT_EQ(Frames(2, 0.25), (Seq{2, 0}));
  // Sprite 0 is showing here, so a backward step wraps to 2 and then goes down to 1.
  anim->PlayReverse();
  EXPECT_EQ(Frames(2, 0.25), (Seq{2, 1}));
}

TEST_F(SequenceAnimationTest, StopShowsTheFirstFrameAndAutoPlayStartsOnActivation) {
  anim->Loop = true;
  anim->Play();
  Frames(2, 0.25);
  anim->Stop();
  EXPECT_EQ(Frames(2, 0.25), (Seq{0, 0}));
  EXPECT_FALSE(anim->IsPlaying);

  // The object is already active, so it is switched off and on again to trigger the start. The run
  // begins from frame 0, making 1 the first flip.
  anim->AutoPlay = true;
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Frames(2, 0.25), (Seq{1, 2}));
}

}  // namespace
