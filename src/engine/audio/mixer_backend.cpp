/*
 * Plays voices on SDL_mixer channels. channels_ is indexed by mixer channel and records which
 * voice id last started there and the clip it plays, so calls by id first go through ChannelOf. A
 * voice that has ended resolves to no channel, which makes late calls on it do nothing. Entries
 * are released by Stop, StopAll, or Update once the channel has finished.
 */
#include "engine/audio/mixer_backend.hpp"

#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {
int MixerVolume(float volume) {
  // Scales 0..1 to the mixer's 0..128, rounded to nearest: 0.3 gives 38.4, so 38.
  return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}
}  // namespace

MixerBackend::MixerBackend(int channels) {
  // Sized by the count the mixer reports, so that table indices and mixer channels stay the same
  // numbers.
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channels < 1 ? 1 : channels)));
}

MixerBackend::~MixerBackend() { StopAll(); }

int MixerBackend::ChannelOf(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    const int channel = static_cast<int>(i);
    // The entry can outlive its sound until the next Update, so the mixer is asked too. A paused
    // channel still counts as playing here, which lets Resume find it.
    if (channels_[i].voice == voice) return Mix_Playing(channel) ? channel : -1;
  }
  return -1;
}

int MixerBackend::FreeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);  // paused counts as busy
  const int first = channelCount();
  // With all channels busy the count doubles: 16 become 32, and the first new one, 16, is
  // returned. If the mixer did not grow, the answer is -1.
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
  return first < channelCount() ? first : -1;
}

VoiceId MixerBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return kNoVoice;
  if (!clip->samples()) {
    LogError("cannot play '" + clip->name() + "': it has no samples");
    return kNoVoice;
  }
  const int channel = FreeChannel();
  if (channel < 0) {
    LogError("cannot play '" + clip->name() + "': no free mixer channel");
    return kNoVoice;
  }
  // Set before starting so the first mixed samples already have the right volume.
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, clip->samples(), loop ? -1 : 0) < 0) {
    LogError("cannot play '" + clip->name() + "': " + Mix_GetError());
    return kNoVoice;
  }
  // Holding the clip keeps its samples alive while the mixer reads them. A fresh id replaces that
  // of the finished voice, so the old id no longer matches anything.
  channels_[static_cast<std::size_t>(channel)] = Channel{++lastId_, clip};
  return lastId_;
}

void MixerBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // Halt first: clearing the entry may drop the last reference to the clip and free its samples.
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void MixerBackend::Pause(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerBackend::Resume(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerBackend::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  // A paused voice keeps its channel but does not count as sounding.
  return channel >= 0 && !Mix_Paused(channel);
}

void MixerBackend::Update(double) {
  // Let go of clips whose voices have ended.
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice != kNoVoice && !Mix_Playing(static_cast<int>(i))) channels_[i] = Channel{};
}

void MixerBackend::StopAll() {
  // -1 addresses all channels. lastId_ is left as it is, so ids from before stay unmatched by
  // later voices.
  Mix_HaltChannel(-1);
  for (Channel& channel : channels_) channel = Channel{};
}

}  // namespace engine
