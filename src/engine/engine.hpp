#pragma once
// The engine as the app uses it: platform services, the world and its frame loop, input,
// the display and sound. Headless runs use a fixed 60 Hz virtual clock for game and real
// time alike, so they repeat exactly.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/frame_stats.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/sprite_preparer.hpp"
#include "engine/ui/event_system.hpp"

union SDL_Event;

namespace engine {

class CanvasRenderer;
class Display;

struct EngineConfig {
  bool headless = false;
  // The fixed 60 Hz clock with no waiting between frames in a window too (scripted play), so a
  // windowed script repeats exactly and runs as fast as a headless one. Headless runs always do.
  bool virtualClock = false;
  int width = 640;  // headless drawing size in pixels
  int height = 1136;
  std::string assetsRoot;  // empty: "assets" next to the executable
  std::string dataDir;     // empty: the per-user data folder
  std::optional<SystemLanguage> language;
};

class Engine {
 public:
  static constexpr double kVirtualFrameSeconds = 1.0 / 60.0;

  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Opens the display (a window, or an off-screen surface when headless) and sound.
  // False, with a one-line reason, when no window can be opened.
  bool Start(std::string& error);
  // One frame: input, world, drawing, sound bookkeeping; paces to the target frame rate in a
  // window. A frame that would look like the last one drawn is neither drawn nor presented, and
  // a window then sleeps until the next frame is due or an event arrives.
  void Frame();
  // The next frame is drawn even if nothing on the canvases changed (a resized or exposed
  // window, a screenshot).
  void RequestRedraw() { redrawRequested_ = true; }
  // Draws every frame, unchanged or not, even where drawing is off (for timing the drawing).
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Frame times of every frame so far, kept once switched on.
  void SetCollectingStats(bool on) { collectingStats_ = on; }
  FrameStats& stats() { return stats_; }
  // Rasterises sprites expected soon on a worker thread (see SpritePreparer).
  SpritePreparer& spritePreparer() { return spritePreparer_; }
  // Frames until quit is requested, or `maxFrames` frames when it is 0 or more.
  void Run(long maxFrames = -1);

  World& world() { return world_; }
  AppServices& app() { return app_; }
  Preferences& prefs() { return *prefs_; }
  AudioSystem& audio() { return audio_; }
  Display* display() { return display_.get(); }
  // Draws the canvases; made by Start once the display is open.
  CanvasRenderer* canvasRenderer() { return canvasRenderer_.get(); }
  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  bool virtualClock() const { return config_.headless || config_.virtualClock; }
  // Writes the last drawn frame as PNG; false (logged) when nothing was drawn or writing failed.
  // With a window the frame is read back while it is drawn, so this runs one more frame.
  bool SaveScreenshot(const std::string& file);
  // Draws the current state and shows it in the window now (when drawing every frame is off).
  void ShowNow();

  static std::string DefaultAssetsRoot();
  // Content made at build time ("generated" next to the executable), searched after the assets.
  static std::string GeneratedAssetsRoot();

 private:
  void PumpPlatformEvents();
  // Where window points land on the game's screen.
  engine::ScreenMapping PointerMapping() const;
  // F11 or Alt+Enter.
  static bool IsFullscreenToggle(const SDL_Event& event);
  void BeginDraw();
  bool WritePng(const std::string& file);
  double MeasureFrameTime();
  bool ShouldDraw(bool drawingOn);
  void WaitForNextFrame();

  EngineConfig config_;
  AppServices app_;
  std::unique_ptr<Preferences> prefs_;
  World world_;
  EventSystem events_{world_};  // pointer events: hit tests and delivery, each frame
  AudioSystem audio_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<CanvasRenderer> canvasRenderer_;
  std::string pendingScreenshot_;
  unsigned long long lastCounter_ = 0;
  bool redrawRequested_ = true;
  bool drawEveryFrame_ = false;
  std::uint64_t lastSignature_ = 0;
  bool collectingStats_ = false;
  FrameStats stats_;
  SpritePreparer spritePreparer_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
