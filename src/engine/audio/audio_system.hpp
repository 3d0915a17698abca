#pragma once
// Owns the sound output and the decoded clips. Init(headless) picks the backend: the silent one
// for headless runs, otherwise the mixer on the sound device, falling back to silent (with one
// warning) when no device opens, so a machine without sound still runs the game.
//
// Both modes open SDL2_mixer, because decoding needs it: silent mode opens it on SDL's "dummy"
// driver (forced for that one call, whatever SDL_AUDIODRIVER says) purely to decode clips at
// 44100 Hz stereo. That device plays nothing and no timing is read from it.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Calling it again shuts the previous setup down first.
  // The system the running game plays through (set by Init), or nullptr.
  static AudioSystem* Current();
  void Init(bool headless);
  // Stops every voice, drops the cached clips and closes the mixer. The backend stays usable
  // (silent, decoding nothing) so late Stop calls from sound sources are harmless.
  void Shutdown();

  // Never null; a silent backend before Init and after Shutdown.
  AudioBackend& backend() { return *backend_; }
  // True when voices only keep time (headless, no device, or not initialised).
  bool silent() const { return !mixerDevice_; }

  // Decodes each path once. A file that fails to load is logged once and answers nullptr.
  std::shared_ptr<AudioClip> GetClip(const std::string& path);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  bool mixerOpen_ = false;    // SDL audio and the mixer are open (device or dummy)
  bool mixerDevice_ = false;  // ...on a real output, driven by the mixer backend
};

}  // namespace engine
