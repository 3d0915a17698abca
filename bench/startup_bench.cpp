// From nothing to the first drawn frame of the main frame, headless: engine, start scene, the
// game controller's start-up order (tables and saves included) and one frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"

namespace {

void BM_StartupToFirstMainFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "fk-startup-bench";
  std::filesystem::create_directories(data);
  for (auto _ : state) {
    engine::EngineConfig config;
    config.headless = true;
    config.assetsRoot = FK_ASSETS_DIR;
    config.dataDir = data.string();
    engine::Engine eng(config);
    std::string error;
    if (!eng.Start(error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    engine::Templates::Instantiate(*engine::Templates::Load("Prefabs/Scenes/Start"), nullptr, eng.world());
    eng.Frame();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstMainFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Replacing the shown frame with a freshly built one and drawing it.
void BM_SwitchFrameAndDraw(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "fk-switch-bench";
  std::filesystem::create_directories(data);
  engine::EngineConfig config;
  config.headless = true;
  config.assetsRoot = FK_ASSETS_DIR;
  config.dataDir = data.string();
  engine::Engine eng(config);
  std::string error;
  if (!eng.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Templates::Instantiate(*engine::Templates::Load("Prefabs/Scenes/Start"), nullptr, eng.world());
  eng.Frame();
  for (auto _ : state) {
    FrameManager::Instance()->OpenFrame<MainFrame>(false);
    eng.Frame();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_SwitchFrameAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
