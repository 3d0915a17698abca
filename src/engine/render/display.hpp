#pragma once
// Where frames are drawn: a resizable portrait window with an accelerated renderer, or, headless,
// an SDL software renderer drawing into a surface of a chosen size. Both hand out the same
// SDL_Renderer, so every drawing path is the same with or without a window.

#include <SDL2/SDL.h>

#include <string>

namespace engine {

inline constexpr int kReferenceWidth = 640;
inline constexpr int kReferenceHeight = 1136;

struct DisplayOptions {
  bool headless = false;
  int headlessWidth = kReferenceWidth;
  int headlessHeight = kReferenceHeight;
  std::string title = "Fifty Kitchens";
};

// The largest size with the reference aspect that fits in `fraction` of the usable area.
SDL_Point FitPortraitWindow(const SDL_Rect& usableBounds, double fraction = 0.9);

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

  // Output size in pixels (drawable size on high-density screens).
  int width() const { return width_; }
  int height() const { return height_; }

  // Keeps the output size current; true when this event changed it.
  bool HandleEvent(const SDL_Event& event);
  void Present();

 private:
  bool Fail(const std::string& what);
  bool OpenWindow(const DisplayOptions& options);
  bool OpenHeadless(const DisplayOptions& options);
  void RefreshOutputSize();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoInitialised_ = false;
  int width_ = 0;
  int height_ = 0;
  std::string error_;
};

}  // namespace engine
