#pragma once
// Mouse and touch behind the same few questions, the tag of the UI element under the pointer,
// and UI hit tests. No state: every answer comes from this frame's input and event system.
//
// `index` names a mouse button (0 the primary) on mouse platforms and a touch of this frame on
// touch platforms; on any other platform every question answers false or (0, 0). The engine
// tracks one pointer (the left button or the first finger), so button or touch 0 is the only one
// that can be down. Positions and movements are screen pixels, origin top-left, y downwards,
// as the engine's input reports them.

#include <optional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Canvas;
}

enum class InputPlatform { Mouse, Touch, Other };

class InputUtils {
 public:
  // The group of the platform the game runs on; the desktop program is a mouse platform.
  static InputPlatform Platform();

  static bool OnPressed(int index, InputPlatform platform = Platform());
  static bool OnHeld(int index, InputPlatform platform = Platform());
  static bool OnReleased(int index, InputPlatform platform = Platform());
  static engine::Vec2 GetTouchPosition(int index, InputPlatform platform = Platform());
  // The pointer's movement since the previous frame.
  static engine::Vec2 GetTouchDeltaPosition(int index, InputPlatform platform = Platform());

  // The tag of the topmost element of the frame manager's canvas under the pointer; nothing
  // when no element is there.
  static std::optional<std::string> PointerUITag();

  // The event system's own answer for the pointer.
  static bool IsPointerOverUIObject();
  // The same for one finger; only the tracked one (0) can be over anything.
  static bool IsPointerOverUIObject(int fingerID);
  // Any element of any canvas under the screen point.
  static bool IsPointerOverUIObject(engine::Vec2 screenPosition);
  // An element laid out on `canvas` (the nearest canvas above it) under the screen point.
  static bool IsPointerOverUIObject(const engine::Canvas* canvas, engine::Vec2 screenPosition);

  // On phones, with the Back key down, asks whether to quit ("True？").
  static void GetTouchEscape(InputPlatform platform = Platform());
};
