/*
 * Checks that a loaded clip reports the channels, rate and length its file was written with, and
 * that a failed load returns null and logs both the path and a reason. Fixtures are made at run
 * time, and ExpectClips loads each one headless and then with SDL's dummy device against the same
 * numbers. The driver variable has to be set before Init, which is why the guards come first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio_test_support.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/platform/log.hpp"
#include "platform_test_folder.hpp"

using engine::AudioClip;
using engine::LogCapture;
using engine::LogLevel;

namespace {
// The length is in seconds: the frames in the file divided by its frequency.
struct Expected {
  const char* file;
  int channels;
  int frequency;
  double length;
};

// The same decoded length with a sound device and without one.
void ExpectClips(const std::string& folder, std::initializer_list<Expected> expected) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  for (bool headless : {true, false}) {
    // Load is static and is not handed this system; the object is here for the audio state that
    // Init sets up. A new one per pass keeps the two modes apart.
    engine::AudioSystem audio;
    audio.Init(headless);
    for (const Expected& e : expected) {
      SCOPED_TRACE(testing::Message() << e.file << (headless ? " headless" : " with device"));
      const auto clip = AudioClip::Load(folder + "/" + e.file);
      ASSERT_NE(clip, nullptr);
      // The clip's name is the file name up to the first dot, so "mono.wav" gives "mono".
      EXPECT_EQ(clip->name(), std::string(e.file).substr(0, std::string(e.file).find('.')));
      EXPECT_EQ(clip->channels(), e.channels);
      EXPECT_EQ(clip->frequency(), e.frequency);
      EXPECT_NEAR(clip->length(), e.length, 1e-3);
      EXPECT_NE(clip->samples(), nullptr);
    }
  }
}
}  // namespace

TEST(AudioClip, LoadsWavWithItsLengthAndFormat) {
  PlatformTestFolder folder;
  // Expected lengths follow from the last two numbers: 11025 / 22050 = 0.5 s, 4410 / 44100 = 0.1
  // s, 72000 / 48000 = 1.5 s.
  WriteTestWav(folder / "mono.wav", 1, 22050, 11025);
  WriteTestWav(folder / "stereo.wav", 2, 44100, 4410);
  WriteTestWav(folder / "resampled.wav", 2, 48000, 72000);
  // The extra LIST chunk precedes "fmt ", so a loader that expects the format at a fixed offset
  // would fail here.
  WriteTestWav(folder / "tagged.wav", 1, 11025, 11025, true);
  ExpectClips(folder.path(), {{"mono.wav", 1, 22050, 0.5},
                              {"stereo.wav", 2, 44100, 0.1},
                              {"resampled.wav", 2, 48000, 1.5},
                              {"tagged.wav", 1, 11025, 1.0}});
}

TEST(AudioClip, LoadsOggWithItsLengthAndFormat) {
  PlatformTestFolder folder;
  // A missing encoder skips the test instead of failing it, and the second file is not attempted
  // once the first has failed.
  if (!WriteTestOgg(folder / "mono.ogg", 1, 22050, 0.5) ||
      !WriteTestOgg(folder / "stereo.ogg", 2, 44100, 0.25))
    GTEST_SKIP() << "sox with Ogg Vorbis support is needed to make the fixture";
  ExpectClips(folder.path(), {{"mono.ogg", 1, 22050, 0.5}, {"stereo.ogg", 2, 44100, 0.25}});
}

TEST(AudioClip, FailureLogsTheLoadersReason) {
  AudioEnvGuard driver("SDL_AUDIODRIVER", "dummy");
  PlatformTestFolder folder;
  // The extension says WAV but the content does not, so the rejection has to come from reading the
  // bytes.
  std::ofstream(folder / "notes.wav") << "these are notes, not a sound";
  WriteTestWav(folder / "ok.wav", 1, 22050, 100);
  struct Case {
    std::string path;
    bool headless;
    const char* reason;
  };
  const Case cases[] = {
      {folder / "missing.wav", true, "Couldn't open"},
      {folder / "notes.wav", true, "Unrecognized audio format"},
      {folder / "ok.wav", false, "hasn't been opened"},  // the mixer is closed after Shutdown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::AudioSystem audio;
    audio.Init(c.headless);
    if (!c.headless) audio.Shutdown();
    // Capturing starts after Init and Shutdown, so the messages checked below come from Load.
    LogCapture log;
    EXPECT_EQ(AudioClip::Load(c.path), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, c.path));
    EXPECT_TRUE(log.contains(LogLevel::Error, c.reason));
  }
}
