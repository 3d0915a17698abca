#include "automation/player_input.hpp"

#include <algorithm>
#include <vector>

#include "core/game_controller.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/javasim/overlay_layer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "levelplay/menu_goods.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/over_node.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node_manager.hpp"
#include "timing/set_timeout.hpp"
#include "ui/common_animation.hpp"

namespace player_input {
namespace {
std::vector<std::function<bool()>>& Probes() {
  static std::vector<std::function<bool()>> probes;
  return probes;
}

long framesRun = 0;

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

engine::Vec2 WorldCentre(const engine::GameObject& o) {
  return o.rect().LocalToWorld().Apply(o.rect().rect().center());
}

}  // namespace

engine::Vec2 ScreenCentre(const engine::GameObject& object) {
  const engine::Rect r = object.rect().rect();
  const engine::Canvas* canvas = engine::EventSystem::CanvasFor(object);
  return canvas ? canvas->LocalToScreen(object.rect(), r.center()) : engine::Vec2{};
}

void Frames(engine::Engine& engine, int count) {
  for (int i = 0; i < count; ++i) engine.Frame();
  framesRun += count;
}

long FramesRun() { return framesRun; }

engine::GameObject* FindActiveDepthFirst(engine::GameObject* at, const std::string& name) {
  if (!at->activeInHierarchy()) return nullptr;
  for (std::size_t i = 0; i < at->childCount(); ++i) {
    engine::GameObject* c = at->child(i);
    if (c->activeInHierarchy() && c->name() == name) return c;
    if (engine::GameObject* found = FindActiveDepthFirst(c, name)) return found;
  }
  return nullptr;
}

engine::GameObject* FindShown(const std::string& name) {
  // The desktop SDK's ads and dialogs sit above every frame and pop-up, so they are searched first.
  if (engine::GameObject* overlay = engine::javasim::OverlayCanvas(false))
    if (engine::GameObject* found = FindActiveDepthFirst(overlay, name)) return found;
  FrameManager* frames = FrameManager::Instance();
  if (!frames || !frames->canvas) return nullptr;
  return FindActiveDepthFirst(&frames->canvas->gameObject(), name);
}

TapCheck CheckTap(const engine::GameObject& target) {
  TapCheck check;
  check.at = ScreenCentre(target);
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return check;
  const auto hits = events->RaycastAll(check.at);
  check.top = hits.empty() ? nullptr : hits.front().gameObject.get();
  check.takes = check.top && (check.top == &target || check.top->IsDescendantOf(&target));
  return check;
}

void TapAt(engine::Engine& engine, engine::Vec2 at) {
  engine::Input& input = engine::Input::Get();
  input.InjectPointerMove(at);
  input.InjectPointerDown(at);
  input.InjectPointerUp(at);
  Frames(engine, 2);  // the press and the release land in separate frames
}

// Press, lift the picture past the bar, carry it so that it lands on the zone (it rides up and
// left of the finger), and release there.
bool DragItemOnto(engine::Engine& engine, MenuGoodsItem& slot, engine::GameObject& zone) {
  const engine::Canvas* canvas = engine::Canvas::Main();
  if (!canvas || !slot.goods) return false;
  const engine::Vec2 startWorld = WorldCentre(slot.goods->gameObject());
  const engine::Vec2 fingerAtZone = WorldCentre(zone) - MenuGoodsItem::kFingerOffset;
  engine::Input& input = engine::Input::Get();
  const engine::Vec2 start = canvas->WorldToScreen(startWorld);
  input.InjectPointerMove(start);
  input.InjectPointerDown(start);
  Frames(engine, 1);
  const engine::Vec2 lifted = startWorld + engine::Vec2{0, MenuGoodsItem::kLiftDistance + 0.2f};
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {  // up out of the bar, then across to the zone
    const float t = static_cast<float>(i) / kSteps;
    input.InjectPointerMove(canvas->WorldToScreen(startWorld + (lifted - startWorld) * t));
    Frames(engine, 1);
  }
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    input.InjectPointerMove(canvas->WorldToScreen(lifted + (fingerAtZone - lifted) * t));
    Frames(engine, 1);
  }
  Frames(engine, 2);  // the contacts report the zone
  const bool armed = slot.goods && slot.goods->isTrigger && slot.goods->triggerGo.get() == &zone;
  input.InjectPointerUp(canvas->WorldToScreen(fingerAtZone));
  Frames(engine, 2);
  return armed;
}

// A one-shot timeout still to run is something the level has yet to do (a plane due in 4 s, the
// sun coming out after a tap); repeating ones never finish, so they do not count.
bool TimeoutPending() {
  return std::any_of(SetTimeout::mCallbackList.begin(), SetTimeout::mCallbackList.end(),
                     [](const CallbackInfo& t) { return t.once && t.call.hasLiveHandlers(); });
}

bool Busy() {
  if (!GameController::IsNull() && !GameController::Instance()->isInput) return true;
  if (engine::Input::Get().hasPendingEvents()) return true;
  if (TimeoutPending()) return true;
  if (CommonAnimation::AnyOneShotPlaying()) return true;
  for (const auto& probe : Probes())
    if (probe()) return true;
  return false;
}

bool Settle(engine::Engine& engine) {
  const int limit = static_cast<int>(kIdleLimitSeconds * kFramesPerSecond);
  for (int i = 0; i < limit; ++i) {
    if (!Busy()) return true;
    Frames(engine, 1);
  }
  return !Busy();
}

void AddPendingProbe(std::function<bool()> probe) { Probes().push_back(std::move(probe)); }

OverNode* OverNodeWithButtons() {
  OverNode* over = NodeManager::GetNode<OverNode>();
  if (!over || !over->gameObject().activeInHierarchy()) return nullptr;
  return Shown(over->resetBtn.get()) && Shown(over->homeBtn.get()) ? over : nullptr;
}

}  // namespace player_input
