#pragma once
// What a sound source needs from the sound output: start a clip as a voice and steer it by id.
// Ids are never reused, so an id kept after its voice ended (or after Stop) is simply ignored by
// every call; IsPlaying answers false for it.

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;  // Play's answer when nothing could start

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Volume 0..1 (clamped). A looping voice sounds until stopped.
  virtual VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // True while the voice sounds: false once it has ended or been stopped, and false while paused.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Once per frame, before game code runs, with the unscaled real time in seconds.
  virtual void Update(double realTimeNow) = 0;
  virtual void StopAll() = 0;
};

// Clamps to 0..1; NaN counts as silence.
inline float ClampVolume(float volume) { return volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f; }

}  // namespace engine
