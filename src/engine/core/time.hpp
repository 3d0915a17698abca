#pragma once
// Frame timing: game time follows the time scale, real time does not.

namespace engine {

class Time {
 public:
  // Seconds of game time the current frame covers (scaled, capped).
  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Game time since start (sum of deltaTime).
  double time() const { return time_; }
  // Real time since start, never scaled.
  double realtimeSinceStartup() const { return realtime_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // When above 0, every frame advances game time by 1 / rate whatever the real time was.
  int captureFramerate() const { return captureFramerate_; }
  void SetCaptureFramerate(int rate) { captureFramerate_ = rate < 0 ? 0 : rate; }
  long frameCount() const { return frameCount_; }

  // Longest game-time step of one frame, so a stall does not teleport animations.
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  void BeginFrame(double realDeltaSeconds);

 private:
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double realtime_ = 0;
  double timeScale_ = 1;
  int captureFramerate_ = 0;
  long frameCount_ = 0;
};

}  // namespace engine
