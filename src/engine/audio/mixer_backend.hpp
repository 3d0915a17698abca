#pragma once
// Sound output on the open SDL2_mixer device: one mixer channel per voice, more channels
// allocated when all are busy. Needs Mix_OpenAudio to have succeeded (AudioSystem does that).

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class MixerBackend final : public AudioBackend {
 public:
  explicit MixerBackend(int channels = 32);
  ~MixerBackend() override;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void Update(double realTimeNow) override;
  void StopAll() override;

  int channelCount() const { return static_cast<int>(channels_.size()); }

 private:
  // What our voice on a mixer channel is; the clip stays alive while the channel may read it.
  struct Channel {
    VoiceId voice = kNoVoice;
    std::shared_ptr<AudioClip> clip;
  };
  // The channel still holding the voice (playing or paused), or -1 once it has ended.
  int ChannelOf(VoiceId voice) const;
  int FreeChannel();

  std::vector<Channel> channels_;
  VoiceId lastId_ = kNoVoice;
};

}  // namespace engine
