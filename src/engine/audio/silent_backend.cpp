/*
 * Plays nothing and only keeps a table of voices with the time each has left. Play adds an entry,
 * Update takes elapsed time off it, and the entry goes once the time is used up. An id missing
 * from the table counts as ended, so stopping, pausing or resuming it does nothing.
 */
#include "engine/audio/silent_backend.hpp"

#include <iterator>

#include "engine/audio/audio_clip.hpp"

namespace engine {
namespace {
// Frame times are sums of 1/60 steps; a voice whose end is within rounding of now has ended.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

VoiceId SilentBackend::Play(const std::shared_ptr<AudioClip>& clip, float, bool loop) {
  if (!clip) return kNoVoice;
  const VoiceId id = ++lastId_;
  // A clip of no length still gets an id but no entry, so IsPlaying is false for it at once.
  if (loop || clip->length() > kTimeEpsilon) voices_.emplace(id, Voice{clip->length(), loop});
  return id;
}

void SilentBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentBackend::Pause(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentBackend::Resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentBackend::SetVolume(VoiceId, float) {}

bool SilentBackend::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

void SilentBackend::Update(double realTimeNow) {
  // The first call only sets the baseline, and a clock that goes back counts as 0. With calls at
  // 10.0 and 10.5, a 0.5 second voice loses nothing, then 0.5, and is erased.
  const double elapsed = updated_ && realTimeNow > lastUpdate_ ? realTimeNow - lastUpdate_ : 0;
  lastUpdate_ = realTimeNow;
  updated_ = true;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    if (!voice.paused && !voice.loop) voice.remaining -= elapsed;
    it = voice.loop || voice.remaining > kTimeEpsilon ? std::next(it) : voices_.erase(it);
  }
}

void SilentBackend::StopAll() { voices_.clear(); }

}  // namespace engine
