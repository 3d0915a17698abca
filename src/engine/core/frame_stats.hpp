#pragma once
// Frame times as the game ran: each frame's update (input, behaviours, animation, everything
// but drawing) and draw (drawing and presenting) in seconds, summarised as median, 99th
// percentile and maximum, and when the first frame was drawn.

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

struct TimeSummary {
  double median = 0;
  double p99 = 0;
  double max = 0;
};

// Nearest-rank percentiles of `samples` (all zero when there are none).
TimeSummary Summarise(std::vector<double> samples);

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  void SetStart(Clock::time_point start) { start_ = start; }
  // `drawSeconds` is nothing for a frame that was not drawn; only drawn frames count towards draw.
  void Add(double updateSeconds, std::optional<double> drawSeconds);

  std::size_t frames() const { return update_.size(); }
  std::size_t drawnFrames() const { return draw_.size(); }
  TimeSummary update() const { return Summarise(update_); }
  TimeSummary draw() const { return Summarise(draw_); }
  // From the start to the end of the first drawn frame; nothing before one was drawn.
  std::optional<double> firstFrameSeconds() const { return firstFrame_; }

 private:
  Clock::time_point start_ = Clock::now();
  std::vector<double> update_;
  std::vector<double> draw_;
  std::optional<double> firstFrame_;
};

}  // namespace engine
