#pragma once
// The desktop SDK's own top canvas and the plain widgets its overlays are made of. The canvas
// is a root object made on first use, kept across scene changes and moved behind every other
// root once a frame, so it draws above pop-ups and click effects and takes the taps first.
// Main thread only.

#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

namespace engine::javasim {

inline constexpr const char* kOverlayCanvasName = "DesktopSDKCanvas";

// The canvas object in the current world; made when `create` and missing.
GameObject* OverlayCanvas(bool create = true);
// Moves the canvas (when there is one) behind every other root.
void KeepOverlayOnTop();
// A point in screen pixels (from the top-left) in the canvas's own units from its centre.
Vec2 OverlayPointFromScreen(Vec2 screen);
// Screen pixels per canvas unit.
float OverlayPixelsPerUnit();

// A coloured rectangle of `size` centred `centre` units from the parent's centre.
GameObject* AddBox(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color,
                   bool takesTaps = true);
// A rectangle stretched over the whole parent.
GameObject* AddCover(GameObject* parent, const std::string& name, Color color);
Text* AddLabel(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& text,
               int fontSize, Color color = {1, 1, 1, 1});
GameObject* AddButton(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& label,
                      Color color, std::function<void()> onClick);

}  // namespace engine::javasim
