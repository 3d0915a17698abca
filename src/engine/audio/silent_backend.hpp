#pragma once
// Sound output without a device: a voice "sounds" for exactly its clip's length (forever when
// looping), counted on the times given to Update, so headless runs on the virtual clock are
// deterministic. Paused voices do not use up their time.

#include <unordered_map>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class SilentBackend final : public AudioBackend {
 public:
  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void Update(double realTimeNow) override;
  void StopAll() override;

 private:
  struct Voice {
    double remaining;  // seconds still to sound; ignored when looping
    bool loop;
    bool paused = false;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId lastId_ = kNoVoice;
  double lastUpdate_ = 0;
  bool updated_ = false;  // time counts from the first Update
};

}  // namespace engine
