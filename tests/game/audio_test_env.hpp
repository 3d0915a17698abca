#pragma once
// A headless sound setup for the audio manager's tests: a throwaway data folder and assets root,
// a silent audio system that keeps real clip timing, tone clips written at run time under
// "Audio", and a world whose frames also advance the sound clock. Restart() replaces the world,
// as a new run of the game would, keeping the data folder.

#include <filesystem>
#include <optional>
#include <string>

#include "../engine/audio_test_support.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "game_data_test_support.hpp"

class AudioTestEnv {
 public:
  AudioTestEnv() {
    audio.Init(/*headless=*/true);
    // Clips decode through whichever sound system is current, as the engine's own loader does.
    engine::Resources::RegisterLoader<engine::AudioClip>(
        {".wav", ".ogg"}, [](const std::string& file, const std::string& path) -> std::shared_ptr<engine::AudioClip> {
          engine::AudioSystem* system = engine::AudioSystem::Current();
          auto clip = system ? system->GetClip(file) : nullptr;
          if (clip) clip->SetResourcePath(path);
          return clip;
        });
    world.emplace();
  }

  // "Audio/<name>.wav", a mono tone of `seconds`.
  void ShipClip(const std::string& name, double seconds) {
    std::filesystem::create_directories(data.root() + "/assets/Audio");
    WriteTestWav(data.root() + "/assets/Audio/" + name + ".wav", 1, 44100, static_cast<int>(seconds * 44100));
  }
  // Frames of 1/60 s: the sound clock first, then the game's updates, as the engine runs them.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      audio.backend().Update(AudioFrameTime(++frame_));
      world->RunFrame(1.0 / 60);
    }
  }
  void Restart() {
    world.reset();
    world.emplace();
  }

  GameDataTestEnv data;
  engine::AudioSystem audio;
  std::optional<engine::World> world;

 private:
  int frame_ = 0;
};
