#pragma once
// Where frames are drawn: a resizable portrait window with an accelerated renderer, or, headless,
// an SDL software renderer drawing into a surface of a chosen size. Both hand out the same
// SDL_Renderer, so every drawing path is the same with or without a window.

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "engine/render/window_placement.hpp"

namespace engine {

inline constexpr int kReferenceWidth = 640;
inline constexpr int kReferenceHeight = 1136;

struct DisplayOptions {
  bool headless = false;
  int headlessWidth = kReferenceWidth;
  int headlessHeight = kReferenceHeight;
  std::string title = "Fifty Kitchens";
  std::optional<WindowPlacement> placement = std::nullopt;  // where the window was last time; none: centred
};

// The shapes (height / width) a window's game screen may take: the reference shape, give or take
// 2% so that a near-reference output (1080 x 1920) is used whole. The scenes are painted for the
// reference shape; a taller screen would only show empty canvas above and below them.
inline constexpr double kWidestScreenAspect = static_cast<double>(kReferenceHeight) / kReferenceWidth / 1.02;
inline constexpr double kTallestScreenAspect = static_cast<double>(kReferenceHeight) / kReferenceWidth * 1.02;

// The largest size with the reference aspect that fits in `fraction` of the usable area.
SDL_Point FitPortraitWindow(const SDL_Rect& usableBounds, double fraction = 0.9);
// Where the game's screen sits in an output of this many pixels: all of it when its shape is
// between the widest and the tallest above, else the largest rectangle of the reference shape,
// centred, with bars on the two sides (a wider output) or above and below (a taller one).
SDL_Rect FitGameScreen(int outputWidth, int outputHeight);

class Display {
 public:
  Display() = default;
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // False when no window (or surface) could be made; error() then says why in one line.
  bool Open(const DisplayOptions& options);
  void Close();

  bool isOpen() const { return renderer_ != nullptr; }
  bool headless() const { return surface_ != nullptr; }
  const std::string& error() const { return error_; }

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  SDL_Surface* surface() const { return surface_; }  // the headless frame

  // The game's screen in pixels (drawable pixels on high-density screens): the portrait part of
  // the output the game draws in and takes pointer positions from; screenRect() is where it sits.
  int width() const { return screen_.w; }
  int height() const { return screen_.h; }
  const SDL_Rect& screenRect() const { return screen_; }
  // The whole output: the window's drawable size, or the headless frame.
  int outputWidth() const { return width_; }
  int outputHeight() const { return height_; }
  // Output pixels per window point (above 1 on high-density screens).
  SDL_FPoint pixelsPerPoint() const;

  // Where the window is when not full screen, and whether it is full screen now.
  WindowPlacement placement() const;
  bool fullscreen() const;
  // Desktop full screen on or off; false (logged) when the system refused.
  bool ToggleFullscreen();

  // Keeps the output size and the window's placement current; true when the output size changed.
  bool HandleEvent(const SDL_Event& event);
  // Draws into the game's screen from now on (after the whole output was cleared).
  void UseScreenViewport();
  // Draws into, and reads back, the whole output (bars included).
  void UseOutputViewport();
  void Present();

 private:
  bool Fail(const std::string& what);
  bool OpenWindow(const DisplayOptions& options);
  bool OpenHeadless(const DisplayOptions& options);
  void RefreshOutputSize();
  void RememberWindowedPlacement();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoInitialised_ = false;
  int width_ = 0;
  int height_ = 0;
  SDL_Rect screen_{0, 0, 0, 0};
  SDL_Rect windowed_{0, 0, 0, 0};  // the window's last place and size out of full screen
  std::string error_;
};

}  // namespace engine
