/*
 * Gathers update and draw times per frame and reduces a set of samples to its median, 99th
 * percentile and maximum.
 */
#include "engine/core/frame_stats.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TimeSummary Summarise(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double fraction) {
    // Nearest rank, counted from 1: with 10 samples, 0.99 gives 9.9, rank 10, index 9.
    const auto at = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(at, 1, samples.size()) - 1];
  };
  return {rank(0.5), rank(0.99), samples.back()};
}

void FrameStats::Add(double updateSeconds, std::optional<double> drawSeconds) {
  update_.push_back(updateSeconds);
  // A frame without a draw time cannot set firstFrame_ either.
  if (!drawSeconds) return;
  draw_.push_back(*drawSeconds);
  if (!firstFrame_) firstFrame_ = std::chrono::duration<double>(Clock::now() - start_).count();
}

}  // namespace engine
