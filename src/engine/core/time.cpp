/*
 * Advances the clocks by one frame: the step, real or fixed by the capture rate, is capped before
 * scaling, while real time stays uncapped.
 */
#include "engine/core/time.hpp"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realDeltaSeconds) {
  realDeltaSeconds = std::max(0.0, realDeltaSeconds);
  realtime_ += realDeltaSeconds;
  double step = captureFramerate_ > 0 ? 1.0 / captureFramerate_ : realDeltaSeconds;
  step = std::min(step, kMaximumDeltaTime);
  unscaledDeltaTime_ = step;
  deltaTime_ = step * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
