/*
 * Opens a window or an in-memory surface, puts a renderer on it, and works out which part of the
 * output the game draws in. Open first closes what was open before, and failures that may leave
 * something half made go through Fail, which releases it with Close. RefreshOutputSize derives the
 * screen rectangle from the renderer's output size after opening, after a full screen switch and
 * on size events. The windowed position and size are kept apart from this, so placement() can
 * report them during full screen.
 */
#include "engine/render/display.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/log.hpp"
#include "engine/render/owned_texture.hpp"

namespace engine {
namespace {
constexpr int kMinimumWindowHeight = 320;

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}
}  // namespace

SDL_Point FitPortraitWindow(const SDL_Rect& usableBounds, double fraction) {
  constexpr double kSlack = 1e-6;  // so that 90% of 1080 stays 972
  const double availableWidth = usableBounds.w * fraction, availableHeight = usableBounds.h * fraction;
  // The tighter of the two limits sets the height. A usable area of 1920 x 1080 at 0.9 leaves 1728
  // x 972; the width would allow a height of 3067, so the height is 972 and the width rounds to
  // 548.
  const double height = std::floor(std::min(availableHeight, availableWidth * kReferenceHeight / kReferenceWidth) + kSlack);
  const double width = std::min(std::round(height * kReferenceWidth / kReferenceHeight), std::floor(availableWidth + kSlack));
  return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

SDL_Rect FitGameScreen(int outputWidth, int outputHeight) {
  const int w = std::max(1, outputWidth), h = std::max(1, outputHeight);
  const double aspect = static_cast<double>(h) / w;
  constexpr double kReference = static_cast<double>(kReferenceHeight) / kReferenceWidth;
  // For 1920 x 1080 the width is 1080 / 1.775, rounded to 608, and the left bar takes (1920 - 608)
  // / 2 = 656 pixels.
  if (aspect < kWidestScreenAspect) {  // wider: bars left and right
    const int width = std::clamp(static_cast<int>(std::lround(h / kReference)), 1, w);
    return {(w - width) / 2, 0, width, h};
  }
  // For 1080 x 2400 the height is 1917 and the top bar 241; the odd pixel goes to the bottom bar.
  if (aspect > kTallestScreenAspect) {  // taller: bars above and below
    const int height = std::clamp(static_cast<int>(std::lround(w * kReference)), 1, h);
    return {0, (h - height) / 2, w, height};
  }
  return {0, 0, w, h};
}

Display::~Display() { Close(); }

bool Display::Open(const DisplayOptions& options) {
  Close();
  // Close leaves error_ alone so that a failure's text outlives it, which is why a new attempt
  // clears it here.
  error_.clear();
  return options.headless ? OpenHeadless(options) : OpenWindow(options);
}

bool Display::Fail(const std::string& what) {
  // The text is taken before Close, whose SDL calls could replace the pending error.
  error_ = OneLine(what + ": " + SDL_GetError());
  Close();
  return false;
}

bool Display::OpenHeadless(const DisplayOptions& options) {
  if (options.headlessWidth <= 0 || options.headlessHeight <= 0) {
    error_ = "headless size must be positive, got " + std::to_string(options.headlessWidth) + "x" +
             std::to_string(options.headlessHeight);
    return false;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.headlessWidth, options.headlessHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return Fail("cannot create the headless frame");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return Fail("cannot create the software renderer");
  RegisterRenderer(renderer_);
  RefreshOutputSize();
  return true;
}

bool Display::OpenWindow(const DisplayOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("video initialisation failed");
  // Set before anything else can fail, so that Close also shuts the subsystem down on the early
  // returns below.
  videoInitialised_ = true;
  // With no display SDL falls back to drivers that show nothing; a window there would be
  // invisible, so only accept them when asked for by name (as the tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    // No SDL call has failed here, so this supplies the reason that Fail appends.
    SDL_SetError("no display to show a window on");
    return Fail("video initialisation failed");
  }

  SDL_Rect usable{0, 0, kReferenceWidth, kReferenceHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    usable = {0, 0, kReferenceWidth, kReferenceHeight};
  // Integer division makes this 180 x 320.
  const SDL_Point minimum{kMinimumWindowHeight * kReferenceWidth / kReferenceHeight, kMinimumWindowHeight};
  SDL_Point size = FitPortraitWindow(usable);
  SDL_Point position{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED)};
  bool fullscreen = false;
  if (options.placement) {
    std::vector<SDL_Rect> displays;
    // Displays without usable bounds are left out, so positions in this list need not match SDL's
    // display numbers.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
      if (SDL_Rect r; SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) displays.push_back(r);
    const FittedPlacement fitted = FitPlacement(*options.placement, displays, minimum);
    size = fitted.size;
    if (fitted.position) position = *fitted.position;
    fullscreen = fitted.fullscreen;
  }

  window_ = SDL_CreateWindow(options.title.c_str(), position.x, position.y, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return Fail("window creation failed");
  SDL_SetWindowMinimumSize(window_, minimum.x, minimum.y);
  // Has to come before going full screen: in that state the call returns without recording
  // anything.
  RememberWindowedPlacement();
  if (fullscreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    LogWarning(std::string("cannot go full screen: ") + SDL_GetError());

  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    LogWarning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return Fail("renderer creation failed");
  RegisterRenderer(renderer_);
  RefreshOutputSize();
  return true;
}

// Goes from the dependent to what it depends on: the renderer before the surface or window it
// draws to, and the window before the video subsystem. Each handle is cleared once released, so
// calling this again does nothing more. windowed_ is kept, so placement() still gives the last
// windowed place afterwards.
void Display::Close() {
  if (renderer_) {
    UnregisterRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (surface_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInitialised_ = false;
  }
  width_ = height_ = 0;
  screen_ = {0, 0, 0, 0};
}

void Display::RefreshOutputSize() {
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) width_ = height_ = 0;
  screen_ = width_ > 0 && height_ > 0 ? FitGameScreen(width_, height_) : SDL_Rect{0, 0, 0, 0};
}

SDL_FPoint Display::pixelsPerPoint() const {
  int pointsWide = 0, pointsHigh = 0;
  if (window_) SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  // Headless there is no window and the points stay 0, so the scale is 1.
  if (pointsWide <= 0 || pointsHigh <= 0 || width_ <= 0 || height_ <= 0) return {1, 1};
  return {static_cast<float>(width_) / pointsWide, static_cast<float>(height_) / pointsHigh};
}

void Display::UseScreenViewport() {
  if (renderer_) SDL_RenderSetViewport(renderer_, &screen_);
}

void Display::UseOutputViewport() {
  if (renderer_) SDL_RenderSetViewport(renderer_, nullptr);
}

WindowPlacement Display::placement() const {
  return {windowed_.x, windowed_.y, windowed_.w, windowed_.h, fullscreen()};
}

bool Display::fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP shares a bit with SDL_WINDOW_FULLSCREEN, so the whole mask is
  // compared rather than tested for non-zero.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool Display::ToggleFullscreen() {
  if (!window_) return false;
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    LogWarning(std::string("cannot switch full screen: ") + SDL_GetError());
    return false;
  }
  // Makes the sizes current when this returns, without waiting for the size event.
  RefreshOutputSize();
  return true;
}

void Display::RememberWindowedPlacement() {
  // These states would overwrite the size and place to go back to, so the last ordinary ones are
  // kept.
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
}

bool Display::HandleEvent(const SDL_Event& event) {
  if (!window_ || event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_))
    return false;
  if (event.window.event == SDL_WINDOWEVENT_MOVED) RememberWindowedPlacement();
  if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event.window.event != SDL_WINDOWEVENT_RESIZED)
    return false;
  RememberWindowedPlacement();
  const int oldWidth = width_, oldHeight = height_;
  RefreshOutputSize();
  // One resize can arrive as both event types; the second finds the size unchanged and gives
  // false.
  return width_ != oldWidth || height_ != oldHeight;
}

void Display::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
