// Opening a level from another one, as the over pop-up's next and restart buttons do: the old
// frame is destroyed, the new one built from its template, set up and drawn once. The budget
// is half a 60 Hz frame (8 ms). The level we leave is opened outside the timed part.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../tests/game/headless_game.hpp"
#include "engine/core/object_template.hpp"
#include "screens/frame_manager.hpp"

namespace {

constexpr int kLevelCount = 20;

std::string LevelName(int level) { return "Level_" + std::to_string(level); }

bool LevelBuilt(int level) {
  return engine::Templates::Load("Prefabs/Frames/Levels/" + LevelName(level)) != nullptr;
}

// The built level to leave from: the next one round the levels that exists, else the same one.
int OtherLevel(int level) {
  for (int step = 1; step < kLevelCount; ++step) {
    const int other = (level - 1 + step) % kLevelCount + 1;
    if (LevelBuilt(other)) return other;
  }
  return level;
}

void BM_OpenLevelFromAnother(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto data = std::filesystem::temp_directory_path() / ("fk-level-switch-bench-" + std::to_string(level));
  std::string error;
  auto eng = BootHeadlessGame(data, error);
  if (!eng) {
    state.SkipWithError(error.c_str());
    return;
  }
  FrameManager* frames = FrameManager::Instance();
  if (!LevelBuilt(level)) {
    state.SkipWithError((LevelName(level) + " is not built yet: no Prefabs/Frames/Levels/" + LevelName(level)).c_str());
  } else {
    const std::string from = LevelName(OtherLevel(level));
    const std::string to = LevelName(level);
    // Once each, so templates, sprites and first-run pop-ups are out of the way.
    frames->OpenFrame(to, true);
    eng->Frame();
    for (auto _ : state) {
      state.PauseTiming();
      frames->OpenFrame(from, true);
      eng->Frame();
      state.ResumeTiming();
      frames->OpenFrame(to, true);
      eng->Frame();
    }
    state.SetLabel(from + " -> " + to);
  }
  eng.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_OpenLevelFromAnother)->DenseRange(1, kLevelCount)->Unit(benchmark::kMillisecond);

// The same level left open and only drawn: what of a switch is the frame itself.
void BM_DrawOpenLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const auto data = std::filesystem::temp_directory_path() / ("fk-level-draw-bench-" + std::to_string(level));
  std::string error;
  auto eng = BootHeadlessGame(data, error);
  if (!eng) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!LevelBuilt(level)) {
    state.SkipWithError((LevelName(level) + " is not built yet: no Prefabs/Frames/Levels/" + LevelName(level)).c_str());
  } else {
    FrameManager::Instance()->OpenFrame(LevelName(level), true);
    eng->Frame();
    for (auto _ : state) eng->Frame();
  }
  eng.reset();
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_DrawOpenLevel)->DenseRange(1, kLevelCount)->Unit(benchmark::kMillisecond);

}  // namespace
