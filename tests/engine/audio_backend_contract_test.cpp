// What every backend promises, run on the silent one and on the mixer (SDL's dummy device).
// Nothing here waits for a sound to end: that is only deterministic in the silent backend.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio_test_support.hpp"
#include "engine/audio/audio_system.hpp"
#include "platform_test_folder.hpp"

using engine::AudioBackend;
using engine::AudioClip;
using engine::kNoVoice;
using engine::VoiceId;

namespace {
// The bool parameter is the headless flag: true runs a test on the silent backend, false on the
// mixer. Members are destroyed in reverse order, so the audio system goes before the driver
// variable is restored.
class AudioBackendContract : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const bool headless = GetParam();
    audio_.Init(headless);
    // Without this check a mixer run that fell back to silence would pass while testing the silent
    // backend twice.
    ASSERT_EQ(audio_.silent(), headless);
    WriteTestWav(folder_ / "tone.wav", 1, 22050, 22050);
    clip_ = audio_.GetClip(folder_ / "tone.wav");
    ASSERT_NE(clip_, nullptr);
    // Gives the backend a current time before any voice starts.
    backend().Update(AudioFrameTime(0));
  }
  AudioBackend& backend() { return audio_.backend(); }

  AudioEnvGuard driver_{"SDL_AUDIODRIVER", "dummy"};
  PlatformTestFolder folder_;
  engine::AudioSystem audio_;
  std::shared_ptr<AudioClip> clip_;
};
}  // namespace

TEST_P(AudioBackendContract, PauseResumeAndStop) {
  // The clip lasts one second (22050 frames at 22050 Hz) and loops, so the voice cannot run out by
  // itself and blur the checks.
  const VoiceId voice = backend().Play(clip_, 1, true);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(backend().IsPlaying(voice));
  backend().Pause(voice);
  EXPECT_FALSE(backend().IsPlaying(voice));
  // Passing time must not bring a paused voice back.
  backend().Update(AudioFrameTime(1));
  EXPECT_FALSE(backend().IsPlaying(voice));
  backend().Resume(voice);
  EXPECT_TRUE(backend().IsPlaying(voice));
  backend().Stop(voice);
  EXPECT_FALSE(backend().IsPlaying(voice));
  backend().Resume(voice);  // a stopped voice stays stopped
  EXPECT_FALSE(backend().IsPlaying(voice));
}

TEST_P(AudioBackendContract, StaleIdsNeverReachANewerVoice) {
  const VoiceId old = backend().Play(clip_, 1, true);
  backend().Stop(old);
  // The newer voice may take over the old one's mixer channel.
  const VoiceId newer = backend().Play(clip_, 1, true);
  EXPECT_NE(newer, old);
  // The old id must match nothing now. A backend that looked only at the channel would pause, mute
  // or stop the newer voice here.
  backend().Pause(old);
  backend().SetVolume(old, 0);
  backend().Stop(old);
  EXPECT_TRUE(backend().IsPlaying(newer));

  const VoiceId paused = backend().Play(clip_, 1, true);
  backend().Pause(paused);
  backend().Stop(old);
  backend().Resume(old);
  EXPECT_FALSE(backend().IsPlaying(paused));  // still paused, not resumed through a stale id

  EXPECT_FALSE(backend().IsPlaying(kNoVoice));
  backend().Stop(kNoVoice);
  // A null clip starts nothing and yields kNoVoice, the same id that IsPlaying and Stop accept
  // above without effect.
  EXPECT_EQ(backend().Play(nullptr, 1, false), kNoVoice);
  EXPECT_TRUE(backend().IsPlaying(newer));
}

TEST_P(AudioBackendContract, ManyVoicesAtOnceEachWithItsOwnId) {
  std::vector<VoiceId> voices;
  for (int i = 0; i < 70; ++i) voices.push_back(backend().Play(clip_, 0.5f, true));
  // The set drops duplicates, so one repeated id among the 70 would make it smaller than the
  // vector.
  EXPECT_EQ(std::set<VoiceId>(voices.begin(), voices.end()).size(), voices.size());
  for (VoiceId voice : voices) EXPECT_TRUE(backend().IsPlaying(voice)) << voice;

  backend().StopAll();
  for (VoiceId voice : voices) EXPECT_FALSE(backend().IsPlaying(voice)) << voice;
  // StopAll ends the voices but leaves the backend able to play again.
  const VoiceId after = backend().Play(clip_, 1, false);
  EXPECT_TRUE(backend().IsPlaying(after));
}

namespace {
// Supplies the suffix of each test's name, as in
// Audio/AudioBackendContract.PauseResumeAndStop/Silent.
std::string BackendName(const testing::TestParamInfo<bool>& param) {
  return param.param ? "Silent" : "Mixer";
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Audio, AudioBackendContract, testing::Values(true, false), BackendName);
