#pragma once
// Where the player left the window: its position and size in window points and whether it was
// full screen (desktop full screen). Kept in the settings between runs, never in the saves.

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace engine {

class Preferences;

struct WindowPlacement {
  int x = 0, y = 0;  // top-left corner
  int width = 0, height = 0;
  bool fullscreen = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Nothing until a placement was saved whole.
std::optional<WindowPlacement> LoadWindowPlacement(const Preferences& prefs);
void SaveWindowPlacement(Preferences& prefs, const WindowPlacement& placement);

// The placement made to fit today's displays: a size between `minimum` and the usable area of the
// display it is on, and no position (centre it) when its middle is on no display any more.
struct FittedPlacement {
  std::optional<SDL_Point> position;
  SDL_Point size;
  bool fullscreen;
};
FittedPlacement FitPlacement(const WindowPlacement& saved, const std::vector<SDL_Rect>& usableDisplays,
                             SDL_Point minimum);

}  // namespace engine
