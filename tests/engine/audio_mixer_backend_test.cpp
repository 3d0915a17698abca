/*
 * Looks beneath the engine's interface at SDL_mixer's own channels to check volume mapping,
 * channel growth and the end of a voice. Each test opens the dummy device and asserts that the
 * system did not fall back to silence, since the Mix_ calls would otherwise say nothing about the
 * backend. Where a channel is addressed by number, the test relies on a fresh backend filling
 * channels from 0 upwards.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio_test_support.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/mixer_backend.hpp"
#include "platform_test_folder.hpp"

TEST(AudioMixerBackend, MapsVolumeToTheVoicesChannel) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  PlatformTestFolder folder;
  WriteTestWav(folder / "tone.wav", 1, 22050, 22050);
  engine::AudioSystem audio;
  audio.Init(false);
  ASSERT_FALSE(audio.silent());
  engine::AudioBackend& backend = audio.backend();
  const auto clip = audio.GetClip(folder / "tone.wav");

  // A fresh backend starts its first voice on channel 0, its second on channel 1.
  const engine::VoiceId first = backend.Play(clip, 0.5f, true);
  const engine::VoiceId second = backend.Play(clip, 1.0f, false);
  // A volume of -1 asks Mix_Volume for the current value without changing it. Half of the maximum
  // 128 is 64.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
  // Volumes above 1 are held at the maximum.
  backend.SetVolume(first, 2.0f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  // A negative volume must be clamped to 0 before it reaches SDL_mixer, which would take it as a
  // query and leave the channel at full volume.
  backend.SetVolume(first, -1.0f);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  backend.SetVolume(second, 0.25f);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);
  // Changing the second voice must leave the first one's channel alone.
  EXPECT_EQ(Mix_Volume(0, -1), 0);
}

TEST(AudioMixerBackend, GrowsWhenEveryChannelIsBusy) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  PlatformTestFolder folder;
  WriteTestWav(folder / "tone.wav", 1, 22050, 2205);
  engine::AudioSystem audio;
  audio.Init(false);
  ASSERT_FALSE(audio.silent());
  // The reference cast throws if the backend is of another type, so the test cannot go on with the
  // wrong one.
  auto& backend = dynamic_cast<engine::MixerBackend&>(audio.backend());
  const auto clip = audio.GetClip(folder / "tone.wav");
  const int channels = backend.channelCount();
  // Looping voices occupy every existing channel; the clip is only 0.1 s long and would otherwise
  // soon free them.
  for (int i = 0; i < channels; ++i) backend.Play(clip, 1, true);
  const engine::VoiceId paused = backend.Play(clip, 1, true);
  backend.Pause(paused);
  // A paused voice keeps its channel, so this one needs a new channel too.
  const engine::VoiceId last = backend.Play(clip, 1, true);
  EXPECT_GT(backend.channelCount(), channels);
  // Called with -1, Mix_AllocateChannels returns the current count and allocates nothing, so this
  // compares the backend's figure with the mixer's.
  EXPECT_EQ(Mix_AllocateChannels(-1), backend.channelCount());
  EXPECT_TRUE(backend.IsPlaying(last));
  backend.Resume(paused);
  EXPECT_TRUE(backend.IsPlaying(paused));
}

TEST(AudioMixerBackend, VoiceEndedByTheMixerIsGone) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  PlatformTestFolder folder;
  WriteTestWav(folder / "tone.wav", 1, 22050, 2205);
  engine::AudioSystem audio;
  audio.Init(false);
  ASSERT_FALSE(audio.silent());
  engine::AudioBackend& backend = audio.backend();
  const auto clip = audio.GetClip(folder / "tone.wav");
  const engine::VoiceId ended = backend.Play(clip, 1, false);
  // The halt bypasses the backend, which therefore has to learn from the mixer that its voice is
  // over.
  Mix_HaltChannel(0);  // what the mixer does when the clip runs out
  EXPECT_FALSE(backend.IsPlaying(ended));
  backend.Resume(ended);
  EXPECT_FALSE(backend.IsPlaying(ended));
  EXPECT_EQ(Mix_Playing(0), 0);

  backend.Update(AudioFrameTime(1));
  // The two remaining owners are the local clip and the audio system's cache.
  EXPECT_EQ(clip.use_count(), 2) << "the backend still holds the ended voice's clip";

  // With channel 0 in use again, the stale id below must not touch its new occupant.
  const engine::VoiceId next = backend.Play(clip, 1, true);  // takes channel 0 again
  backend.Pause(ended);
  backend.Stop(ended);
  EXPECT_TRUE(backend.IsPlaying(next));
}
