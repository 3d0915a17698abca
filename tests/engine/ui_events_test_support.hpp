#pragma once
// A canvas, the input and event systems, and helpers that play the pointer the way a player
// does, shared by the pointer event and UI control tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace uitest {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

// Names parameterised cases after their `name` member.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};

// The smallest thing the pointer can hit.
class Box : public engine::Graphic {};

// Writes every notification it takes into a shared journal as "Kind:object".
class Listener : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  explicit Listener(std::vector<std::string>& journal) : journal_(journal) {}
  int lastClickCount = 0;

  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData& e) override {
    lastClickCount = e.clickCount;
    Note("Click");
  }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }

 private:
  void Note(const std::string& kind) { journal_.push_back(kind + ":" + gameObject().name()); }
  std::vector<std::string>& journal_;
};

class UiFixture {
 public:
  UiFixture() {
    engine::Input::Get().Reset();
    world.AddSystem(engine::FramePhase::Input, [] { engine::Input::Get().BeginFrame(); });
    root = world.CreateObject("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
  }
  ~UiFixture() { engine::Input::Get().Reset(); }

  // A rectangle centred at `centre` (in its parent's units, from the parent's centre) that the
  // pointer hits unless `hit` is false.
  GameObject* Panel(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size, bool hit = true) {
    GameObject* o = world.CreateObject(name, parent ? parent : root);
    o->rect().anchoredPosition = centre;
    o->rect().sizeDelta = size;
    if (hit) o->AddComponent<Box>();
    return o;
  }
  Listener* Listen(GameObject* o) { return o->AddComponent<Listener>(journal); }

  // Canvas units from the canvas centre to screen pixels.
  Vec2 Screen(Vec2 canvasPoint) const { return canvas->LocalToScreen(root->rect(), canvasPoint); }

  void Frame() { world.RunFrame(1.0 / 60); }
  void Press(Vec2 p) {
    engine::Input::Get().InjectPointerDown(Screen(p));
    Frame();
  }
  void MoveTo(Vec2 p) {
    engine::Input::Get().InjectPointerMove(Screen(p));
    Frame();
  }
  void Release(Vec2 p) {
    engine::Input::Get().InjectPointerUp(Screen(p));
    Frame();
  }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }
  // Press, move in `steps` frames, release where it ended.
  void Drag(Vec2 from, Vec2 to, int steps = 3) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }

  std::vector<std::string> Names(const std::vector<engine::RaycastResult>& hits) const {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject->name());
    return out;
  }

  engine::World world;
  engine::EventSystem events{world};
  GameObject* root = nullptr;
  engine::Canvas* canvas = nullptr;
  std::vector<std::string> journal;
};

}  // namespace uitest
