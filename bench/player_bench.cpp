// What a player meets, measured on the shipped game headless at 640 x 1136 with its generated
// pictures: the cold start of the process to its first frame, the first visit of each built
// level, the heaviest frames of playing each level through, and the memory after visiting
// every built level. The disk cache of rasterised sprites lives in the data folder here, so
// "fresh" runs start without one and "again" runs find what the previous run left.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../tests/game/headless_game.hpp"
#include "automation/script_runner.hpp"
#include "bench_support.hpp"
#include "screens/frame_manager.hpp"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Starts the game to draw one frame and exit; false when it could not run or failed.
bool RunGameOnce(const std::filesystem::path& data) {
  const std::string dataDir = data.string();
  const char* argv[] = {FK_GAME_EXE, "--headless", "--frames", "1", "--data-dir", dataDir.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, FK_GAME_EXE, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Arg 1: a fresh data folder each time (the first start after installing); 0: the same one.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  const bool fresh = state.range(0) != 0;
  const auto data = std::filesystem::temp_directory_path() / "fk-cold-start-bench";
  std::filesystem::remove_all(data);
  if (!fresh) RunGameOnce(data);  // the run before
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      std::filesystem::remove_all(data);
      state.ResumeTiming();
    }
    if (!RunGameOnce(data)) {
      state.SkipWithError("the game did not run");
      break;
    }
  }
  state.SetLabel(fresh ? "fresh" : "again");
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The level opened from the title in a game just started: its template built, its sprites
// made and its first frame drawn.
void BM_FirstVisitOfLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool fresh = state.range(1) != 0;
  const auto data = std::filesystem::temp_directory_path() / ("fk-first-visit-bench-" + std::to_string(level));
  std::filesystem::remove_all(data);
  if (!fresh) {  // the visit before, in an earlier run
    std::string error;
    if (auto eng = BootHeadlessGame(data, error)) {
      FrameManager::Instance()->OpenFrame(bench::LevelName(level), true);
      eng->Frame();
    }
  }
  std::vector<double> samples, cpu;
  for (auto _ : state) {
    if (fresh) std::filesystem::remove_all(data);
    std::string error;
    auto eng = BootHeadlessGame(data, error);
    if (!eng) {
      state.SkipWithError(error.c_str());
      break;
    }
    if (!bench::LevelBuilt(level)) {
      state.SkipWithError((bench::LevelName(level) + " is not built yet").c_str());
      break;
    }
    const auto start = Clock::now();
    const double cpuStart = bench::ThreadCpuSeconds();
    FrameManager::Instance()->OpenFrame(bench::LevelName(level), true);
    eng->Frame();
    samples.push_back(Since(start));
    cpu.push_back(bench::ThreadCpuSeconds() - cpuStart);
    state.SetIterationTime(samples.back());
  }
  bench::ReportPercentiles(state, samples);
  bench::ReportPercentiles(state, cpu, "cpu_");
  state.SetLabel(fresh ? "fresh" : "again");
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_FirstVisitOfLevel)
    ->ArgsProduct({benchmark::CreateDenseRange(1, bench::kBenchedLevels, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);

// The level played through by its passing script with every frame drawn; each frame's time.
// Screenshots are left out (they are not frames a player sees). The first iteration plays
// without a disk cache of rasterised sprites, the second with the one the first left.
void BM_PlayLevelFrames(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::string scriptFile = FK_TEST_DIR "/scripts/level_" + std::to_string(level) + "_pass.play";
  std::ifstream in(scriptFile);
  if (!in) {
    state.SkipWithError(("no " + scriptFile).c_str());
    return;
  }
  std::string script, line;
  while (std::getline(in, line))
    if (line.rfind("screenshot", 0) != 0) script += line + "\n";
  const auto data = std::filesystem::temp_directory_path() / ("fk-play-bench-" + std::to_string(level));
  std::filesystem::remove_all(data);
  std::vector<double> frames, cpu;
  for (auto _ : state) {
    // Saves from the run before would change the level (no guide the second time); the
    // rasterised sprites ("cache") stay, as they do for a player.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(data, ignored))
      if (entry.path().filename() != "cache") std::filesystem::remove_all(entry.path(), ignored);
    std::string error;
    auto eng = BootHeadlessGame(data, error);
    if (!eng) {
      state.SkipWithError(error.c_str());
      break;
    }
    bench::DrawEveryFrame(*eng);
    std::optional<Clock::time_point> frameStart;
    double cpuStart = 0, played = 0;
    eng->world().AddSystem(engine::FramePhase::Input, [&] {
      const auto now = Clock::now();
      const double cpuNow = bench::ThreadCpuSeconds();
      if (frameStart) {
        frames.push_back(std::chrono::duration<double>(now - *frameStart).count());
        cpu.push_back(cpuNow - cpuStart);
        played += frames.back();
      }
      frameStart = now;
      cpuStart = cpuNow;
      eng->world().SetDrawing(true);  // the script turns drawing off between its screenshots
    });
    std::istringstream lines(script);
    std::ostringstream out;
    ScriptRunner runner(*eng);
    if (runner.Run(lines, out) != 0) {
      state.SkipWithError(("the script failed: " + out.str()).c_str());
      break;
    }
    state.SetIterationTime(played);
  }
  bench::ReportPercentiles(state, frames, "frame_");
  bench::ReportPercentiles(state, cpu, "frame_cpu_");
  state.counters["frames"] = static_cast<double>(frames.size());
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_PlayLevelFrames)->DenseRange(1, bench::kBenchedLevels)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// Resident memory after opening every built level in turn (a few frames each), and what each
// level after the first added. Run it on its own: the process's memory is what is measured.
void BM_MemoryAfterEveryLevel(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "fk-memory-bench";
  std::filesystem::remove_all(data);
  for (auto _ : state) {
    std::string error;
    auto eng = BootHeadlessGame(data, error);
    if (!eng) {
      state.SkipWithError(error.c_str());
      break;
    }
    int visited = 0;
    double afterFirst = 0, texturesAfterFirst = 0;
    for (int level = 1; level <= bench::kLevelCount; ++level) {
      if (!bench::LevelBuilt(level)) continue;
      FrameManager::Instance()->OpenFrame(bench::LevelName(level), true);
      for (int frame = 0; frame < 10; ++frame) eng->Frame();
      if (++visited == 1) {
        afterFirst = bench::ResidentMegabytes();
        texturesAfterFirst = bench::SpriteTextureMegabytes().value_or(0);
      }
    }
    const double after = bench::ResidentMegabytes();
    state.counters["levels"] = visited;
    state.counters["rss_MB"] = after;
    state.counters["per_level_MB"] = visited > 1 ? (after - afterFirst) / (visited - 1) : 0;
    if (const auto textures = bench::SpriteTextureMegabytes()) {
      state.counters["sprite_textures_MB"] = *textures;
      // What a level adds besides sprite textures (which the budget bounds): what fifty grow by.
      state.counters["per_level_besides_textures_MB"] =
          visited > 1 ? ((after - *textures) - (afterFirst - texturesAfterFirst)) / (visited - 1) : 0;
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_MemoryAfterEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
