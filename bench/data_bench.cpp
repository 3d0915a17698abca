// Saving progress: the whole level table is rewritten (atomically) at every change.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/json_text.hpp"
#include "data/data_manage.hpp"
#include "engine/core/resources.hpp"
#include "engine/platform/app_services.hpp"

namespace {

// The flags thin out as ids rise, so the text mixes both values: id 3 has all three set, id 7 the
// first two, id 15 only the first and id 20 onwards none.
std::vector<LevelData> FiftyLevels() {
  std::vector<LevelData> levels;
  for (int id = 1; id <= 50; ++id) levels.push_back({id, id < 20, id < 10, id < 5});
  return levels;
}

void BM_LevelTableText(benchmark::State& state) {
  const std::vector<LevelData> levels = FiftyLevels();
  for (auto _ : state) benchmark::DoNotOptimize(JsonText::Write(levels));
}
BENCHMARK(BM_LevelTableText);

void BM_SetLevelData(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "fk-bench-XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside the string itself, so from here on folder holds the real,
  // unique path.
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::AppServicesOptions options;
  options.dataDir = folder;
  engine::AppServices services(options);
  // Made current before Init and the saves below. It points at a local, so it is cleared again
  // before services goes out of scope.
  engine::AppServices::SetCurrent(&services);
  engine::Resources::SetRoot(FK_ASSETS_DIR);
  DataManage data;
  data.Init();
  for (auto _ : state) {
    // Flipping the flag gives each save a record that differs from the one before. Index 7 needs
    // Init to have filled at least eight levels.
    data.levelList[7].hint = !data.levelList[7].hint;
    data.SetLevelData(data.levelList[7]);
  }
  engine::AppServices::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetLevelData)->Unit(benchmark::kMicrosecond);

}  // namespace
