#pragma once
// A sound source on an object: one clip that Play restarts, plus any number of overlapping
// one-shots. Volume and mute apply to everything the source is playing.

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  static void Describe(TypeBuilder<AudioSource>& t);

  void Play();  // from the start, stopping what Play started before
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();  // everything this source plays
  bool isPlaying() const;
  void SetVolume(float v);
  void SetMute(bool m);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Voice {
    VoiceId id;
    float scale;
  };
  static AudioBackend& Backend();
  float Effective(float scale) const;
  void ApplyVolume();
  void Forget();

  VoiceId main_ = kNoVoice;
  std::vector<Voice> oneShots_;
  float appliedVolume_ = -1;
  bool appliedMute_ = false;
  bool paused_ = false;
};

}  // namespace engine
