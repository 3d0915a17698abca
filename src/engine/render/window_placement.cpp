/*
 * Stores a window placement as five integer settings, reads it back only when all five are there,
 * and fits it to the displays of the moment. What LoadWindowPlacement returns may still lie off
 * the displays; FitPlacement bounds its size and decides whether its position holds.
 */
#include "engine/render/window_placement.hpp"

#include <algorithm>

#include "engine/platform/preferences.hpp"

namespace engine {
namespace {
constexpr const char* kX = "windowX";
constexpr const char* kY = "windowY";
constexpr const char* kWidth = "windowWidth";
constexpr const char* kHeight = "windowHeight";
constexpr const char* kFullscreen = "windowFullscreen";
}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const Preferences& prefs) {
  for (const char* key : {kX, kY, kWidth, kHeight, kFullscreen})
    if (!prefs.HasKey(key)) return std::nullopt;
  WindowPlacement p{prefs.GetInt(kX), prefs.GetInt(kY), prefs.GetInt(kWidth), prefs.GetInt(kHeight),
                    prefs.GetInt(kFullscreen) != 0};
  if (p.width <= 0 || p.height <= 0) return std::nullopt;
  return p;
}

void SaveWindowPlacement(Preferences& prefs, const WindowPlacement& p) {
  prefs.SetInt(kX, p.x);
  prefs.SetInt(kY, p.y);
  prefs.SetInt(kWidth, p.width);
  prefs.SetInt(kHeight, p.height);
  prefs.SetInt(kFullscreen, p.fullscreen ? 1 : 0);
}

FittedPlacement FitPlacement(const WindowPlacement& saved, const std::vector<SDL_Rect>& usableDisplays,
                             SDL_Point minimum) {
  // The middle picks the display, so a window hanging over an edge keeps its place: x 1800 and
  // width 400 give 2000, on a display that starts at 1920.
  const SDL_Point middle{saved.x + saved.width / 2, saved.y + saved.height / 2};
  const SDL_Rect* home = nullptr;
  for (const SDL_Rect& d : usableDisplays)
    if (SDL_PointInRect(&middle, &d)) home = &d;
  const SDL_Rect area = home ? *home : (usableDisplays.empty() ? SDL_Rect{0, 0, 1 << 14, 1 << 14} : usableDisplays.front());
  FittedPlacement fitted;
  // The inner max keeps clamp's upper bound from dropping below its lower one, which is undefined;
  // on a display smaller than the minimum, the minimum wins.
  fitted.size = {std::clamp(saved.width, minimum.x, std::max(minimum.x, area.w)),
                 std::clamp(saved.height, minimum.y, std::max(minimum.y, area.h))};
  if (home) fitted.position = SDL_Point{saved.x, saved.y};
  fitted.fullscreen = saved.fullscreen;
  return fitted;
}

}  // namespace engine
