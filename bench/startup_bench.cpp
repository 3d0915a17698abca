// From nothing to the first drawn frame of the main frame, headless and in-process (the
// process's own start is in BM_ColdStartToFirstFrame), and switching frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/game/headless_game.hpp"
#include "menu/main_frame.hpp"
#include "screens/frame_manager.hpp"

namespace {

// The game as the executable boots it, with its generated pictures: engine, start scene (the
// game controller's start-up order, tables and saves included) and one drawn frame. Null, with
// the reason, on failure.
std::unique_ptr<engine::Engine> BootGame(const std::filesystem::path& data, benchmark::State& state) {
  std::string error;
  auto eng = BootHeadlessGame(data, error);
  if (!eng) state.SkipWithError(error.c_str());
  return eng;
}

// Arg 1: a fresh data folder each time (no rasterised sprites kept from before); 0: the same.
void BM_StartupToFirstMainFrame(benchmark::State& state) {
  const bool fresh = state.range(0) != 0;
  const auto data = std::filesystem::temp_directory_path() / "fk-startup-bench";
  std::filesystem::remove_all(data);
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      std::filesystem::remove_all(data);
      state.ResumeTiming();
    }
    if (!BootGame(data, state)) break;
  }
  state.SetLabel(fresh ? "fresh" : "again");
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstMainFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
