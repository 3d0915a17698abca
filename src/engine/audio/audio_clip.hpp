#pragma once
// A sound decoded once into the mixer's output format, ready to be played by any backend.
// Decoding needs an open mixer: AudioSystem::Init opens one in every mode (a real device, or the
// "dummy" driver when running silent), so a clip's length is the same with or without sound.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // WAV or OGG (anything the mixer decodes). Nullptr, with the decoder's reason logged, on failure.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  // Takes ownership of the samples, which may be null for a clip that only has a length.
  AudioClip(std::string name, double length, int channels, int frequency, Mix_Chunk* samples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder or extension.
  const std::string& name() const { return name_; }
  // The path below the assets root it was loaded by (empty when loaded by file name).
  const std::string& resourcePath() const { return resourcePath_; }
  void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }
  // Seconds of sound.
  double length() const { return length_; }
  // As the file was authored; the samples themselves are in the mixer's format.
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  Mix_Chunk* samples() const { return samples_; }

 private:
  std::string name_;
  std::string resourcePath_;
  double length_;
  int channels_;
  int frequency_;
  Mix_Chunk* samples_;
};

}  // namespace engine
