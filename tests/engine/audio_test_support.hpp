#pragma once
// Sound fixtures made at run time (no audio files in the repository) and an environment guard.

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

// Sets (or, with nullopt, removes) an environment variable for the guard's lifetime.
class AudioEnvGuard {
 public:
  AudioEnvGuard(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    Apply(value);
  }
  ~AudioEnvGuard() { Apply(old_); }
  AudioEnvGuard(const AudioEnvGuard&) = delete;
  AudioEnvGuard& operator=(const AudioEnvGuard&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) ::setenv(name_.c_str(), value->c_str(), 1);
    else ::unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

// 16-bit PCM WAV of a 440 Hz tone. With extraChunk, a LIST chunk comes before "fmt " as some
// editors write it.
inline void WriteTestWav(const std::string& path, int channels, int frequency, int frames,
                         bool extraChunk = false) {
  std::vector<char> bytes;
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
  };
  auto tag = [&bytes](const char* fourcc) { bytes.insert(bytes.end(), fourcc, fourcc + 4); };
  const std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * 2);
  tag("RIFF");
  put(0, 4);  // patched below
  tag("WAVE");
  if (extraChunk) {
    tag("LIST");
    put(5, 4);
    tag("INFO");
    bytes.push_back('x');
    bytes.push_back(0);  // odd chunk sizes are padded to even
  }
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(frequency), 4);
  put(static_cast<std::uint32_t>(frequency * channels * 2), 4);
  put(static_cast<std::uint32_t>(channels * 2), 2);
  put(16, 2);
  tag("data");
  put(dataSize, 4);
  for (int frame = 0; frame < frames; ++frame) {
    const double sample = 8000 * std::sin(2 * std::numbers::pi * 440 * frame / frequency);
    for (int channel = 0; channel < channels; ++channel)
      put(static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)), 2);
  }
  const std::uint32_t riffSize = static_cast<std::uint32_t>(bytes.size() - 8);
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(riffSize >> (8 * i) & 0xff);
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// An Ogg Vorbis tone made by sox; false when sox (or its Vorbis support) is not installed.
inline bool WriteTestOgg(const std::string& path, int channels, int frequency, double seconds) {
  const std::string command = "sox -q -n -r " + std::to_string(frequency) + " -c " +
                              std::to_string(channels) + " '" + path + "' synth " +
                              std::to_string(seconds) + " sine 440 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

// The game's headless clock: 60 frames a second, here from an arbitrary start.
inline double AudioFrameTime(int frame) { return 1000.0 + frame / 60.0; }
