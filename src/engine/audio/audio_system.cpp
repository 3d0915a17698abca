#include "engine/audio/audio_system.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/mixer_backend.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

// A sound device's buffer, in sample frames. The silent device only gives the mixer a format to
// decode sounds to, and closing a device waits two buffers for it to drain: its buffer is kept
// small so that a headless run does not spend its last 46 ms waiting for silence.
constexpr int kDeviceBuffer = 1024;
constexpr int kSilentDeviceBuffer = 128;

// Opens SDL audio and the mixer on the named driver (nullptr: SDL's choice, which follows
// SDL_AUDIODRIVER). Empty on success, else the reason.
std::string OpenMixer(const char* driver, int bufferFrames) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (initialised < 0) return SDL_GetError();
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, bufferFrames) < 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    LogWarning(std::string("OGG sounds cannot be decoded: ") + Mix_GetError());
  return {};
}

void CloseMixer() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentBackend>()) {}

AudioSystem::~AudioSystem() {
  Shutdown();
  if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

void AudioSystem::Init(bool headless) {
  g_current = this;
  Shutdown();
  if (!headless) {
    const std::string reason = OpenMixer(nullptr, kDeviceBuffer);
    if (reason.empty()) {
      mixerOpen_ = mixerDevice_ = true;
      backend_ = std::make_unique<MixerBackend>();
      return;
    }
    LogWarning("no sound device (" + reason + "); continuing without sound");
  }
  const std::string reason = OpenMixer("dummy", kSilentDeviceBuffer);
  mixerOpen_ = reason.empty();
  if (!mixerOpen_) LogWarning("cannot open the sound decoder (" + reason + "); sounds will not load");
}

void AudioSystem::Shutdown() {
  backend_->StopAll();
  backend_ = std::make_unique<SilentBackend>();
  clips_.clear();
  if (mixerOpen_) CloseMixer();
  mixerOpen_ = mixerDevice_ = false;
}

std::shared_ptr<AudioClip> AudioSystem::GetClip(const std::string& path) {
  auto [it, inserted] = clips_.try_emplace(path);
  if (inserted) it->second = AudioClip::Load(path);
  return it->second;
}

}  // namespace engine
