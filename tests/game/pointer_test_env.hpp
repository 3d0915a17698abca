#pragma once
// The game's pointer path in one test: a throwaway data folder and assets root (the shipped
// assets, or the test's own with copies of the shipped tables), a silent sound system, and a
// canvas played through engine::Input and the event system. Taps are real frames.

#include <filesystem>
#include <string>

#include "../engine/audio_test_support.hpp"
#include "../engine/ui_events_test_support.hpp"
#include "core/game_controller.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/camera.hpp"
#include "game_data_test_support.hpp"
#include "screens/frame_manager.hpp"

class PointerTestEnv {
 public:
  explicit PointerTestEnv(GameDataTestEnv::Assets assets = GameDataTestEnv::Assets::Own) : data(assets) {
    if (assets == GameDataTestEnv::Assets::Own) {
      // The game controller loads the tables when it starts.
      std::filesystem::create_directories(data.root() + "/assets");
      std::filesystem::copy(std::string(FK_ASSETS_DIR) + "/Config", data.root() + "/assets/Config",
                            std::filesystem::copy_options::recursive);
    }
    audio.Init(/*headless=*/true);
    engine::Resources::RegisterLoader<engine::AudioClip>(
        {".wav", ".ogg"}, [](const std::string& file, const std::string& path) -> std::shared_ptr<engine::AudioClip> {
          engine::AudioSystem* system = engine::AudioSystem::Current();
          auto clip = system ? system->GetClip(file) : nullptr;
          if (clip) clip->SetResourcePath(path);
          return clip;
        });
  }

  // "Audio/<name>.wav" in the test's own assets, half a second long.
  void ShipClip(const std::string& name) {
    std::filesystem::create_directories(data.root() + "/assets/Audio");
    WriteTestWav(data.root() + "/assets/Audio/" + name + ".wav", 1, 44100, 22050);
  }
  // The canvas becomes the frame manager's, seen by its UI camera, as in the start scene.
  FrameManager* AddFrameManager() {
    auto* camera = ui.world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    ui.canvas->worldCamera = camera;
    ui.canvas->Layout(static_cast<int>(ui.canvas->screenSize().x), static_cast<int>(ui.canvas->screenSize().y));
    auto* frames = ui.root->AddComponent<FrameManager>();
    frames->canvas = ui.canvas;
    frames->mainCamera = camera;
    return frames;
  }
  // Runs the game's start-up order on its own object.
  GameController* StartGameController() {
    auto* controller = ui.world.CreateObject("GameController")->AddComponent<GameController>();
    ui.Frame();
    return controller;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ui.Frame();
  }

  GameDataTestEnv data;
  engine::AudioSystem audio;
  uitest::UiFixture ui;
};
