#include "automation/script_runner.hpp"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "core/game_controller.hpp"
#include "data/data_manage.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/javasim/overlay_layer.hpp"
#include "engine/ui/event_system.hpp"
#include "levelplay/level_frame.hpp"
#include "levelplay/menu_frame.hpp"
#include "levelplay/menu_goods.hpp"
#include "levelplay/menu_goods_item.hpp"
#include "levelplay/over_node.hpp"
#include "screens/frame_manager.hpp"
#include "screens/node.hpp"
#include "screens/node_manager.hpp"

namespace {
std::vector<std::function<bool()>>& Probes() {
  static std::vector<std::function<bool()>> probes;
  return probes;
}

constexpr int kFramesPerSecond = 60;
constexpr double kIdleLimitSeconds = 30;
constexpr double kOverLimitSeconds = 15;

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// The level-over pop-up once its buttons are up, else nothing.
OverNode* OverNodeWithButtons() {
  OverNode* over = NodeManager::GetNode<OverNode>();
  if (!over || !over->gameObject().activeInHierarchy()) return nullptr;
  return Shown(over->resetBtn.get()) && Shown(over->homeBtn.get()) ? over : nullptr;
}

engine::GameObject* FindActiveDepthFirst(engine::GameObject* at, const std::string& name) {
  if (!at->activeInHierarchy()) return nullptr;
  for (std::size_t i = 0; i < at->childCount(); ++i) {
    engine::GameObject* c = at->child(i);
    if (c->activeInHierarchy() && c->name() == name) return c;
    if (engine::GameObject* found = FindActiveDepthFirst(c, name)) return found;
  }
  return nullptr;
}

std::string Describe(const engine::GameObject* o) { return o ? "'" + o->path() + "'" : "nothing"; }
}  // namespace

void ScriptRunner::AddPendingProbe(std::function<bool()> probe) { Probes().push_back(std::move(probe)); }

int ScriptRunner::Run(std::istream& script, std::ostream& out) {
  // Nobody sees a headless run's frames except through `screenshot`, which draws on demand;
  // skipping the software drawing of every other frame makes long waits cheap.
  if (engine_.config().headless) engine_.world().SetDrawing(false);
  std::string raw;
  for (int number = 1; std::getline(script, raw); ++number) {
    auto line = ParseScriptLine(number, raw);
    if (!line) continue;
    const Outcome outcome = Execute(*line, out);
    if (!outcome.ok) {
      out << "FAIL line " << number << ": " << line->text << ": " << outcome.reason << std::endl;
      return 1;
    }
    out << "ok " << number << " " << line->text << std::endl;
  }
  return 0;
}

ScriptRunner::Outcome ScriptRunner::Execute(const ScriptLine& line, std::ostream& out) {
  const auto& a = line.args;
  auto arity = [&](std::size_t n) { return a.size() == n; };
  if (line.verb == "open" && arity(1)) return Open(line);
  if (line.verb == "tap" && arity(1)) return Tap(line);
  if (line.verb == "wait" && arity(1)) return Wait(line);
  if (line.verb == "idle" && arity(0)) return Idle();
  if (line.verb == "back" && arity(0)) return Back();
  if (line.verb == "screenshot" && arity(1)) return Screenshot(line);
  if (line.verb == "state" && arity(0)) {
    out << State() << std::endl;
    return {};
  }
  if (line.verb == "expect" && a.size() == 2 && (a[0] == "active" || a[0] == "inactive"))
    return ExpectActive(a[1], a[0] == "active");
  if (line.verb == "use" && (arity(1) || arity(2))) return Use(line);
  if (line.verb == "expect" && (a.size() == 2 || a.size() == 3) && a[0] == "item") return ExpectItem(line, true);
  if (line.verb == "expect" && a.size() == 2 && a[0] == "noitem") return ExpectItem(line, false);
  if (line.verb == "expect" && a.size() == 2 && a[0] == "over" && (a[1] == "pass" || a[1] == "fail"))
    return ExpectOver(a[1]);
  if (line.verb == "expect" && arity(1) && (a[0] == "collected" || a[0] == "notcollected"))
    return ExpectCollected(a[0] == "collected");
  return Fail("not a command (see the scripted-play guide for the commands and their arguments)");
}

void ScriptRunner::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_.Frame();
}

bool ScriptRunner::Busy() const {
  if (!GameController::IsNull() && !GameController::Instance()->isInput) return true;
  if (engine::Input::Get().hasPendingEvents()) return true;
  for (const auto& probe : Probes())
    if (probe()) return true;
  return false;
}

engine::GameObject* ScriptRunner::FindShown(const std::string& name) const {
  // The desktop SDK's ads and dialogs sit above every frame and pop-up, so they are searched first.
  if (engine::GameObject* overlay = engine::javasim::OverlayCanvas(false))
    if (engine::GameObject* found = FindActiveDepthFirst(overlay, name)) return found;
  FrameManager* frames = FrameManager::Instance();
  if (!frames || !frames->canvas) return nullptr;
  return FindActiveDepthFirst(&frames->canvas->gameObject(), name);
}

engine::Vec2 ScriptRunner::ScreenCentre(const engine::GameObject& object) const {
  const engine::Rect r = object.rect().rect();
  const engine::Canvas* canvas = engine::EventSystem::CanvasFor(object);
  return canvas ? canvas->LocalToScreen(object.rect(), r.center()) : engine::Vec2{};
}

ScriptRunner::Outcome ScriptRunner::Open(const ScriptLine& line) {
  const std::string& name = line.args[0];
  FrameManager* frames = FrameManager::Instance();
  if (!frames) return Fail("expected the frame manager on \"Canvas\", found none");
  const bool isLevel = name.rfind("Level_", 0) == 0;
  if (!frames->OpenFrame(name, isLevel)) return Fail("expected frame '" + name + "' to open, found no such frame");
  Frames(1);
  return {};
}

ScriptRunner::Outcome ScriptRunner::Tap(const ScriptLine& line) {
  const std::string& name = line.args[0];
  engine::GameObject* target = FindShown(name);
  if (!target) return Fail("expected an active object '" + name + "' in the shown frame, found none");
  const engine::Vec2 at = ScreenCentre(*target);
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return Fail("expected the pointer event system, found none");
  const auto hits = events->RaycastAll(at);
  engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
  if (!top || (top != target && !top->IsDescendantOf(target)))
    return Fail("expected '" + name + "' to take a tap at (" + std::to_string(std::lround(at.x)) + ", " +
                std::to_string(std::lround(at.y)) + "), found " + Describe(top) + " on top");
  engine::Input& input = engine::Input::Get();
  input.InjectPointerMove(at);
  input.InjectPointerDown(at);
  input.InjectPointerUp(at);
  Frames(2);  // the press and the release land in separate frames
  return {};
}

ScriptRunner::Outcome ScriptRunner::Wait(const ScriptLine& line) {
  double seconds = -1;
  const std::string& s = line.args[0];
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), seconds);
  if (ec != std::errc() || ptr != s.data() + s.size() || !(seconds >= 0 && seconds <= 3600))  // refuses nan
    return Fail("expected a number of seconds, found '" + s + "'");
  Frames(static_cast<int>(std::ceil(seconds * kFramesPerSecond)));
  return {};
}

ScriptRunner::Outcome ScriptRunner::Idle() {
  const int limit = static_cast<int>(kIdleLimitSeconds * kFramesPerSecond);
  for (int i = 0; i < limit; ++i) {
    if (!Busy()) return {};
    Frames(1);
  }
  return Fail("expected the game to settle within 30 s, found it still busy");
}

ScriptRunner::Outcome ScriptRunner::ExpectActive(const std::string& name, bool active) {
  FrameManager* frames = FrameManager::Instance();
  engine::GameObject* root = frames && frames->canvas ? &frames->canvas->gameObject() : nullptr;
  engine::GameObject* found = root ? FindActiveDepthFirst(root, name) : nullptr;
  if (!found && root) found = root->FindDeep(name);
  if (!found) return Fail("expected an object '" + name + "' in the shown frame, found none");
  if (found->activeInHierarchy() != active)
    return Fail("expected '" + name + "' to be " + (active ? "active" : "inactive") + ", found it " +
                (active ? "inactive" : "active"));
  return {};
}

ScriptRunner::Outcome ScriptRunner::Back() {
  engine::Input::Get().InjectKeyDown(engine::Key::Escape);
  Frames(1);
  return {};
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const ScriptLine& line) {
  if (!engine_.SaveScreenshot(line.args[0])) return Fail("expected to write '" + line.args[0] + "', could not");
  return {};
}

std::string ScriptRunner::State() const {
  nlohmann::ordered_json s;
  FrameManager* frames = FrameManager::Instance();
  const Frame* shown = nullptr;
  if (frames) shown = frames->CurrentFrame() ? static_cast<Frame*>(frames->CurrentFrame()) : frames->MainFrame();
  s["frame"] = shown ? shown->gameObject().name() : "";
  const bool controller = !GameController::IsNull();
  s["level"] = controller ? GameController::Instance()->CurLevel() : 0;
  s["input"] = controller ? GameController::Instance()->isInput : true;
  s["items"] = nlohmann::ordered_json::array();
  if (MenuFrame* bar = MenuFrame::Instance())
    for (const auto& slot : bar->goodsList)
      if (slot && slot->Data() && slot->gameObject().activeInHierarchy())
        s["items"].push_back({{"name", slot->Data()->IconID}, {"count", slot->Data()->Num}});
  s["popups"] = nlohmann::ordered_json::array();
  if (shown)
    for (const Node* node : shown->gameObject().GetComponentsInChildren<Node>(false))
      s["popups"].push_back(node->gameObject().name());
  return s.dump();
}

namespace {
engine::Vec2 WorldCentre(const engine::GameObject& o) {
  return o.rect().LocalToWorld().Apply(o.rect().rect().center());
}
}  // namespace

ScriptRunner::Outcome ScriptRunner::ExpectItem(const ScriptLine& line, bool present) {
  const std::string& item = line.args[1];
  MenuFrame* bar = MenuFrame::Instance();
  MenuGoodsItem* slot = bar ? bar->FindGoods(item) : nullptr;
  const bool held = slot && slot->Data() && slot->gameObject().activeInHierarchy();
  if (!present) return held ? Fail("expected no '" + item + "' in the bar, found " + std::to_string(slot->Data()->Num)) : Outcome{};
  if (!held) return Fail("expected '" + item + "' in the bar, found none");
  if (line.args.size() == 3 && std::to_string(slot->Data()->Num) != line.args[2])
    return Fail("expected " + line.args[2] + " of '" + item + "' in the bar, found " + std::to_string(slot->Data()->Num));
  return {};
}

// Drags the item's picture out of its slot as a player does: press, lift it past the bar, carry it
// so that it lands on the zone (it rides up and left of the finger), and release there.
ScriptRunner::Outcome ScriptRunner::Use(const ScriptLine& line) {
  const std::string& item = line.args[0];
  MenuFrame* bar = MenuFrame::Instance();
  MenuGoodsItem* slot = bar ? bar->FindGoods(item) : nullptr;
  if (!slot || !slot->Data() || !slot->goods) return Fail("expected '" + item + "' in the bar, found none");
  engine::GameObject* zone = nullptr;
  if (line.args.size() == 2) {
    zone = FindShown(line.args[1]);
  } else {
    for (const std::string& target : slot->Data()->UseTarget)
      if ((zone = FindShown(target))) break;
  }
  if (!zone) return Fail("expected a zone for '" + item + "' in the shown frame, found none");
  const engine::Canvas* canvas = engine::Canvas::Main();
  if (!canvas) return Fail("expected a canvas, found none");

  const engine::Vec2 startWorld = WorldCentre(slot->goods->gameObject());
  const engine::Vec2 fingerAtZone = WorldCentre(*zone) - MenuGoodsItem::kFingerOffset;
  engine::Input& input = engine::Input::Get();
  const engine::Vec2 start = canvas->WorldToScreen(startWorld);
  input.InjectPointerMove(start);
  input.InjectPointerDown(start);
  Frames(1);
  const engine::Vec2 lifted = startWorld + engine::Vec2{0, MenuGoodsItem::kLiftDistance + 0.2f};
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {  // up out of the bar, then across to the zone
    const float t = static_cast<float>(i) / kSteps;
    input.InjectPointerMove(canvas->WorldToScreen(startWorld + (lifted - startWorld) * t));
    Frames(1);
  }
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    input.InjectPointerMove(canvas->WorldToScreen(lifted + (fingerAtZone - lifted) * t));
    Frames(1);
  }
  Frames(2);  // the contacts report the zone
  const bool armed = slot->goods && slot->goods->isTrigger && slot->goods->triggerGo.get() == zone;
  input.InjectPointerUp(canvas->WorldToScreen(fingerAtZone));
  Frames(2);
  if (!armed) return Fail("expected '" + zone->name() + "' to take '" + item + "', found the item not armed over it");
  return {};
}

ScriptRunner::Outcome ScriptRunner::ExpectOver(const std::string& result) {
  OverNode* over = OverNodeWithButtons();
  for (int i = 0; !over && i < static_cast<int>(kOverLimitSeconds * kFramesPerSecond); ++i) {
    Frames(1);
    over = OverNodeWithButtons();
  }
  if (!over) {
    const OverNode* opened = NodeManager::GetNode<OverNode>();
    return Fail(std::string("expected the level-over pop-up with its buttons within 15 s, found ") +
                (opened ? "it open without its buttons" : "no level-over pop-up"));
  }
  Frames(1);  // draw the buttons, so what is checked is what a screenshot shows
  const std::string found = over->isPass ? "pass" : "fail";
  if (found != result) return Fail("expected the level to end in a " + result + ", found a " + found);
  if (over->isPass != Shown(over->nextBtn.get()))
    return Fail(std::string("expected the next button ") + (over->isPass ? "shown" : "hidden") + " after a " + found +
                ", found it " + (over->isPass ? "hidden" : "shown"));
  return {};
}

// Collected means the pop-up shows the collection badge and the level's ending is unlocked.
ScriptRunner::Outcome ScriptRunner::ExpectCollected(bool collected) {
  const OverNode* over = NodeManager::GetNode<OverNode>();
  if (!over || !over->gameObject().activeInHierarchy())
    return Fail("expected the level-over pop-up to tell, found no level-over pop-up");
  const bool badge = over->collect && over->collect->gameObject().activeInHierarchy();
  const int level = GameController::IsNull() ? 0 : GameController::Instance()->CurLevel();
  const CollectData* entry = nullptr;
  for (const CollectData& c : DataManage::Instance().collectList)
    if (c.Level == level) {
      entry = &c;
      break;
    }
  if (!collected)
    return badge ? Fail("expected the ending not to be collected, found the collection badge shown") : Outcome{};
  if (!badge) return Fail("expected the ending to be collected, found the collection badge hidden");
  if (!entry || entry->IsLock)
    return Fail("expected level " + std::to_string(level) + "'s ending unlocked in the collection, found " +
                (entry ? "it still locked" : "no ending for that level"));
  return {};
}
