/*
 * Checks when a source counts as playing across restarts, overlapping one-shots, pausing and
 * disabling. Each step runs a world frame and then passes the world's real time to the silent
 * backend, so the half-second clip lasts 30 frames and no test waits on a wall clock.
 */
#include <gtest/gtest.h>

#include "audio_test_support.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "platform_test_folder.hpp"

namespace {

// A source on the silent backend, with a half-second clip, stepped on the virtual clock.
struct AudioSourceTest : ::testing::Test {
  // Destruction runs from the last member to the first, so the world and its source are gone
  // before the audio system they play through.
  PlatformTestFolder folder;
  engine::AudioSystem audio;
  engine::World world;
  engine::AudioSource* source = nullptr;
  std::shared_ptr<engine::AudioClip> half;

  void SetUp() override {
    audio.Init(true);
    WriteTestWav(folder / "half.wav", 1, 44100, 22050);
    half = audio.GetClip(folder / "half.wav");
    ASSERT_TRUE(half);
    source = world.CreateObject("speaker")->AddComponent<engine::AudioSource>();
    source->clip = half;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.RunFrame(1.0 / 60);
      audio.backend().Update(world.time().realtimeSinceStartup());
    }
  }
};

TEST_F(AudioSourceTest, PlayRestartsButOneShotsOverlap) {
  source->Play();
  Frames(20);
  source->Play();  // restart: plays a full half second from here
  // 40 frames after the first Play, a clip of 30 frames can only still sound because of the
  // restart.
  Frames(20);
  EXPECT_TRUE(source->isPlaying());
  // This makes 31 frames since the restart, one more than the clip lasts.
  Frames(11);
  EXPECT_FALSE(source->isPlaying()) << "the first Play did not keep sounding";

  source->PlayOneShot(half);
  Frames(20);
  source->PlayOneShot(half);
  // The first one-shot is now 31 frames old and over, the second only 11. Another 20 frames end
  // that one too.
  Frames(11);
  EXPECT_TRUE(source->isPlaying()) << "the second one-shot still sounds";
  Frames(20);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseStopAndDisable) {
  source->loop = true;
  source->Play();
  // Longer than the 30 frames of one pass, so the source must have looped.
  Frames(40);
  EXPECT_TRUE(source->isPlaying()) << "looping";
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying()) << "a disabled source is silent";
}

}  // namespace
