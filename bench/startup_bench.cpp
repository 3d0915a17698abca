// From nothing to the first drawn frame of the main frame, headless, and switching frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"

namespace {

// The game as the executable boots it: engine, start scene (the game controller's start-up
// order, tables and saves included) and one drawn frame. Null, with the reason, on failure.
std::unique_ptr<engine::Engine> BootGame(const std::filesystem::path& data, benchmark::State& state) {
  engine::EngineConfig config;
  config.headless = true;
  config.assetsRoot = FK_ASSETS_DIR;
  config.dataDir = data.string();
  auto eng = std::make_unique<engine::Engine>(config);
  std::string error;
  if (!eng->Start(error)) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  engine::Templates::Instantiate(*engine::Templates::Load("Prefabs/Scenes/Start"), nullptr, eng->world());
  eng->Frame();
  return eng;
}

void BM_StartupToFirstMainFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "fk-startup-bench";
  for (auto _ : state)
    if (!BootGame(data, state)) break;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstMainFrame)->Unit(benchmark::kMillisecond);

// Replacing the shown frame with a freshly built one and drawing it.
void BM_SwitchFrameAndDraw(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "fk-switch-bench";
  auto eng = BootGame(data, state);
  if (eng)
    for (auto _ : state) {
      FrameManager::Instance()->OpenFrame<MainFrame>(false);
      eng->Frame();
    }
  eng.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_SwitchFrameAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
