/*
 * Prints a run's statistics as lines starting with "stats:". PrintStats takes timing from the
 * engine's FrameStats and formats both summaries through PrintTimes, then adds the first-frame
 * time, the process's peak memory and the texture totals.
 */
#include "app/stats_report.hpp"

#include <sys/resource.h>

#include "engine/engine.hpp"
#include "engine/render/owned_texture.hpp"
#include "engine/render/texture_cache.hpp"

namespace app {
namespace {
// Summaries hold seconds: a median of 0.0167 prints as 16.70 ms.
void PrintTimes(std::FILE* out, const char* what, const engine::TimeSummary& t, std::size_t frames) {
  std::fprintf(out, "stats: %-6s median %.2f ms, p99 %.2f ms, max %.2f ms over %zu frames\n", what,
               t.median * 1e3, t.p99 * 1e3, t.max * 1e3, frames);
}

double PeakResidentMegabytes() {
  rusage usage{};
  // A failed call reports 0, so the memory line is still printed, as 0.0 MB.
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
}  // namespace

void PrintStats(std::FILE* out, engine::Engine& engine) {
  const engine::FrameStats& stats = engine.stats();
  PrintTimes(out, "update", stats.update(), stats.frames());
  // Draw is summarised over drawnFrames, not frames, so the two lines may show different counts.
  PrintTimes(out, "draw", stats.draw(), stats.drawnFrames());
  if (const auto first = stats.firstFrameSeconds())
    std::fprintf(out, "stats: first frame %.1f ms after start\n", *first * 1e3);
  else
    std::fprintf(out, "stats: no frame was drawn\n");
  std::fprintf(out, "stats: peak resident memory %.1f MB\n", PeakResidentMegabytes());
  const engine::TextureTally textures = engine::LiveTextures();
  std::fprintf(out, "stats: %zu textures, %.1f MB (sprites %.1f MB of a %.0f MB budget)\n", textures.count,
               static_cast<double>(textures.bytes) / (1 << 20),
               static_cast<double>(engine::SpriteImage::AllTextureBytes()) / (1 << 20),
               static_cast<double>(engine::SpriteImage::textureBudget()) / (1 << 20));
}

}  // namespace app
