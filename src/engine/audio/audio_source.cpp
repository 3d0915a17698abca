/*
 * Plays sounds for an object by holding voice ids and steering them through the current backend.
 * Play owns the single main voice, PlayOneShot adds to a list, and pausing, stopping and volume
 * changes go to both. Volume reaches the backend when a voice starts and through ApplyVolume,
 * which also records what was applied so that Update can spot fields changed directly.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("mute", &AudioSource::mute)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}
ENGINE_REGISTER_COMPONENT(AudioSource);

// Looked up on each call and not kept, because AudioSystem replaces its backend on Init and
// Shutdown.
AudioBackend& AudioSource::Backend() {
  if (AudioSystem* system = AudioSystem::Current()) return system->backend();
  static SilentBackend none;  // no sound system: nothing sounds, nothing breaks
  return none;
}

// The product is clamped, not its factors: volume 0.5 with scale 3 gives 1.5, played at 1. Muting
// only sends volume 0; the voice keeps running, so unmuting picks it up further along.
float AudioSource::Effective(float scale) const { return mute ? 0.0f : ClampVolume(volume * scale); }

void AudioSource::Play() {
  if (main_ != kNoVoice) Backend().Stop(main_);
  main_ = clip ? Backend().Play(clip, Effective(1), loop) : kNoVoice;
  paused_ = false;
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  std::erase_if(oneShots_, [](const Voice& v) { return !Backend().IsPlaying(v.id); });
  const VoiceId id = Backend().Play(oneShot, Effective(volumeScale), false);
  // The scale is kept beside the id so that ApplyVolume can work out the volume again: at scale
  // 0.5, raising the source from 0.5 to 1 takes this voice from 0.25 to 0.5.
  if (id != kNoVoice) oneShots_.push_back({id, volumeScale});
}

void AudioSource::Pause() {
  if (main_ != kNoVoice) Backend().Pause(main_);
  for (const Voice& v : oneShots_) Backend().Pause(v.id);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  if (main_ != kNoVoice) Backend().Resume(main_);
  for (const Voice& v : oneShots_) Backend().Resume(v.id);
  paused_ = false;
}

void AudioSource::Stop() {
  if (main_ != kNoVoice) Backend().Stop(main_);
  for (const Voice& v : oneShots_) Backend().Stop(v.id);
  Forget();
}

void AudioSource::Forget() {
  main_ = kNoVoice;
  oneShots_.clear();
  paused_ = false;
}

// False while the source is paused, since the backend reports paused voices as not playing.
bool AudioSource::isPlaying() const {
  if (main_ != kNoVoice && Backend().IsPlaying(main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return Backend().IsPlaying(v.id); });
}

void AudioSource::SetVolume(float v) {
  volume = v;
  ApplyVolume();
}

void AudioSource::SetMute(bool m) {
  mute = m;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (main_ != kNoVoice) Backend().SetVolume(main_, Effective(1));
  for (const Voice& v : oneShots_) Backend().SetVolume(v.id, Effective(v.scale));
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

// Runs on each enable, not just the first, so a source switched off and on again starts its clip
// from the beginning.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// After OnDisable has already stopped the voices this finds no ids left and does nothing to the
// backend.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
  // Fields may be set directly: keep what is sounding in step with them.
  if (volume != appliedVolume_ || mute != appliedMute_) ApplyVolume();
}

}  // namespace engine
