// Exploring a whole level: every sequence of player moves from a fresh start, with the replays
// that rebuild each state. The goal is under a second of CPU per level, so that CI can explore
// all fifty on every change. The counters say how big the search was.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_support.hpp"
#include "../tests/game/headless_game.hpp"
#include "automation/level_explorer.hpp"
#include "engine/core/object_template.hpp"

namespace {

constexpr int kLevelCount = bench::kBenchedLevels;

void BM_ExploreLevel(benchmark::State& state) {
  const std::string level = "Level_" + std::to_string(state.range(0));
  const auto data = std::filesystem::temp_directory_path() / ("fk-explore-bench-" + level);
  std::string error;
  auto eng = BootHeadlessGame(data, error);
  if (!eng) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!engine::Templates::Load("Prefabs/Frames/Levels/" + level)) {
    state.SkipWithError((level + " is not built yet").c_str());
  } else {
    LevelExplorer explorer(*eng, LevelExplorer::kDefaultMaxActions);
    ExploreReport report;
    for (auto _ : state) {
      report = explorer.Explore(level);
      benchmark::DoNotOptimize(report.states.data());
    }
    if (!report.error.empty()) state.SkipWithError(report.error.c_str());
    state.counters["states"] = static_cast<double>(report.states.size());
    state.counters["frames"] = static_cast<double>(report.frames);
    state.counters["replays"] = static_cast<double>(report.replays);
  }
  eng.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ExploreLevel)->DenseRange(1, kLevelCount)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
