#pragma once
// Shared by the player-facing benchmarks: built levels, per-sample percentiles as counters,
// resident memory, and drawing every frame so that frame times are of real frames.

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object_template.hpp"
#include "engine/engine.hpp"
#include "engine/render/texture_cache.hpp"

namespace bench {

inline constexpr int kLevelCount = 50;
// The levels the per-level benchmarks measure: all of them (a level without a template is skipped).
inline constexpr int kBenchedLevels = kLevelCount;

inline std::string LevelName(int level) { return "Level_" + std::to_string(level); }

inline bool LevelBuilt(int level) {
  return engine::Templates::Load("Prefabs/Frames/Levels/" + LevelName(level)) != nullptr;
}

// Median, 99th percentile and maximum of the samples (seconds) as millisecond counters.
inline void ReportPercentiles(benchmark::State& state, std::vector<double> samples, const std::string& prefix = "") {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double fraction) {
    const auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(at, 1, samples.size()) - 1] * 1e3;
  };
  state.counters[prefix + "p50_ms"] = rank(0.5);
  state.counters[prefix + "p99_ms"] = rank(0.99);
  state.counters[prefix + "max_ms"] = samples.back() * 1e3;
}

// The calling thread's processor time: unlike the wall clock, it does not grow when other
// programs take the processor.
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The process's resident memory now, in megabytes.
inline double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Every frame drawn, changed or not (older engines drew every frame anyway).
template <class E>
void DrawEveryFrame(E& eng) {
  if constexpr (requires { eng.SetDrawEveryFrame(true); }) eng.SetDrawEveryFrame(true);
}

// The sprites' texture bytes in megabytes; nothing where the engine does not count them.
template <class Sprite = engine::SpriteImage>
std::optional<double> SpriteTextureMegabytes() {
  if constexpr (requires { Sprite::AllTextureBytes(); })
    return static_cast<double>(Sprite::AllTextureBytes()) / (1 << 20);
  return std::nullopt;
}

}  // namespace bench
