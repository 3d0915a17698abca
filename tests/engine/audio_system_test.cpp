/*
 * Checks how the audio system picks its backend, carries on without a device, caches clips and
 * reopens after Shutdown. SDL_AUDIODRIVER steers the outcome: "dummy" opens without hardware,
 * while an unknown name makes opening fail. It has to be set before Init, and a LogCapture created
 * at the right moment lets a test count just the messages it cares about.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio_test_support.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/platform/log.hpp"
#include "platform_test_folder.hpp"

using engine::AudioSystem;
using engine::LogCapture;
using engine::LogLevel;

namespace {
// Each comparison adds 0 or 1, so entries of other levels leave the count unchanged.
int WarningCount(const LogCapture& log) {
  int count = 0;
  for (const auto& entry : log.entries()) count += entry.level == LogLevel::Warning;
  return count;
}
}  // namespace

TEST(AudioSystem, WithoutADeviceCarriesOnSilentlyAfterOneWarning) {
  PlatformTestFolder folder;
  WriteTestWav(folder / "tone.wav", 1, 22050, 11025);
  AudioEnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  AudioSystem audio;
  audio.Init(false);
  EXPECT_TRUE(audio.silent());
  // With exactly one warning, the two checks below must both match that same entry, so the message
  // carries the outcome and SDL's reason together.
  EXPECT_EQ(WarningCount(log), 1);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "no sound device"));
  EXPECT_TRUE(log.contains(LogLevel::Warning, "no-such-driver"));  // SDL's reason

  // Clips still decode, and voices keep the clip's time.
  const auto clip = audio.GetClip(folder / "tone.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 0.5, 1e-3);
  audio.backend().Update(AudioFrameTime(0));
  const auto voice = audio.backend().Play(clip, 1, false);
  // Frame 29 is 0.483 s after the start and inside the half-second clip; frame 30 is exactly 0.5
  // s, where the voice ends.
  audio.backend().Update(AudioFrameTime(29));
  EXPECT_TRUE(audio.backend().IsPlaying(voice));
  audio.backend().Update(AudioFrameTime(30));
  EXPECT_FALSE(audio.backend().IsPlaying(voice));
  // Loading and playing without a device must not warn again.
  EXPECT_EQ(WarningCount(log), 1);
}

TEST(AudioSystem, PicksTheBackendByMode) {
  struct Case {
    bool headless;
    const char* driver;
    bool silent;
  };
  const Case cases[] = {
      {true, "dummy", true},
      {true, "no-such-driver", true},  // headless never asks for a device
      {false, "dummy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "headless " << c.headless << " driver " << c.driver);
    AudioEnvGuard driver("SDL_AUDIODRIVER", c.driver);
    LogCapture log;
    AudioSystem audio;
    audio.Init(c.headless);
    EXPECT_EQ(audio.silent(), c.silent);
    // An entry of any level fails here, so a normal start has to be quiet in both modes.
    EXPECT_TRUE(log.entries().empty());
  }
}

TEST(AudioSystem, CachesClipsAndFailuresByPath) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  PlatformTestFolder folder;
  WriteTestWav(folder / "tone.wav", 1, 22050, 2205);
  AudioSystem audio;
  audio.Init(true);
  const auto clip = audio.GetClip(folder / "tone.wav");
  ASSERT_NE(clip, nullptr);
  // Comparing shared pointers tests for the same object, not for an equal clip loaded twice.
  EXPECT_EQ(audio.GetClip(folder / "tone.wav"), clip);

  LogCapture log;
  EXPECT_EQ(audio.GetClip(folder / "missing.wav"), nullptr);
  EXPECT_EQ(audio.GetClip(folder / "missing.wav"), nullptr);
  // Two requests but one entry: the failure itself is remembered, so the second request neither
  // retries nor logs.
  EXPECT_EQ(log.entries().size(), 1u);
}

TEST(AudioSystem, ShutdownLeavesAHarmlessBackend) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  PlatformTestFolder folder;
  WriteTestWav(folder / "tone.wav", 1, 22050, 2205);
  AudioSystem audio;
  audio.Init(false);
  // This extra reference keeps the clip alive through Shutdown, so that its release can be tested
  // after the mixer has closed.
  std::shared_ptr<engine::AudioClip> kept = audio.GetClip(folder / "tone.wav");
  const auto voice = audio.backend().Play(kept, 1, true);
  ASSERT_TRUE(audio.backend().IsPlaying(voice));

  audio.Shutdown();
  EXPECT_TRUE(audio.silent());
  // backend() still works after Shutdown but is now a silent one, which must take an id from its
  // predecessor without effect.
  EXPECT_FALSE(audio.backend().IsPlaying(voice));
  audio.backend().Stop(voice);
  kept.reset();  // a clip outliving the mixer frees safely

  audio.Init(false);  // and the system opens again
  EXPECT_FALSE(audio.silent());
  EXPECT_NE(audio.GetClip(folder / "tone.wav"), nullptr);
}
