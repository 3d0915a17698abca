#pragma once
// The shipped game booted headless in a throwaway data folder, as the executable boots it: the
// engine, the start scene and its first frame. The test fixtures and the pictures generated at
// build time (next to the game, one folder up from the tests) are searched after the assets.

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"

// Null, with the reason in `error`, when the engine cannot start.
inline std::unique_ptr<engine::Engine> BootHeadlessGame(const std::filesystem::path& data, std::string& error) {
  engine::EngineConfig config;
  config.headless = true;
  config.assetsRoot = FK_ASSETS_DIR;
  config.dataDir = data.string();
  config.language = engine::SystemLanguage::English;
  auto eng = std::make_unique<engine::Engine>(config);
  if (!eng->Start(error)) return nullptr;
  engine::Resources::AddFallbackRoot(FK_TEST_DIR "/fixtures");
  if (char* base = SDL_GetBasePath()) {
    engine::Resources::AddFallbackRoot(std::string(base) + "../generated");
    SDL_free(base);
  }
  engine::Templates::Instantiate(*engine::Templates::Load("Prefabs/Scenes/Start"), nullptr, eng->world());
  eng->Frame();
  return eng;
}
