#pragma once
// What a scripted player can do and see, shared by the script runner and the level explorer:
// find what is shown, tell whether a tap at an object's centre reaches it, tap, drag an item out
// of the bar onto a zone, and run frames until the game has settled.

#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class MenuGoodsItem;
class OverNode;

namespace player_input {

constexpr int kFramesPerSecond = 60;
constexpr double kIdleLimitSeconds = 30;

void Frames(engine::Engine& engine, int count);
// Frames run through Frames since start-up.
long FramesRun();

// The first active object called `name` below `at`, depth first.
engine::GameObject* FindActiveDepthFirst(engine::GameObject* at, const std::string& name);
// The first active object of that name in the desktop SDK's overlays, then in the shown frame
// and its pop-ups.
engine::GameObject* FindShown(const std::string& name);
// Where the object's centre is on the screen, in drawing pixels.
engine::Vec2 ScreenCentre(const engine::GameObject& object);

// Where a tap on the object lands and what is on top there; the object takes the tap when the
// top element is the object itself or inside it.
struct TapCheck {
  engine::Vec2 at;
  engine::GameObject* top = nullptr;
  bool takes = false;
};
TapCheck CheckTap(const engine::GameObject& target);
// Press and release at that screen point, in separate frames.
void TapAt(engine::Engine& engine, engine::Vec2 at);

// Drags the slot's picture up out of the bar and across so that it lands on `zone`, and lets go.
// True when the zone was armed to take the item as the finger lifted.
bool DragItemOnto(engine::Engine& engine, MenuGoodsItem& slot, engine::GameObject& zone);

// The input gate is closed, input is still queued, a one-shot timeout or a short one-shot tween of
// the shown frame has yet to finish, or a pending probe reports work.
bool Busy();
// Runs frames until nothing is busy; false when still busy after kIdleLimitSeconds.
bool Settle(engine::Engine& engine);
void AddPendingProbe(std::function<bool()> probe);

// The level-over pop-up once its buttons are up, else nothing.
OverNode* OverNodeWithButtons();

}  // namespace player_input
