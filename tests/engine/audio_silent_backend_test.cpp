#include <gtest/gtest.h>

#include <memory>

#include "audio_test_support.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/silent_backend.hpp"

using engine::AudioClip;
using engine::SilentBackend;
using engine::VoiceId;

namespace {
std::shared_ptr<AudioClip> ClipOfLength(double seconds) {
  return std::make_shared<AudioClip>("beep", seconds, 1, 44100, nullptr);
}

// Runs frames from `frame` on and counts the updates after which the voice still sounded.
int FramesSounding(SilentBackend& backend, VoiceId voice, int& frame, int limit = 10000) {
  int sounding = 0;
  while (sounding < limit) {
    backend.Update(AudioFrameTime(++frame));
    if (!backend.IsPlaying(voice)) break;
    ++sounding;
  }
  return sounding;
}
}  // namespace

TEST(AudioSilentBackend, VoiceSoundsForExactlyTheClipLength) {
  struct Case {
    double length;
    int startFrame;
    int framesSounding;  // updates after the start frame that still report playing
  };
  const Case cases[] = {
      {0.5, 0, 29},         // ends on frame 30, exactly half a second later
      {0.5, 7, 29},         // same from a later start: time counts from the start frame
      {1.0 / 60, 3, 0},     // one frame long
      {0.51, 0, 30},        // ends between frames 30 and 31
      {5.0, 100, 299},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " from frame " << c.startFrame);
    SilentBackend backend;
    int frame = 0;
    backend.Update(AudioFrameTime(frame));
    while (frame < c.startFrame) backend.Update(AudioFrameTime(++frame));
    const VoiceId voice = backend.Play(ClipOfLength(c.length), 1, false);
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_EQ(FramesSounding(backend, voice, frame), c.framesSounding);
    backend.Update(AudioFrameTime(frame + 100));
    EXPECT_FALSE(backend.IsPlaying(voice));
  }
}

TEST(AudioSilentBackend, TimeCountsFromTheFirstUpdate) {
  // The real clock does not start at zero; a voice started before any Update must not be
  // charged for the time before it.
  SilentBackend backend;
  const VoiceId voice = backend.Play(ClipOfLength(0.5), 1, false);
  int frame = 0;
  backend.Update(AudioFrameTime(frame));
  EXPECT_TRUE(backend.IsPlaying(voice));
  EXPECT_EQ(FramesSounding(backend, voice, frame), 29);
}

TEST(AudioSilentBackend, LoopingVoiceSoundsUntilStopped) {
  SilentBackend backend;
  int frame = 0;
  backend.Update(AudioFrameTime(frame));
  const VoiceId voice = backend.Play(ClipOfLength(0.5), 1, true);
  EXPECT_EQ(FramesSounding(backend, voice, frame, 60 * 60), 60 * 60);
  backend.Stop(voice);
  EXPECT_FALSE(backend.IsPlaying(voice));
}

TEST(AudioSilentBackend, PauseFreezesTheRemainingTime) {
  SilentBackend backend;
  int frame = 0;
  backend.Update(AudioFrameTime(frame));
  const VoiceId voice = backend.Play(ClipOfLength(0.5), 1, false);
  EXPECT_EQ(FramesSounding(backend, voice, frame, 10), 10);

  backend.Pause(voice);
  backend.Pause(voice);  // twice is still one pause
  EXPECT_FALSE(backend.IsPlaying(voice));
  for (int i = 0; i < 120; ++i) backend.Update(AudioFrameTime(++frame));
  EXPECT_FALSE(backend.IsPlaying(voice));

  backend.Resume(voice);
  EXPECT_TRUE(backend.IsPlaying(voice));
  EXPECT_EQ(FramesSounding(backend, voice, frame), 19);  // 20 of the 30 frames were left

  backend.Resume(voice);  // an ended voice does not come back
  EXPECT_FALSE(backend.IsPlaying(voice));
}
