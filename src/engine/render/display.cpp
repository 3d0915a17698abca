#include "engine/render/display.hpp"

#include <algorithm>
#include <cmath>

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
  const double height = std::floor(std::min(availableHeight, availableWidth * kReferenceHeight / kReferenceWidth) + kSlack);
  const double width = std::min(std::round(height * kReferenceWidth / kReferenceHeight), std::floor(availableWidth + kSlack));
  return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

Display::~Display() { Close(); }

bool Display::Open(const DisplayOptions& options) {
  Close();
  error_.clear();
  return options.headless ? OpenHeadless(options) : OpenWindow(options);
}

bool Display::Fail(const std::string& what) {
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
  videoInitialised_ = true;
  // With no display SDL falls back to drivers that show nothing; a window there would be
  // invisible, so only accept them when asked for by name (as the tests do).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
    SDL_SetError("no display to show a window on");
    return Fail("video initialisation failed");
  }

  SDL_Rect usable{0, 0, kReferenceWidth, kReferenceHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    usable = {0, 0, kReferenceWidth, kReferenceHeight};
  const SDL_Point size = FitPortraitWindow(usable);

  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                             size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return Fail("window creation failed");
  SDL_SetWindowMinimumSize(window_, kMinimumWindowHeight * kReferenceWidth / kReferenceHeight,
                           kMinimumWindowHeight);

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
}

void Display::RefreshOutputSize() {
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0) width_ = height_ = 0;
}

bool Display::HandleEvent(const SDL_Event& event) {
  if (!window_ || event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_))
    return false;
  if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event.window.event != SDL_WINDOWEVENT_RESIZED)
    return false;
  const int oldWidth = width_, oldHeight = height_;
  RefreshOutputSize();
  return width_ != oldWidth || height_ != oldHeight;
}

void Display::Present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
